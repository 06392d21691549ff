#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "features/feed/data/TimelineRecords.h"
#include "features/redemption/business/RedeemableItemData.h"

namespace Vexlin::Feed {

using ItemPtr = std::shared_ptr<Redemption::RedeemableItemData>;

/// What a new timeline post is made of.
class ITimelinePostBaseInfo {
public:
    virtual ~ITimelinePostBaseInfo() = default;
    virtual QString Text() const = 0;
    /// None: the post has no item list at all.
    virtual std::optional<QList<ItemPtr>> Items() const = 0;
    virtual QString CuratedCollectionId() const = 0;
    virtual std::optional<int> TotalNumber() const = 0;
    virtual TimelinePostInfoType Type() const = 0;
};

/// A timeline post as read, with what the lists show of its author and its latest liker.
class ITimelinePostInfo : public ITimelinePostBaseInfo {
public:
    virtual QString Id() const = 0;
    virtual QString ProfileId() const = 0;
    virtual DateTime CreateTime() const = 0;
    virtual DateTime UpdateTime() const = 0;
    virtual bool Liked() const = 0;
    virtual int LikeCount() const = 0;
    virtual QString RecentLikeProfileId() const = 0;
    virtual QString RecentLikeName() const = 0;
    virtual QString RecentLikeAvatarId() const = 0;
    /// Changes the local like and its count; false when it already was so.
    virtual bool SetLiked(bool isLiked) = 0;
    virtual QString UserName() const = 0;
    virtual QString AvatarId() const = 0;
    virtual double CollectionScore() const = 0;
    virtual double TradeScore() const = 0;
};

using TimelinePostPtr = std::shared_ptr<ITimelinePostInfo>;

/// An operation's value, its code and, on failure, what went wrong.
template <class T, class TCode>
struct TimelineResult {
    T Value{};
    TCode Code = TCode::UNKNOWN_ERROR;
    QString Error;
};

// Every operation's codes begin with the shared ones; their numbers differ from GeneralResponseCode's.
#define TIMELINE_SHARED_RESULT_CODES                                                                         \
    UNKNOWN_ERROR = -1, SUCCESS, CANCELLED, UNDER_MAINTENANCE, NO_INTERNET, CLOCK_ERROR
enum class GetPostsInfoResultCode { TIMELINE_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
enum class AddPostResultCode {
    TIMELINE_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    FORBIDDEN,
    INAPPROPRIATE_TEXT,
    TOO_LONG_TEXT,
    COLLECTIBLES_LIMIT_EXCEEDED
};
enum class LikePostResultCode {
    TIMELINE_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    ALREADY_LIKED,
    FORBIDDEN
};
enum class GetPostLikersResultCode { TIMELINE_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
enum class GetMutedUsersResultCode { TIMELINE_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
enum class MuteUsersResultCode {
    TIMELINE_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    ALREADY_MUTED,
    FORBIDDEN
};
enum class DeletePostsResultCode { TIMELINE_SHARED_RESULT_CODES, NOT_EXISTS, UNREGISTERED, FORBIDDEN };
enum class FlagPostsResultCode {
    TIMELINE_SHARED_RESULT_CODES,
    NOT_EXISTS,
    UNREGISTERED,
    ALREADY_FLAGGED,
    FORBIDDEN
};

#undef TIMELINE_SHARED_RESULT_CODES

/// The client of the collector timeline: pages of posts, new posts, likes and their likers, mutes, flags and
/// deletions. It keeps nothing between calls, shows no popup and never throws: each call answers with its
/// value, its code and, on failure, a text.
class CollectorTimelineService : public StartupSingleton<CollectorTimelineService>,
                                 public IStartupSystemAsync {
public:
    static constexpr auto FIND_ENDPOINT = "social://collector_timelines/find";
    static constexpr auto POSTS_ENDPOINT = "social://collector_timelines";
    static constexpr auto LIKE_ENDPOINT = "social://collector_timelines/like";
    static constexpr auto LIKERS_ENDPOINT = "social://collector_timelines/likers";
    static constexpr auto MUTERS_ENDPOINT = "social://collector_timelines/muters";
    static constexpr auto MUTE_ENDPOINT = "social://collector_timelines/mute";
    static constexpr auto FLAG_ENDPOINT = "social://collector_timelines/flag";

    static constexpr int ERROR_CODE_TOO_LONG_TEXT = 13301;
    static constexpr int ERROR_CODE_INAPPROPRIATE_TEXT = 13302;
    static constexpr int ERROR_CODE_COLLECTIBLES_LIMIT_EXCEEDED = 13303;
    static constexpr int ERROR_CODE_ALREADY_DONE = 13304;

    using PostsPage = std::pair<std::optional<QList<TimelinePostPtr>>, int>;
    using Sorts = QList<StringMap<bool>>;

    std::optional<bool> Enabled() const override;
    Task<bool> StartupAsync() override { co_return true; }

    /// The profiles, and whether they were muted (true) or unmuted, after a mute that succeeded.
    Event<QStringList, bool> UsersMuted;

    /// No profile is the public timeline, the user's own id the user's timeline, another id that user's
    /// posts; `filter` is laid over that. Without sorts, the oldest first.
    Task<TimelineResult<std::optional<PostsPage>, GetPostsInfoResultCode>>
    GetPostsInfo(int page, int pageCount, QString profilerId, QString search, Sorts sorts, ValueMap filter,
                 CancellationToken token);
    Task<TimelineResult<TimelinePostPtr, AddPostResultCode>>
    AddPost(std::shared_ptr<ITimelinePostBaseInfo> info);
    Task<TimelineResult<bool, LikePostResultCode>> LikePost(QString postId, bool like);
    Task<TimelineResult<std::optional<QStringList>, GetPostLikersResultCode>>
    GetPostLikers(QString postId, CancellationToken token);
    Task<TimelineResult<std::optional<QStringList>, GetMutedUsersResultCode>>
    GetMutedUsers(QStringList userIdFilter, CancellationToken token);
    Task<TimelineResult<bool, MuteUsersResultCode>> MuteUsers(QStringList profileIdList, bool mute);
    Task<TimelineResult<bool, DeletePostsResultCode>> DeletePosts(QStringList postIdList);
    /// One post a call.
    Task<TimelineResult<bool, FlagPostsResultCode>> FlagPosts(QStringList postIdList);

    /// The wire name of an item's type: "collectible", "avatar" or "trophy"; null for any other.
    static Value ItemTypeToTypeName(Redemption::RedeemableItemData::Type type);
    /// Any other name reads as a card.
    static Redemption::RedeemableItemData::Type ItemTypeNameToType(const QString& name);
    static TimelinePostInfoType ListTypeOf(const QString& listType);
    static QString ListTypeName(TimelinePostInfoType type);

    /// A post as read, joined with its author from `profiles`.
    static TimelinePostPtr MakePost(Timeline::Post post, const std::optional<Timeline::ProfileMap>& profiles);
};

} // namespace Vexlin::Feed
