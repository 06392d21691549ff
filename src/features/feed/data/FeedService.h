#pragma once

#include "core/network/ResponseInfo.h"
#include "core/network/Service.h"
#include "core/network/records/PagedRequest.h"
#include "engine/events/OwnedCallback.h"
#include "engine/tasks/Task.h"
#include "features/feed/data/FeedModels.h"

namespace Vexlin::Feed {

/// The client of the comment feeds: finds a source's feed, pages its posts, posts, replies, likes, flags and
/// deletes, loads one thread and the user's threads, and counts the unread ones. A refusal is shown to the
/// user here, once; the last refusal's code stays readable for the screens.
class FeedService : public Service<FeedService> {
public:
    static constexpr auto FIND_DEFINITIONS_ENDPOINT = "feed://feed_definitions/find";
    static constexpr auto FIND_FEED_ENDPOINT = "feed://feed_posts/find_feed";
    static constexpr auto POST_ENDPOINT = "feed://feed_posts/post";
    static constexpr auto REPLY_ENDPOINT = "feed://feed_posts/reply";
    static constexpr auto LIKE_ENDPOINT = "feed://feed_posts/like";
    static constexpr auto FLAG_ENDPOINT = "feed://feed_posts/flag";
    static constexpr auto DELETE_ENDPOINT = "feed://feed_posts/delete";
    static constexpr auto SHOW_THREAD_ENDPOINT = "feed://feed_posts/show_thread";
    static constexpr auto THREADS_ENDPOINT = "feed://feed_posts/threads_for_profile";
    static constexpr auto UNVIEWED_COUNT_ENDPOINT = "feed://feed_posts/unviewed_count_for_profile";

    enum class CommentSortType { NEWEST = 0, OLDEST = 1, MOST_LIKED = 2 };
    enum class CommentFilterType { FOLLOWED_USERS = 0, ADMINS = 1 };

    static constexpr auto FEED_SOURCE = "source";
    static constexpr auto FEED_SOURCE_ID = "source_id";
    static constexpr auto FEED_STATUS = "status";
    static constexpr auto FEED_STATE_ENABLED = "enabled";
    static constexpr auto LIKERS_COUNT = "likers_count";
    static constexpr auto MY_POSTS_ONLY = "my_posts_only";
    static constexpr auto CREATED_AT = "created_at";
    static constexpr auto LAST_ACTIVITY_AT = "last_activity_at";
    static constexpr auto FOLLOWING = "following";
    static constexpr auto ADMINS = "admins";

    // The server's codes for a refused comment or feed.
    static constexpr int PROFILE_CANNOT_POST_EXCEPTION = 12002;
    static constexpr int NAUGHTY_COMMENT_EXCEPTION = 12012;
    static constexpr int CHARACTER_LIMIT_EXCEPTION = 12013;
    static constexpr int NO_FEED_FOUND_FOR_SOURCE_ID = 14005;
    static constexpr int UNKNOWN_FEED_EXCEPTION = 14000;
    static constexpr int FEED_NOT_FOUND_EXCEPTION = 10003;
    static constexpr int COOLDOWN_EXCEPTION = 14001;
    static constexpr int FEED_REPLY_ERROR = 14002;
    static constexpr int FEED_EDIT_ERROR = 14003;
    static constexpr int FEED_DELETE_ERROR = 14004;

    /// The enabled feeds of a source in this edition, oldest first.
    struct FindFeedOptionsRequestData : PagedRequest {
        RECORD(FindFeedOptionsRequestData, PagedRequest);

        FindFeedOptionsRequestData() = default;
        explicit FindFeedOptionsRequestData(const QString& source);
    };

    struct FindFeedRequestBase : PagedRequest {
        RECORD(FindFeedRequestBase, PagedRequest);

        /// Replaces the order and the two user filters, keeping any other sort.
        void SetCommentSortFilterInfo(CommentSortType sortType,
                                      const std::optional<QList<CommentFilterType>>& filterTypes);
    };

