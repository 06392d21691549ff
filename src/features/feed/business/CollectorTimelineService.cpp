/*
 * Talks to the server about timeline posts: reading, adding, liking, flagging and deleting them,
 * and reading and muting users. The public calls check their arguments, build a request and await
 * the answer, the simple changes through Change and the id lists through ReadIds. Each ends in a
 * result of value, code and error text, with server refusals and standard exceptions during the
 * exchange turned into codes. Posts are handed out as TimelinePostInfo objects, which keep the
 * server's record and work out what to show after the user's own like or unlike.
 */
#include "features/feed/business/CollectorTimelineService.h"

#include "core/config/GameConfig.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "core/utility/DebugManager.h"
#include "engine/text/Format.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/OwnLike.h"

namespace Vexlin::Feed {
namespace {

using Redemption::RedeemableItemData;
using ItemType = RedeemableItemData::Type;

// This text is the start of the next one and matches a clash on whichever unique constraint was
// hit, while DuplicateLiker also names the constraint, so a like that fails on another one is not
// taken for a repeated like.
constexpr auto DuplicateKey = "duplicate key value violates unique constraint";
constexpr auto DuplicateLiker = "duplicate key value violates unique constraint \"unique_liker_per_owner\"";

// An empty phrase would be found in any non-empty text, so Change comes here only for kinds that
// have alreadyDone set, and those also give a phrase.
bool Mentions(const QString& error, const char* phrase) {
    return !error.isEmpty() && error.contains(phrase, Qt::CaseInsensitive);
}

/// The start of a call, for the timing line that debug mode writes after it.
struct Timing : ServiceCallTiming {
    explicit Timing(const char* operation) : ServiceCallTiming("CollectorTimelineService", operation) {}
};

/// What a change whose answer carries nothing is called in the log, and how a repeated one reads.
template <class TCode>
struct ChangeKind {
    const char* operation;
    QString failure;
    /// The phrase of the server's text that also means "already done".
    const char* alreadyDonePhrase = nullptr;
    // Left empty when a repeat has no code of its own, as for DeletePosts; a refusal then keeps
    // the code the server gave.
    std::optional<TCode> alreadyDone;
};

/// Sends a like, a mute, a flag or a deletion: done, or the reason it was not.
template <class TCode, class TRequest>
Task<TimelineResult<bool, TCode>> Change(ChangeKind<TCode> kind, const char* endpoint, HttpVerb verb,
                                         TRequest request) {
    // Kind and request are taken by value, so the coroutine holds its own copies and can still
    // read kind after the wait, whatever became of the caller's temporaries.
    try {
        Timing timing(kind.operation);
        const auto answer = co_await Drovel::Answer<Response<>>(endpoint, verb, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            // A repeat is recognised by the server's code or by its text, and still yields the
            // value false. A second like refused with the DuplicateLiker text returns false,
            // ALREADY_LIKED and "Failed to like timeline posts: " followed by that text, so
            // callers who accept a repeat must look at the code and not just the value.
            const bool done =
                kind.alreadyDone && (check.ErrorCode == CollectorTimelineService::ERROR_CODE_ALREADY_DONE ||
                                     Mentions(check.Error, kind.alreadyDonePhrase));
            co_return {false, done ? *kind.alreadyDone : check.CodeAs<TCode>(), kind.failure + check.Error};
        }
        timing.Answered();
        timing.LogSuccess();
        co_return {true, TCode::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        VELog::LogError(kind.failure + QString::fromUtf8(error.what()));
        co_return {false, TCode::UNKNOWN_ERROR, kind.failure + QString::fromUtf8(error.what())};
    }
}

/// What a read of profile ids is called in the log, and the starts of its failure texts.
struct ReadKind {
    const char* operation;
    const char* failure;
    /// The start of the text of a failure inside the call rather than of the server.
    const char* unexpected;
};

// The member pointer picks which field to collect, so likers and muters share one function. A
// missing list stays nullopt and an empty one becomes an empty list, and callers can tell the two
// apart; order and duplicates are kept.
template <class TRecord>
std::optional<QStringList> IdsOf(const std::optional<QList<TRecord>>& records, QString TRecord::* field) {
    if (!records) {
        return std::nullopt;
    }
    QStringList ids;
    for (const TRecord& record : *records) {
        ids.append(record.*field);
    }
    return ids;
}

/// Asks for a list of profile ids: the likers of a post, or whom the user muted.
template <class TCode, class TData>
Task<TimelineResult<std::optional<QStringList>, TCode>>
ReadIds(ReadKind kind, const char* endpoint, SimpleRequest request, CancellationToken token,
        std::optional<QStringList> (*read)(const TData&)) {
    try {
        Timing timing(kind.operation);
        const auto answer =
            co_await Drovel::Answer<Response<TData>>(endpoint, HttpVerb::Post, request, token);
        // Cancellation is tested before the answer is examined, so a cancelled read reports
        // CANCELLED with no text, even where the server refused the request.
        if (token.IsCancelled()) {
            co_return {std::nullopt, TCode::CANCELLED, QString()};
        }
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {std::nullopt, check.CodeAs<TCode>(), kind.failure + check.Error};
        }
        timing.Answered();
        // An accepted answer without data still counts as a success and gives nullopt with
        // SUCCESS, so the code alone does not promise a list.
        const auto& data = answer.Response->Data;
        const std::optional<QStringList> ids = data ? read(*data) : std::nullopt;
        timing.LogSuccess();
        co_return {ids, TCode::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        const QString text = kind.unexpected + QString::fromUtf8(error.what());
        VELog::LogError(text);
        co_return {std::nullopt, TCode::UNKNOWN_ERROR, text};
    }
}

/// A post as the server sent it.
class TimelinePostInfo : public ITimelinePostInfo {
public:
    // Members are initialised in the order of their declaration, so info has already taken over
    // the post when initiallyLikedByMe reads from it. Moving info below that flag in the class
    // would make the flag read an object not yet built.
    TimelinePostInfo(Timeline::Post post, const std::optional<Timeline::ProfileMap>& profiles)
        : info(std::move(post)), initiallyLikedByMe(info.liked_by_me) {
        // The author is copied out of the map, so the post does not depend on the answer staying
        // alive. Without a matching profile the name and picture are empty and both scores are 0.
        if (profiles) {
            if (const Timeline::Profile* author = profiles->Find(info.profile_id)) {
                profile = *author;
            }
        }
    }

    QString Text() const override { return info.post_text; }
    std::optional<QList<ItemPtr>> Items() const override;
    QString CuratedCollectionId() const override { return info.curated_collection_id; }
    // The server's own total has priority over the number of ids. With no total and three ids the
    // result is 3; with neither it is nullopt, which is different from a total of 0.
    std::optional<int> TotalNumber() const override {
        if (info.total_number) {
            return info.total_number;
        }
        return info.collectible_definition_ids
                   ? std::optional(static_cast<int>(info.collectible_definition_ids->size()))
                   : std::nullopt;
    }
    TimelinePostInfoType Type() const override {
        return CollectorTimelineService::ListTypeOf(info.list_type);
    }

    QString Id() const override { return info.id; }
    QString ProfileId() const override { return info.profile_id; }
    DateTime CreateTime() const override { return info.created_at; }
    DateTime UpdateTime() const override { return info.modified_at; }
    bool Liked() const override { return info.liked_by_me; }
    int LikeCount() const override { return info.num_likers; }
    // The profile manager lives from start-up to the end of the run; its own profile may not have loaded yet,
    // and then the id is empty and so are the name and the picture.
    QString RecentLikeProfileId() const override {
        return RecentLiker(&Timeline::MostRecentLiker::profile_id,
                           Profile::ProfileManager::Instance()->ProfileId());
    }
    QString RecentLikeName() const override {
        const auto me = Profile::ProfileManager::Instance()->Current();
        return RecentLiker(&Timeline::MostRecentLiker::user_name, me ? me->Username() : QString());
    }
    QString RecentLikeAvatarId() const override {
        const auto me = Profile::ProfileManager::Instance()->Current();
        return RecentLiker(&Timeline::MostRecentLiker::avatar_id, me ? me->AvatarId() : QString());
    }
    bool SetLiked(bool isLiked) override { return Profile::SetOwnLike(info, isLiked); }
    // A null name, like a missing profile, becomes an empty string that is not null, so callers
    // need only test for emptiness.
    QString UserName() const override {
        return profile && !profile->user_name.isNull() ? profile->user_name : QString("");
    }
    QString AvatarId() const override {
        return profile && !profile->avatar_id.isNull() ? profile->avatar_id : QString("");
    }
    double CollectionScore() const override { return profile ? profile->collection_value_total : 0; }
    double TradeScore() const override { return profile ? profile->trader_rating : 0; }

private:
    QString LikerAt(int index, QString Timeline::MostRecentLiker::* field) const {
        // Three things can be absent: the whole list, the place asked for, and the entry at that
        // place. Each gives a null string. Only the upper bound is tested, so index must not be
        // negative; the callers pass 0 and 1.
        if (!info.most_recent_likers || info.most_recent_likers->size() <= index ||
            !(*info.most_recent_likers)[index]) {
            return {};
        }
        return (*(*info.most_recent_likers)[index]).*field;
    }

    /// The latest liker, with this run's own like or unlike taken into account.
    QString RecentLiker(QString Timeline::MostRecentLiker::* field, const QString& own) const {
        const QString first = LikerAt(0, field);
        // A like that was there from the start is already counted in the server's list, so its
        // first entry stands. A like made since then is newer than that list, and the user's own
        // value takes the first place.
        if (info.liked_by_me) {
            return initiallyLikedByMe ? first : own;
        }
        if (!initiallyLikedByMe) {
            return first;
        }
        // Reached only when the user has taken back a like the server knew of. If the list is [me,
        // B], the answer comes from B; if it is [B, me], B is already first and stays. A list of
        // just the user gives an empty string. The ids are compared whichever field is asked for,
        // since names and pictures do not identify a profile.
        const bool firstIsMe = LikerAt(0, &Timeline::MostRecentLiker::profile_id) ==
                               Profile::ProfileManager::Instance()->ProfileId();
        return firstIsMe ? LikerAt(1, field) : first;
    }

    Timeline::Post info;
    std::optional<Timeline::Profile> profile;
    // Mutable because Items is const yet fills this on its first call. The separate flag is needed
    // since nullopt is itself a valid outcome and could not show whether the reading was done.
    mutable std::optional<QList<ItemPtr>> items;
    mutable bool itemsInitialized = false;
    // Keeps the like state as the server sent it and is not written again. RecentLiker compares it
    // with info.liked_by_me to notice a change made since.
    bool initiallyLikedByMe;
};

std::optional<QList<ItemPtr>> TimelinePostInfo::Items() const {
    if (itemsInitialized) {
        return items;
    }
    itemsInitialized = true;
    QList<ItemPtr> read;
    // The typed items are preferred, and the plain ids serve only if those are missing or empty.
    // The plain ids carry no type, so they are all read as collectibles.
    if (info.items && !info.items->isEmpty()) {
        for (const Timeline::ItemObject& item : *info.items) {
            // Each item is an object whose key is the id and whose value is the type name, and
            // just the first key is read. An object {"a1": "avatar"} becomes an avatar with the id
            // a1. AddPost writes the same shape.
            const QStringList keys = item.Keys();
            const QString id = keys.value(0);
            const ItemType type = CollectorTimelineService::ItemTypeNameToType(
                keys.isEmpty() ? QString() : item.Get(id).ToString());
            read.append(std::make_shared<RedeemableItemData>(type, id, 1));
        }
    } else if (info.collectible_definition_ids) {
        for (const QString& id : *info.collectible_definition_ids) {
            if (!id.isEmpty()) {
                read.append(std::make_shared<RedeemableItemData>(ItemType::Collectible, id, 1));
            }
        }
    }
    // An empty outcome is stored as nullopt, so a list returned from here has at least one item.
    if (!read.isEmpty()) {
        items = std::move(read);
    }
    return items;
}

} // namespace

std::optional<bool> CollectorTimelineService::Enabled() const {
    return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle());
}

Value CollectorTimelineService::ItemTypeToTypeName(ItemType type) {
    switch (type) {
    case ItemType::Collectible:
        return QString("collectible");
    case ItemType::Avatar:
        return QString("avatar");
    case ItemType::Trophy:
        return QString("trophy");
    default:
        return {};
    }
}

// Not an exact inverse of ItemTypeToTypeName: a name that is neither "trophy" nor "avatar", an
// empty one included, reads as Collectible, whereas a type without a name is written as an empty
// value. A new type has to be added to both functions.
ItemType CollectorTimelineService::ItemTypeNameToType(const QString& name) {
    if (name == "trophy") {
        return ItemType::Trophy;
    }
    return name == "avatar" ? ItemType::Avatar : ItemType::Collectible;
}

// Unknown and empty names count as Regular. This pairs with ListTypeName, which gives no name for
// Regular, so a regular post keeps its type when written and read back.
TimelinePostInfoType CollectorTimelineService::ListTypeOf(const QString& listType) {
    if (listType == "wish") {
        return TimelinePostInfoType::WishList;
    }
    if (listType == "trade") {
        return TimelinePostInfoType::TradeList;
    }
    return listType == "curated" ? TimelinePostInfoType::Curated : TimelinePostInfoType::Regular;
}

QString CollectorTimelineService::ListTypeName(TimelinePostInfoType type) {
    switch (type) {
    case TimelinePostInfoType::WishList:
        return "wish";
    case TimelinePostInfoType::TradeList:
        return "trade";
    case TimelinePostInfoType::Curated:
        return "curated";
    default:
        return {};
    }
}

// TimelinePostInfo sits in an unnamed namespace, so this is how code elsewhere obtains one.
TimelinePostPtr CollectorTimelineService::MakePost(Timeline::Post post,
                                                   const std::optional<Timeline::ProfileMap>& profiles) {
    return std::make_shared<TimelinePostInfo>(std::move(post), profiles);
}

Task<TimelineResult<std::optional<CollectorTimelineService::PostsPage>, GetPostsInfoResultCode>>
CollectorTimelineService::GetPostsInfo(int page, int pageCount, QString profilerId, QString search,
                                       Sorts sorts, ValueMap filter, CancellationToken token) {
    using Code = GetPostsInfoResultCode;
    constexpr auto failure = "Failed to get timeline posts info: ";
    // Pages are counted from 1, while a page count of 0 is let through. Both checks come before
    // the request is built, so a bad value costs no server call.
    if (page < 1) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "Page cannot be less than 1"};
    }
    if (pageCount < 0) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "Page count cannot be less than 0"};
    }
    try {
        Timing timing("GetPostsInfo");
        Timeline::GetPostsInfoRequest request;
        request.Page = page;
        request.PageCount = pageCount;
        ValueMap& filters = *request.FilterFields;
        // The empty test must come first: the user's own id is empty until the profile has loaded,
        // and an empty profilerId would then match it and ask for personal posts. Another user's
        // id is sent as profile_id and leaves "personal" unset.
        if (profilerId.isEmpty()) {
            filters.Set("personal", false);
        } else if (profilerId == Profile::ProfileManager::Instance()->ProfileId()) {
            filters.Set("personal", true);
        } else {
            filters.Set("profile_id", profilerId);
        }
        if (!search.isEmpty()) {
            filters.Set("search", search);
        }
        // The caller's filters are set after the ones built above, so this order matters if a key
        // such as "search" occurs in both.
        for (const auto& [key, value] : filter) {
            filters.Set(key, value);
        }
        if (sorts.isEmpty()) {
            request.Sorts->append(ValueMap{{"created_at", true}});
        } else {
            // Each sort stays a separate map in the list, which preserves the caller's order among
            // them; the default of created_at applies only if none is given.
            for (const StringMap<bool>& sort : sorts) {
                request.Sorts->append(Value(sort));
            }
        }
        const auto answer = co_await Drovel::Answer<Response<Timeline::GetPostsInfoResponseDTO>>(
            FIND_ENDPOINT, HttpVerb::Post, request, token);
        if (token.IsCancelled()) {
            co_return {std::nullopt, Code::CANCELLED, QString()};
        }
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            co_return {std::nullopt, check.CodeAs<Code>(), failure + check.Error};
        }
        timing.Answered();
        // The list and the total are filled separately. An accepted answer without posts data
        // yields a page with no list and a total of 0, and a total can arrive without a list, so
        // callers must test the list before using it.
        PostsPage result{std::nullopt, 0};
        const auto& data = answer.Response->Data;
        if (data && data->collector_timeline_posts) {
            const Timeline::CollectorTimelinePosts& posts = *data->collector_timeline_posts;
            result.second = posts.total_count;
            if (posts.posts) {
                QList<TimelinePostPtr> read;
                // The answer is const, so each post is copied into its object and the finished
                // list does not refer back to the answer.
                for (const Timeline::Post& post : *posts.posts) {
                    read.append(MakePost(post, posts.profiles));
                }
                result.first = std::move(read);
            }
        }
        timing.LogSuccess();
        co_return {result, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        VELog::LogError(failure + QString::fromUtf8(error.what()));
        co_return {std::nullopt, Code::UNKNOWN_ERROR, failure + QString::fromUtf8(error.what())};
    }
}

