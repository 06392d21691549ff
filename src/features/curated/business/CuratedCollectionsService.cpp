/*
 * Sends the operations on curated collections to the server and turns an answer, a refusal or an
 * exception into a CuratedResult. The calls share one path: reject unusable ids or page numbers,
 * start a Timing, build the request, await Drovel, test the answer with CheckResponse and only
 * then read its data. Refusals get their code from CreationCode, UpdateCode or CodeAs, while an
 * exception ends in the call's own catch as UNKNOWN_ERROR with a logged text. Records reach the
 * caller through MakeInfo and MakeDetailedInfo, which wrap each one in an object holding its own
 * copy.
 */
#include "features/curated/business/CuratedCollectionsService.h"

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "core/utility/DebugManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/OwnLike.h"

namespace Vexlin::Curated {
namespace {

constexpr auto ServiceName = "CuratedCollectionsService";
// Part of the error text the server sends when a profile likes the same collection twice.
// LikeCollection recognises that case by this text alone, so it has to stay in step with the name
// of the database constraint.
constexpr auto DuplicateLiker =
    "duplicate key value violates unique constraint \"unique_liker_profile_per_curated_collection\"";

/// The start of a call, for the timing line that debug mode writes after it.
struct Timing : ServiceCallTiming {
    // Fills in the service name, so a call passes only its operation. Calls create it inside their
    // try block, after the argument checks, so a call rejected for its arguments is not timed.
    explicit Timing(const char* operation) : ServiceCallTiming(ServiceName, operation) {}
};

/// The code of a refused creation or copy: the server's own reason where it gave one.
CreateCollectionResultCode CreationCode(const ResponseCheck& check) {
    using Code = CreateCollectionResultCode;
    using Service = CuratedCollectionsService;
    // A refusal without a server code counts as 0, which matches no case and so ends in the
    // default branch.
    switch (check.ErrorCode.value_or(0)) {
    case Service::ERROR_CODE_DUPLICATE_NAME:
        return Code::NAME_ALREADY_USED;
    case Service::ERROR_CODE_INVALID_NAME:
        return Code::INVALID_NAME;
    case Service::ERROR_CODE_ABOVE_MAX_CURATED_COLLECTIONS:
        return Code::COLLECTIONS_LIMIT_EXCEEDED;
    case Service::ERROR_CODE_ABOVE_MAX_COLLECTIBLES_PER_CC:
        return Code::COLLECTIBLES_LIMIT_EXCEEDED;
    case Service::ERROR_CODE_CURATED_COLLECTIONS_LIMIT_IMPOSED:
        return Code::COLLECTIONS_CREATION_LIMITED;
    case Service::ERROR_CODE_INAPPROPRIATE_CURATED_COLLECTION_NAME:
        return Code::INAPPROPRIATE_NAME;
    default:
        // Refusals without a case above are left to CodeAs, which needs the operation's own enum
        // because equal names have different numbers: FORBIDDEN is 12 for a creation, 10 for an
        // update and 7 for the reads. A cast between these enums would change the meaning.
        return check.CodeAs<Code>();
    }
}

/// An update knows fewer of the server's reasons; the others take the shared code of the same name.
UpdateCollectionResultCode UpdateCode(const ResponseCheck& check) {
    using Code = UpdateCollectionResultCode;
    using Service = CuratedCollectionsService;
    switch (check.ErrorCode.value_or(0)) {
    case Service::ERROR_CODE_ABOVE_MAX_COLLECTIBLES_PER_CC:
        return Code::COLLECTIBLES_LIMIT_EXCEEDED;
    case Service::ERROR_CODE_INVALID_NAME:
        return Code::INVALID_NAME;
    case Service::ERROR_CODE_DUPLICATE_NAME:
        return Code::NAME_ALREADY_USED;
    default:
        return check.CodeAs<Code>();
    }
}

/// A collection as the server sent it; a like changes the record itself.
template <class TInterface, class TRecord>
class CollectionInfoOf : public TInterface {
public:
    // The record must not be null: every getter reads through the pointer without testing it.
    explicit CollectionInfoOf(std::shared_ptr<TRecord> record) : info(std::move(record)) {}