    /// A page of one feed, named by its definition or by its source.
    struct FindFeedRequest : FindFeedRequestBase {
        RECORD(FindFeedRequest, FindFeedRequestBase);
        FIELD(QString, FeedDefinitionId, "feed_definition_id", QString(""));
        FIELD(QString, SourceId, "source_id", QString(""));

        /// The definition that the latest page of this feed carried, shared with the pages copied from this
        /// request; never sent.
        std::shared_ptr<std::optional<FeedDefinitionData>> LoadedDefinition =
            std::make_shared<std::optional<FeedDefinitionData>>();

        FindFeedRequest() = default;
        FindFeedRequest(const QString& definitionId, bool myPostsOnly);
        FindFeedRequest(FeedType source, const QString& sourceId);
    };

    /// A root comment; the comment itself is set just before sending.
    struct FeedPostRequest : Request {
        RECORD(FeedPostRequest, Request);
        FIELD(QString, FeedDefinitionId, "feed_definition_id", QString(""));
        FIELD(QString, SourceId, "source_id", QString(""));
        FIELD(QString, Comment, "comment");

        FeedPostRequest() = default;
        explicit FeedPostRequest(const QString& definitionId);
        FeedPostRequest(FeedType source, const QString& sourceId);
    };

    struct FeedReplyRequest {
        RECORD(FeedReplyRequest);
        FIELD(QString, ParentId, "parent_id");
        FIELD(QString, Comment, "comment");
    };

    struct FeedLikeRequest {
        RECORD(FeedLikeRequest);
        FIELD(QString, PostId, "post_id");
        FIELD(bool, Liked, "like");
    };

    struct FeedFlagRequest {
        RECORD(FeedFlagRequest);
        FIELD(QString, PostId, "post_id");
        FIELD(bool, Flagged, "flag");
    };

    struct FeedDeleteRequest : Request {
        RECORD(FeedDeleteRequest, Request);
        FIELD(QString, PostId, "post_id");

        FeedDeleteRequest() = default;
        explicit FeedDeleteRequest(const QString& postId);
    };

    /// One thread: its root and replies, the oldest first.
    struct FeedShowThreadRequest : FindFeedRequestBase {
        RECORD(FeedShowThreadRequest, FindFeedRequestBase);
        FIELD(QString, PostId, "post_id");
        FIELD(bool, IncludeSource, "include_source");

        FeedShowThreadRequest() = default;
        FeedShowThreadRequest(const QString& postId, bool includeSource);
    };

    /// The threads the user takes part in, the most recently active first.
    struct FeedThreadsForProfileRequest : FindFeedRequestBase {
        RECORD(FeedThreadsForProfileRequest, FindFeedRequestBase);
        FIELD(bool, IncludeActivity, "include_activity");
        FIELD(bool, IncludeArticle, "include_article");
        FIELD(bool, IncludeJourney, "include_journey");

        FeedThreadsForProfileRequest() { AddAppFilter(); }
    };

    struct FindFeedOptionsResponseData {
        RECORD(FindFeedOptionsResponseData);
        FIELD(QList<FeedDefinitionData>, FeedDefinitions, "feed_definitions");
    };

    struct FindFeedResponse : Response<> {
        RECORD(FindFeedResponse, Response<>);
        FIELD(std::optional<FeedDefinitionData>, FeedDefinition, "feed_definition");
        FIELD(std::optional<Vexlin::Feed::FeedData>, FeedData, "feed");
    };

    struct FeedPostResponse {
        RECORD(FeedPostResponse);
        FIELD(QString, PostId, "post_id");
        FIELD(std::optional<FeedDefinitionData>, FeedDefinition, "feed_definition");
        FIELD(std::optional<Vexlin::Feed::FeedData>, FeedData, "feed");
    };

    struct FeedReplyResponse : Response<> {
        RECORD(FeedReplyResponse, Response<>);
    };

