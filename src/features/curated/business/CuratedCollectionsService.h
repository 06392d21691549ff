#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/Task.h"
#include "features/curated/data/CuratedCollectionRecords.h"

namespace Vexlin::Curated {

/// One curated collection as a list shows it.
class ICollectionInfo {
public:
    virtual ~ICollectionInfo() = default;
    virtual QString Id() const = 0;
    virtual QString OwnerProfileId() const = 0;
    virtual QString Name() const = 0;
    virtual DateTime UpdateTime() const = 0;
    virtual bool Liked() const = 0;
    virtual int LikeCount() const = 0;
    /// Null when the collection has no featured card.
    virtual QString FeaturedCollectibleId() const = 0;
    /// Changes the local like and its count; false when it already was so.
    virtual bool SetLiked(bool isLiked) = 0;
};

/// A collection with its cards and what the signed-in user owns of them.
class ICollectionDetailedInfo : public ICollectionInfo {
public:
    virtual int TotalCount() const = 0;
    virtual int OwnedCount() const = 0;
    /// The most cards one collection may hold, when the server says.
    virtual std::optional<int> MaxCount() const = 0;
    virtual std::optional<QStringList> CollectibleIdList() const = 0;
};

using CollectionInfoPtr = std::shared_ptr<ICollectionInfo>;
using CollectionDetailedInfoPtr = std::shared_ptr<ICollectionDetailedInfo>;

/// An operation's value, its code and, on failure, what went wrong.
template <class T, class TCode>
struct CuratedResult {
    T Value{};
    TCode Code = TCode::UNKNOWN_ERROR;
    QString Error;
};

// Every operation's codes begin with the shared ones; their numbers differ from GeneralResponseCode's.
#define CURATED_SHARED_RESULT_CODES                                                                          \
    UNKNOWN_ERROR = -1, SUCCESS, CANCELLED, UNDER_MAINTENANCE, NO_INTERNET, CLOCK_ERROR
enum class CreateCollectionResultCode {
    CURATED_SHARED_RESULT_CODES,
    INVALID_NAME,
    NAME_ALREADY_USED,
    INAPPROPRIATE_NAME,
    COLLECTIONS_CREATION_LIMITED,
    COLLECTIONS_LIMIT_EXCEEDED,
    COLLECTIBLES_LIMIT_EXCEEDED,
    UNREGISTERED,
    FORBIDDEN
};
enum class GetCollectionsResultCode {
    CURATED_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    FORBIDDEN,
    COMING_SOON
};
enum class UpdateCollectionResultCode {
    CURATED_SHARED_RESULT_CODES,
    INVALID_NAME,
    NAME_ALREADY_USED,
    INAPPROPRIATE_NAME,
    COLLECTIBLES_LIMIT_EXCEEDED,
    UNREGISTERED,
    FORBIDDEN
};
enum class LikeCollectionResultCode {
    CURATED_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    ALREADY_LIKED,
    FORBIDDEN
};
enum class GetCollectionLikersResultCode { CURATED_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
enum class DeleteCollectionsResultCode { CURATED_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
#undef CURATED_SHARED_RESULT_CODES

/// The collections of a page, how many match over all pages, and the most one user may have.
struct CollectionsPage {
    std::optional<QList<CollectionInfoPtr>> Collections;
    int TotalCount = 0;
    std::optional<int> MaxCount;
};

/// The only client of curated collections: creates, finds, reads, changes, copies, likes and deletes them and
/// lists who liked one. It keeps nothing between calls, shows no popup and never throws: each call answers
/// with its value, its code and, on failure, a text.
class CuratedCollectionsService : public StartupSingleton<CuratedCollectionsService>,
                                  public IStartupSystemAsync {
public:
    static constexpr auto COLLECTIONS_ENDPOINT = "collections://curated_collections";
    static constexpr auto FIND_ENDPOINT = "collections://curated_collections/find";
    static constexpr auto UPDATE_ENDPOINT = "collections://curated_collections/update_curated_collection";
    static constexpr auto COPY_ENDPOINT = "collections://curated_collections/copy";
    static constexpr auto LIKE_ENDPOINT = "collections://curated_collections/like";
    static constexpr auto LIKERS_ENDPOINT = "collections://curated_collections/likers";

    static constexpr int ERROR_CODE_DUPLICATE_NAME = 13120;
    static constexpr int ERROR_CODE_INVALID_NAME = 13121;
    static constexpr int ERROR_CODE_ABOVE_MAX_CURATED_COLLECTIONS = 13122;
    static constexpr int ERROR_CODE_ABOVE_MAX_COLLECTIBLES_PER_CC = 13123;
    static constexpr int ERROR_CODE_CURATED_COLLECTIONS_LIMIT_IMPOSED = 13124;
    static constexpr int ERROR_CODE_INAPPROPRIATE_CURATED_COLLECTION_NAME = 12012;

    using Sorts = QList<StringMap<bool>>;

    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override { co_return true; }

    /// The select lists of the two record kinds: own fields before inherited ones, computed ones left out.
    static const ValueList& CollectionsInfoSelectFields();
    static const ValueList& CollectionsDetailedInfoSelectFields();

    virtual Task<CuratedResult<CollectionInfoPtr, CreateCollectionResultCode>>
    CreateCollection(QString name, QString featuredCollectibleId, QStringList collectibleDefinitionIdList,
                     QStringList tags);
    /// No profile lists everybody's, the user's own id the user's; any list but the own one shows only
    /// collections with a featured card. `filter` is laid over that. Without sorts, the oldest first.
    virtual Task<CuratedResult<std::optional<CollectionsPage>, GetCollectionsResultCode>>
    GetCollectionsInfo(int page, int pageCount, QString profilerId, QString search, Sorts sorts,
                       ValueMap filter, CancellationToken token);
    virtual Task<CuratedResult<std::optional<QList<CollectionDetailedInfoPtr>>, GetCollectionsResultCode>>
    GetCollectionsDetailedInfo(QStringList collectionIdList, CancellationToken token);
    /// Null or empty parts are left out, so nothing clears the featured card.
    virtual Task<CuratedResult<CollectionDetailedInfoPtr, UpdateCollectionResultCode>>
    UpdateCollection(QString collectionId, QString name, QString featuredCollectibleId,
                     QStringList collectiblesToAdd, QStringList collectiblesToRemove);
    virtual Task<CuratedResult<CollectionInfoPtr, CreateCollectionResultCode>>
    DuplicateCollection(QString collectionId, QString name);
    virtual Task<CuratedResult<bool, LikeCollectionResultCode>> LikeCollection(QString collectionId,
                                                                               bool like);
    virtual Task<CuratedResult<std::optional<QStringList>, GetCollectionLikersResultCode>>
    GetCollectionLikers(QString collectionId, CancellationToken token);
    virtual Task<CuratedResult<bool, DeleteCollectionsResultCode>>
    DeleteCollections(QStringList collectionIdList);

    static CollectionInfoPtr MakeInfo(CollectionDefinition record);
    static CollectionDetailedInfoPtr MakeDetailedInfo(DetailedCollectionDefinition record);
};

} // namespace Vexlin::Curated