    QString Id() const override { return info->id; }
    QString OwnerProfileId() const override { return info->owner_profile_id; }
    QString Name() const override { return info->name; }
    DateTime UpdateTime() const override { return info->modified_at; }
    bool Liked() const override { return info->liked_by_me; }
    int LikeCount() const override { return info->num_likers; }
    QString FeaturedCollectibleId() const override { return info->featured; }
    // Writes to the same record that Liked and LikeCount read, so both show the change at once.
    // LikeCollection does not call this; a caller that wants the server and the shown object to
    // agree has to use both.
    bool SetLiked(bool isLiked) override { return Profile::SetOwnLike(*info, isLiked); }

protected:
    // Protected so that the detailed class can reach the fields that only its larger record has.
    std::shared_ptr<TRecord> info;
};

using CollectionInfo = CollectionInfoOf<ICollectionInfo, CollectionDefinition>;

// Adds the counts and the card list to what the template already reads. The two optional getters
// pass a missing value on, so a caller can tell "not sent" from zero or from an empty list.
class CollectionDetailedInfo
    : public CollectionInfoOf<ICollectionDetailedInfo, DetailedCollectionDefinition> {
public:
    using CollectionInfoOf::CollectionInfoOf;

    int TotalCount() const override { return info->total_count; }
    int OwnedCount() const override { return info->owned_count; }
    std::optional<int> MaxCount() const override { return info->max_collectibles_per_cc; }
    std::optional<QStringList> CollectibleIdList() const override { return info->collectible_definition_ids; }
};

// Logs the text and also returns it, so the log and the result's Error carry the same words. Meant
// for the catch blocks: refusals by the server are returned without being logged here.
QString ErrorText(const char* prefix, const std::exception& error) {
    const QString text = prefix + QString::fromUtf8(error.what());
    VELog::LogError(text);
    return text;
}

} // namespace

// Decided by the configuration of the current bundle alone; neither the user nor an earlier call
// plays a part.
std::optional<bool> CuratedCollectionsService::Enabled() const {
    return GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle());
}

const ValueList& CuratedCollectionsService::CollectionsInfoSelectFields() {
    // Built on first use and kept until the program ends, so returning a reference is fine. A
    // getter of CollectionInfoOf that reads a further stored field needs its name here as well;
    // `liked_by_me` is absent because computed fields are not listed.
    static const ValueList fields{QString("id"),        QString("owner_profile_id"), QString("name"),
                                  QString("featured"),  QString("created_at"),       QString("modified_at"),
                                  QString("num_likers")};
    return fields;
}

const ValueList& CuratedCollectionsService::CollectionsDetailedInfoSelectFields() {
    static const ValueList fields = [] {
        // Starts with the field only the detailed record has and then reuses the plain list, so a
        // field added there is requested for both kinds.
        ValueList list{QString("collectible_definition_ids")};
        list.append(CollectionsInfoSelectFields());
        return list;
    }();
    return fields;
}

// Moves the record into a new shared object. Two infos made from the same definition therefore do
// not share their like state.
CollectionInfoPtr CuratedCollectionsService::MakeInfo(CollectionDefinition record) {
    return std::make_shared<CollectionInfo>(std::make_shared<CollectionDefinition>(std::move(record)));
}

CollectionDetailedInfoPtr CuratedCollectionsService::MakeDetailedInfo(DetailedCollectionDefinition record) {
    return std::make_shared<CollectionDetailedInfo>(
        std::make_shared<DetailedCollectionDefinition>(std::move(record)));
}