Task<TimelineResult<TimelinePostPtr, AddPostResultCode>>
CollectorTimelineService::AddPost(std::shared_ptr<ITimelinePostBaseInfo> info) {
    using Code = AddPostResultCode;
    constexpr auto failure = "Failed to add timeline post: ";
    if (!info) {
        co_return {nullptr, Code::UNKNOWN_ERROR, "Info cannot be null"};
    }
    try {
        Timing timing("AddPost");
        Timeline::AddPostRequest request;
        // Null and empty texts are sent alike, both as a null string.
        request.post_text = info->Text().isEmpty() ? QString() : info->Text();
        request.list_type = ListTypeName(info->Type());
        request.curated_collection_id = info->CuratedCollectionId();
        request.total_number = info->TotalNumber();
        // Without items the field stays unset, while an empty list from the caller is sent as an
        // empty list; the two are kept apart in the request.
        if (const auto items = info->Items()) {
            request.items.emplace();
            for (const ItemPtr& item : *items) {
                request.items->append(
                    Timeline::ItemObject{{item->Id(), ItemTypeToTypeName(item->ItemType())}});
            }
        }
        const auto answer = co_await Drovel::Answer<Response<Timeline::AddPostInfoResponseDTO>>(
            POSTS_ENDPOINT, HttpVerb::Post, request, {});
        const ResponseCheck check = NetworkUtility::CheckResponse(answer);
        if (!check) {
            // These three refusals are matched by the server's code and given their own result, so
            // a caller can tell the user what to change in the post. Other refusals go through
            // CodeAs.
            const Code code = check.ErrorCode == ERROR_CODE_TOO_LONG_TEXT        ? Code::TOO_LONG_TEXT
                              : check.ErrorCode == ERROR_CODE_INAPPROPRIATE_TEXT ? Code::INAPPROPRIATE_TEXT
                              : check.ErrorCode == ERROR_CODE_COLLECTIBLES_LIMIT_EXCEEDED
                                  ? Code::COLLECTIBLES_LIMIT_EXCEEDED
                                  : check.CodeAs<Code>();
            co_return {nullptr, code, failure + check.Error};
        }
        timing.Answered();
        const auto& data = answer.Response->Data;
        // Stays null if the answer has no list of posts, and the call still reports SUCCESS, so
        // callers must check the pointer too.
        TimelinePostPtr post;
        if (data && data->collector_timelines) {
            // Calling first() on an empty list is not allowed. The exception is caught at the end
            // of this function and reaches the caller as UNKNOWN_ERROR with this text after the
            // failure prefix.
            if (data->collector_timelines->isEmpty()) {
                throw std::out_of_range("The answer holds no post");
            }
            // No profiles are passed for a new post, so its UserName and AvatarId are empty and
            // its scores are 0.
            post = MakePost(data->collector_timelines->first(), std::nullopt);
        }
        timing.LogSuccess();
        co_return {post, Code::SUCCESS, QString("")};
    } catch (const std::exception& error) {
        VELog::LogError(failure + QString::fromUtf8(error.what()));
        co_return {nullptr, Code::UNKNOWN_ERROR, failure + QString::fromUtf8(error.what())};
    }
}