    struct FeedLikeResponse : Response<> {
        RECORD(FeedLikeResponse, Response<>);
    };

    struct FeedFlagResponse : Response<> {
        RECORD(FeedFlagResponse, Response<>);
    };

    struct FeedDeleteResponse : Response<> {
        RECORD(FeedDeleteResponse, Response<>);
        FIELD(QList<FeedPostData>, FeedPosts, "feed_posts");
        FIELD(std::optional<Profile::ProfileMap>, ProfileDataDictionary, "profiles");
    };

    struct SourceInfo {
        RECORD(SourceInfo);
        FIELD(QString, SourceId, "source_id");
    };

    struct FeedShowThreadResponse : Response<> {
        RECORD(FeedShowThreadResponse, Response<>);
        FIELD(QList<FeedPostData>, FeedPosts, "feed_posts");
        FIELD(std::optional<Profile::ProfileMap>, Profiles, "profiles");
        FIELD(std::optional<FeedService::SourceInfo>, SourceInfo, "source_info");
    };

    struct FeedThreadsForProfileResponse : Response<> {
        RECORD(FeedThreadsForProfileResponse, Response<>);
        FIELD(QList<FeedPostData>, FeedPosts, "feed_posts");
        FIELD(std::optional<Profile::ProfileMap>, Profiles, "profiles");
    };

    struct UnviewedCountForProfileResponse : Response<> {
        RECORD(UnviewedCountForProfileResponse, Response<>);
        FIELD(int, Count, "count");
    };

    /// "trading", "article", "contest" or "campaigns"; empty for any other value.
    static QString SourceTypeToString(FeedType source);

    /// True when the call failed, after telling the user (but for a source without a feed).
    bool CheckForFeedErrors(const ResponseInfoBase& result);
    /// True when the answer is one of the refused-comment codes, after showing its popup.
    static bool CheckForNorkaFeedErrors(const Response<>* response);

    Task<std::optional<FindFeedOptionsResponseData>> GetFeedOptionsAsync(FindFeedOptionsRequestData request,
                                                                         CancellationToken token);
    Task<std::optional<FindFeedResponse>> GetFeedAsync(FindFeedRequest request, CancellationToken token);
    Task<std::optional<FeedPostResponse>> PostCommentAsync(FeedPostRequest request);
    Task<std::optional<FeedReplyResponse>> ReplyToCommentAsync(FeedReplyRequest request);
    Task<std::optional<FeedLikeResponse>> LikePostAsync(QString postId, bool liked);
    /// Always flags: there is no taking it back.
    Task<> FlagPost(QString postId, FeedPostModelPtr feedPost, OwnedCallback<FeedPostModelPtr> cb,
                    OwnedCallback<std::optional<int>> onFail);
    /// `cb` receives the feed as the server holds it after the deletion.
    Task<> DeletePost(FeedDeleteRequest request, OwnedCallback<FeedModelPtr> cb,
                      OwnedCallback<std::optional<int>> onFail);
    Task<std::optional<FeedShowThreadResponse>> ShowThreadAsync(FeedShowThreadRequest request,
                                                                CancellationToken token);
    Task<std::optional<FeedThreadsForProfileResponse>>
    GetThreadsForProfileAsync(FeedThreadsForProfileRequest request, CancellationToken token);
    /// The number of the user's unread threads: the one known unless `forceRefresh`, none until a fetch
    /// succeeds; a failed fetch keeps it and shows nothing.
    Task<std::optional<int>> GetUnreadThreadCount(bool forceRefresh);

    /// The code of the last refusal examined; none after a success.
    std::optional<int> LastErrorNorkaCode() const { return lastErrorNorkaCode; }
    void SetLastErrorNorkaCode(std::optional<int> code) { lastErrorNorkaCode = code; }

private:
    std::optional<int> unreadCount;
    std::optional<int> lastErrorNorkaCode;
};

} // namespace Vexlin::Feed