// Parameters are taken by value here and in the other calls because a coroutine outlives the
// caller's full expression: a reference to a temporary could dangle after the first co_await. No
// cancellation token is accepted, so once sent, a creation is always waited for.
Task<CuratedResult<CollectionInfoPtr, CreateCollectionResultCode>>
CuratedCollectionsService::CreateCollection(QString name, QString featuredCollectibleId,
                                            QStringList collectibleDefinitionIdList, QStringList tags) {
    using Code = CreateCollectionResultCode;
    constexpr auto failure = "Failed to create curated collection: ";
    try {
        Timing timing("CreateCollection");
        CreateCollectionRequestDTO request;
        request.name = name;
        request.collectible_definition_ids = collectibleDefinitionIdList;
        // An id of blanks only is sent as a null string, meaning no featured card. Trimming serves
        // the test only: "  " becomes null, while " a1 " goes out unchanged.
        request.featured = featuredCollectibleId.trimmed().isEmpty() ? QString() : featuredCollectibleId;
        if (!tags.isEmpty()) {
            request.tags = tags;
        }
        const auto answer = co_await Drovel::Answer<Response<CreateCollectionResponseDTO>>(
            COLLECTIONS_ENDPOINT, HttpVerb::Post, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        // Has to come before any use of `answer.Response`, which is dereferenced below without a
        // test of its own.
        if (!check) {
            co_return {nullptr, CreationCode(check), failure + check.Error};
        }
        // Reached only for an accepted answer. LogSuccess waits until the data has been read, so
        // an answer that throws while being read is not logged as a success.
        timing.Answered();
        CollectionInfoPtr collection;
        const auto& data = answer.Response->Data;
        if (data && data->curated_collections) {
            if (data->curated_collections->isEmpty()) {
                // Caught at the end of this call, so the caller sees UNKNOWN_ERROR with this text
                // after the prefix. Without the test, `first()` would be called on an empty list.
                throw std::out_of_range("The answer holds no collection");
            }
            collection = MakeInfo(data->curated_collections->first());
        }
        timing.LogSuccess();
        // The collection is still null here if the answer held no data or no list, so SUCCESS
        // alone does not promise a value.
        co_return {collection, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {nullptr, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

Task<CuratedResult<std::optional<CollectionsPage>, GetCollectionsResultCode>>
CuratedCollectionsService::GetCollectionsInfo(int page, int pageCount, QString profilerId, QString search,
                                              Sorts sorts, ValueMap filter, CancellationToken token) {
    using Code = GetCollectionsResultCode;
    constexpr auto failure = "Failed to get curated collections info: ";
    // Pages count from 1. Both checks run before the try block, so nothing is sent or logged for a
    // bad page, whereas a `pageCount` of 0 is let through.
    if (page < 1) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "Page cannot be less than 1"};
    }
    if (pageCount < 0) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "Page cannot be less than 0"};
    }
    try {
        Timing timing("GetCollectionsInfo");
        GetCollectionsInfoRequest request;
        request.Page = page;
        request.PageCount = pageCount;
        *request.SelectFields = CollectionsInfoSelectFields();
        ValueMap& filters = *request.FilterFields;
        if (!profilerId.isEmpty()) {
            filters.Set("owner_profile_id", profilerId);
        }
        // Three cases: no profile gives everybody's collections that have a featured card, another
        // user's id gives that user's with the same condition, and the signed-in user's id gives
        // all of their own, including those without a featured card.
        if (profilerId.isEmpty() || profilerId != Profile::ProfileManager::Instance()->ProfileId()) {
            // Written as an explicit null: "has a featured card".
            filters.Set("featured", ValueMap{{"ne", Value()}});
        }
        // Runs last so that the caller's entries win over the ones set above: a filter with its
        // own "featured" key replaces the condition just written, and "owner_profile_id" can be
        // replaced the same way.
        for (const auto& [key, value] : filter) {
            filters.Set(key, value);
        }
        if (sorts.isEmpty()) {
            request.Sorts->append(ValueMap{{"created_at", true}});
        } else {
            // Each map becomes its own entry in the given order, so the caller's order of sort
            // keys is kept in the request.
            for (const StringMap<bool>& sort : sorts) {
                request.Sorts->append(Value(sort));
            }
        }
        request.Search = search.isEmpty() ? QString("") : search;
        const auto answer = co_await Drovel::Answer<Response<GetCollectionsInfoResponseDTO>>(
            FIND_ENDPOINT, HttpVerb::Post, request, token);
        // Tested before the answer is checked, so a cancelled call reports CANCELLED with no error
        // text, whatever the request itself ended with.
        if (token.IsCancelled()) {
            co_return {std::nullopt, Code::CANCELLED, QString()};
        }
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {std::nullopt, check.CodeAs<Code>(), failure + check.Error};
        }
        timing.Answered();
        CollectionsPage result;
        if (const auto& data = answer.Response->Data) {
            result.TotalCount = data->total_count;
            if (data->curated_collections) {
                QList<CollectionInfoPtr> read;
                for (const auto& record : *data->curated_collections) {
                    // A null record keeps its place as a null pointer, so the list is as long as
                    // the one sent and callers have to expect null entries.
                    read.append(record ? MakeInfo(*record) : nullptr);
                }
                // Set only when the server sent a list. An empty optional therefore means no list
                // came, and an empty list means that nothing is on this page.
                result.Collections = std::move(read);
            }
            // The answer's own limit wins if it is zero or more; a negative one counts as not
            // given. With -1 there and 50 in the first record, MaxCount becomes 50. If the list is
            // missing or empty, or its first record is null, MaxCount stays empty.
            if (data->max_curated_collections && *data->max_curated_collections >= 0) {
                result.MaxCount = data->max_curated_collections;
            } else if (data->curated_collections && !data->curated_collections->isEmpty() &&
                       data->curated_collections->first()) {
                result.MaxCount = data->curated_collections->first()->max_curated_collections;
            }
        }
        timing.LogSuccess();
        co_return {result, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

Task<CuratedResult<std::optional<QList<CollectionDetailedInfoPtr>>, GetCollectionsResultCode>>
CuratedCollectionsService::GetCollectionsDetailedInfo(QStringList collectionIdList, CancellationToken token) {
    using Code = GetCollectionsResultCode;
    constexpr auto failure = "Failed to get curated collections detailed info: ";
    // Refused here because an empty list would otherwise go out as the only filter of the request.
    if (collectionIdList.isEmpty()) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "The collection ID list cannot be empty"};
    }
    try {
        Timing timing("GetCollectionsDetailedInfo");
        SimpleRequest request;
        *request.SelectFields = CollectionsDetailedInfoSelectFields();
        request.FilterFields->Set("id", collectionIdList);
        const auto answer = co_await Drovel::Answer<Response<GetUserCollectionsDetailedInfoResponseDTO>>(
            FIND_ENDPOINT, HttpVerb::Post, request, token);
        if (token.IsCancelled()) {
            co_return {std::nullopt, Code::CANCELLED, QString()};
        }
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {std::nullopt, check.CodeAs<Code>(), failure + check.Error};
        }
        timing.Answered();
        const auto& data = answer.Response->Data;
        // All or nothing: 3 ids answered by 2 records give NOT_EXISTS and none of the records.
        // Only the sizes are compared, so an id listed twice counts as two expected records.
        if (!data || !data->curated_collections ||
            data->curated_collections->size() != collectionIdList.size()) {
            co_return {std::nullopt, Code::NOT_EXISTS,
                       collectionIdList.size() == 1
                           ? "The collections you are trying to get do not exist"
                           : "Some collections you are trying to get does not exist"};
        }
        QList<CollectionDetailedInfoPtr> collections;
        // The result follows the order of the answer, not that of `collectionIdList`; match the
        // entries by Id.
        for (const DetailedCollectionDefinition& record : *data->curated_collections) {
            collections.append(MakeDetailedInfo(record));
        }
        timing.LogSuccess();
        co_return {collections, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

Task<CuratedResult<CollectionDetailedInfoPtr, UpdateCollectionResultCode>>
CuratedCollectionsService::UpdateCollection(QString collectionId, QString name, QString featuredCollectibleId,
                                            QStringList collectiblesToAdd, QStringList collectiblesToRemove) {
    using Code = UpdateCollectionResultCode;
    constexpr auto failure = "Failed to update curated collections info: ";
    if (collectionId.isEmpty()) {
        co_return {nullptr, Code::UNKNOWN_ERROR, "The collection ID cannot be empty"};
    }
    try {
        Timing timing("UpdateCollection");
        // Built key by key rather than from a request record, so that an unchanged part is truly
        // absent from the body instead of being sent as empty.
        ValueMap body;
        body.Set("filter_fields", ValueMap{{"id", collectionId}});
        // Asks for the detailed fields in the reply, since the updated collection is returned as a
        // detailed info built from it.
        body.Set("select_fields", CollectionsDetailedInfoSelectFields());
        if (!name.isEmpty()) {
            body.Set("name", name);
        }
        if (!featuredCollectibleId.isEmpty()) {
            body.Set("featured", featuredCollectibleId);
        }
        // Cards are sent as differences: those named in neither list are not mentioned to the
        // server, so a caller passes only what changes and not the whole collection.
        if (!collectiblesToAdd.isEmpty()) {
            body.Set("addCollectibles", collectiblesToAdd);
        }
        if (!collectiblesToRemove.isEmpty()) {
            body.Set("removeCollectibles", collectiblesToRemove);
        }
        const auto answer = co_await Drovel::Answer<Response<DetailedCollectionDefinition>>(
            UPDATE_ENDPOINT, HttpVerb::Post, body, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {nullptr, UpdateCode(check), failure + check.Error};
        }
        timing.Answered();
        const auto& data = answer.Response->Data;
        // Unlike CreateCollection, an accepted answer without data counts as a failure here, so
        // SUCCESS always comes with a collection.
        if (!data) {
            co_return {nullptr, Code::UNKNOWN_ERROR, "Failed to load updated curated collection"};
        }
        timing.LogSuccess();
        co_return {MakeDetailedInfo(*data), Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {nullptr, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

// Gives the codes of a creation, since a copy can be refused for the same reasons, such as a name
// in use or too many collections. The new name is passed on unchecked, even when empty.
Task<CuratedResult<CollectionInfoPtr, CreateCollectionResultCode>>
CuratedCollectionsService::DuplicateCollection(QString collectionId, QString name) {
    using Code = CreateCollectionResultCode;
    if (collectionId.isEmpty()) {
        co_return {nullptr, Code::UNKNOWN_ERROR, "The collection ID cannot be empty"};
    }
    try {
        Timing timing("DuplicateCollection");
        DuplicateCollectionRequestDTO request{collectionId, name};
        const auto answer = co_await Drovel::Answer<Response<CollectionDefinition>>(
            COPY_ENDPOINT, HttpVerb::Post, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {nullptr, CreationCode(check), "Failed to create curated collection: " + check.Error};
        }
        timing.Answered();
        const auto& data = answer.Response->Data;
        if (!data) {
            co_return {nullptr, Code::UNKNOWN_ERROR, "Failed to to load duplicated curated collections"};
        }
        timing.LogSuccess();
        // The plain record comes back, without the card list; GetCollectionsDetailedInfo with the
        // new id fetches that.
        co_return {MakeInfo(*data), Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {nullptr, Code::UNKNOWN_ERROR,
                   ErrorText("Failed to duplicate curated collections: ", error)};
    }
}

// The value tells whether the request succeeded, not whether the collection is now liked: a
// successful unlike also returns true.
Task<CuratedResult<bool, LikeCollectionResultCode>>
CuratedCollectionsService::LikeCollection(QString collectionId, bool like) {
    using Code = LikeCollectionResultCode;
    if (collectionId.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The collection ID cannot be empty"};
    }
    const QString verb = like ? "like" : "unlike";
    try {
        Timing timing("LikeCollection");
        LikeCollectionRequestDTO request;
        // The request maps ids to the wanted state, here with a single entry: true to like, false
        // to unlike.
        request.preferences.Set(collectionId, like);
        const auto answer = co_await Drovel::Answer<Response<>>(LIKE_ENDPOINT, HttpVerb::Post, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            // Separates a repeated like from other refusals by the error text, ignoring case.
            // Callers can then treat ALREADY_LIKED as a state already reached, though the value is
            // still false.
            const bool repeated =
                !check.Error.isEmpty() && check.Error.contains(DuplicateLiker, Qt::CaseInsensitive);
            co_return {false, repeated ? Code::ALREADY_LIKED : check.CodeAs<Code>(),
                       "Failed to " + verb + " curated collections: " + check.Error};
        }
        timing.Answered();
        timing.LogSuccess();
        co_return {true, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        // Written out instead of using ErrorText, which takes a fixed prefix as `const char*`,
        // while this one is put together at run time from the verb.
        const QString text = "Failed to " + verb + " curated collection: " + QString::fromUtf8(error.what());
        VELog::LogError(text);
        co_return {false, Code::UNKNOWN_ERROR, text};
    }
}

// Yields profile ids only, without names or other profile data.
Task<CuratedResult<std::optional<QStringList>, GetCollectionLikersResultCode>>
CuratedCollectionsService::GetCollectionLikers(QString collectionId, CancellationToken token) {
    using Code = GetCollectionLikersResultCode;
    constexpr auto failure = "Failed to get curated collection likers: ";
    if (collectionId.isEmpty()) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "The collection ID cannot be empty"};
    }
    try {
        Timing timing("GetCollectionLikers");
        SimpleRequest request;
        request.FilterFields->Set("curated_collection_id", collectionId);
        // The one field read from each record below; reading another one from LikerInfo means
        // asking for it here too.
        request.SelectFields->append(QString("liker_profile_id"));
        const auto answer = co_await Drovel::Answer<Response<GetCollectionLikersResponseDTO>>(
            LIKERS_ENDPOINT, HttpVerb::Post, request, token);
        if (token.IsCancelled()) {
            co_return {std::nullopt, Code::CANCELLED, QString()};
        }
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {std::nullopt, check.CodeAs<Code>(), failure + check.Error};
        }
        timing.Answered();
        // Stays empty when the answer has no list, which is still a SUCCESS. A list without
        // entries gives an empty QStringList instead, so callers can tell the two apart.
        std::optional<QStringList> likers;
        if (const auto& data = answer.Response->Data; data && data->curated_collection_likers) {
            likers.emplace();
            for (const LikerInfo& liker : *data->curated_collection_likers) {
                likers->append(liker.liker_profile_id);
            }
        }
        timing.LogSuccess();
        co_return {likers, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

// Takes one or several ids in a single request. Like the other changing calls it accepts no token
// and so cannot be cancelled by its caller.
Task<CuratedResult<bool, DeleteCollectionsResultCode>>
CuratedCollectionsService::DeleteCollections(QStringList collectionIdList) {
    using Code = DeleteCollectionsResultCode;
    constexpr auto failure = "Failed to delete curated collections: ";
    // Keeps a delete request from going out with an empty id filter.
    if (collectionIdList.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The collection ID list cannot be empty"};
    }
    try {
        Timing timing("DeleteCollections");
        FilterRequest request;
        // One id goes as a plain text, as the server has always read it.
        request.FilterFields->Set("id", collectionIdList.size() == 1 ? Value(collectionIdList.first())
                                                                     : Value(collectionIdList));
        // Uses the same endpoint as CreateCollection; only the HTTP verb tells the two apart.
        const auto answer =
            co_await Drovel::Answer<Response<>>(COLLECTIONS_ENDPOINT, HttpVerb::Delete, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {false, check.CodeAs<Code>(), failure + check.Error};
        }
        timing.Answered();
        timing.LogSuccess();
        // True means that the server accepted the request as a whole; the answer's data is not
        // read, so nothing is said about single ids.
        co_return {true, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        co_return {false, Code::UNKNOWN_ERROR, ErrorText(failure, error)};
    }
}

} // namespace Vexlin::Curated