Task<TimelineResult<bool, LikePostResultCode>> CollectorTimelineService::LikePost(QString postId, bool like) {
    using Code = LikePostResultCode;
    if (postId.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The post ID cannot be empty"};
    }
    // Like and unlike use the same endpoint and differ only in the flag stored under the post's
    // id: true to like, false to take it back.
    Timeline::LikeCollectionRequestDTO request;
    request.preferences.Set(postId, like);
    co_return co_await Change<Code>(
        {"LikePost", QString("Failed to ") + (like ? "like" : "unlike") + " timeline posts: ", DuplicateLiker,
         Code::ALREADY_LIKED},
        LIKE_ENDPOINT, HttpVerb::Post, request);
}

Task<TimelineResult<std::optional<QStringList>, GetPostLikersResultCode>>
CollectorTimelineService::GetPostLikers(QString postId, CancellationToken token) {
    using Code = GetPostLikersResultCode;
    if (postId.isEmpty()) {
        co_return {std::nullopt, Code::UNKNOWN_ERROR, "The post ID cannot be empty"};
    }
    SimpleRequest request;
    request.FilterFields->Set("collector_timeline_post_id", postId);
    // Only the id of the liker is requested, as IdsOf reads nothing else from the records.
    request.SelectFields->append(QString("liker_profile_id"));
    co_return co_await ReadIds<Code, Timeline::GetPostLikersResponseDTO>(
        {"GetPostLikers", "Failed to get timeline posts likers: ", "Failed to get timeline post likers: "},
        LIKERS_ENDPOINT, request, token, [](const Timeline::GetPostLikersResponseDTO& answer) {
            return IdsOf(answer.collector_timeline_likers, &Timeline::LikerInfo::liker_profile_id);
        });
}

Task<TimelineResult<std::optional<QStringList>, GetMutedUsersResultCode>>
CollectorTimelineService::GetMutedUsers(QStringList userIdFilter, CancellationToken token) {
    // Built from the fields of MuterInfo on the first call and reused afterwards, as the record
    // type does not change while the program runs.
    static const ValueList getMutedUsersSelectFields = NetworkUtility::GetSelectFields<Timeline::MuterInfo>();
    SimpleRequest request;
    // An empty userIdFilter means no restriction, so no filter is set at all rather than an empty
    // list of ids.
    if (!userIdFilter.isEmpty()) {
        request.FilterFields->Set("muted_profile_id", userIdFilter);
    }
    *request.SelectFields = getMutedUsersSelectFields;
    co_return co_await ReadIds<GetMutedUsersResultCode, Timeline::GetMutedUsersResponseDTO>(
        {"GetMutedUsers", "Failed to get muted users: ", "Failed to get muted users: "}, MUTERS_ENDPOINT,
        request, token, [](const Timeline::GetMutedUsersResponseDTO& answer) {
            return IdsOf(answer.collector_timeline_muters, &Timeline::MuterInfo::muted_profile_id);
        });
}

Task<TimelineResult<bool, MuteUsersResultCode>> CollectorTimelineService::MuteUsers(QStringList profileIdList,
                                                                                    bool mute) {
    using Code = MuteUsersResultCode;
    if (profileIdList.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The profile ID list cannot be empty"};
    }
    Timeline::MuteUsersRequestDTO request;
    // One flag applies to all the ids, so muting some users and unmuting others takes two calls.
    for (const QString& id : profileIdList) {
        request.preferences.Set(id, mute);
    }
    const auto result = co_await Change<Code>(
        {"MuteUsers", QString("Failed to ") + (mute ? "mute" : "unmute") + " timeline posts: ", DuplicateKey,
         Code::ALREADY_MUTED},
        MUTE_ENDPOINT, HttpVerb::Post, request);
    // Listeners hear of the change only after the server accepted it, and receive the ids exactly
    // as the caller passed them. ALREADY_MUTED comes with the value false, so a repeat raises
    // nothing.
    if (result.Value) {
        UsersMuted.Raise(profileIdList, mute);
    }
    co_return result;
}

Task<TimelineResult<bool, DeletePostsResultCode>>
CollectorTimelineService::DeletePosts(QStringList postIdList) {
    using Code = DeletePostsResultCode;
    if (postIdList.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The post ID list cannot be empty"};
    }
    FilterRequest request;
    // One id goes as a plain text, as the server has always read it.
    request.FilterFields->Set("id", postIdList.size() == 1 ? Value(postIdList.first()) : Value(postIdList));
    // With no phrase and no alreadyDone code, a repeated deletion gets no special treatment and a
    // refusal is reported as the server sent it. The endpoint is the one AddPost uses; the verb
    // makes the difference.
    co_return co_await Change<Code>({"DeletePosts", "Failed to delete timeline posts: "}, POSTS_ENDPOINT,
                                    HttpVerb::Delete, request);
}

Task<TimelineResult<bool, FlagPostsResultCode>> CollectorTimelineService::FlagPosts(QStringList postIdList) {
    using Code = FlagPostsResultCode;
    if (postIdList.isEmpty()) {
        co_return {false, Code::UNKNOWN_ERROR, "The post ID list cannot be empty"};
    }
    // Although the parameter is a list, the request has room for a single id, so longer lists are
    // refused instead of dropping the rest unnoticed. Together with the check above, first() is
    // then certain to exist.
    if (postIdList.size() > 1) {
        co_return {false, Code::UNKNOWN_ERROR, "The post ID list count must be 1"};
    }
    co_return co_await Change<Code>(
        {"FlagPosts", "Failed to flag timeline posts: ", DuplicateKey, Code::ALREADY_FLAGGED}, FLAG_ENDPOINT,
        HttpVerb::Post, Timeline::FlagPostRequest{postIdList.first()});
}

} // namespace Vexlin::Feed
