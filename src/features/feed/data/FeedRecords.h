#pragma once

#include "features/profile/data/ProfileData.h"

/// The server's records of the comment feeds: which feeds a source has, their posts and threads.
namespace Vexlin::Feed {

/// What a feed hangs from; each has a source name of its own (FeedService::SourceTypeToString).
enum class FeedType { Trade = 0, Articles = 1, Contests = 2, Campaigns = 3 };

/// Where a campaign stands, as a journey reference names it.
enum class CampaignStatus { ComingSoon = 0, Expired = 1, Live = 2, Completed = 3 };

/// The wire texts of the campaign states; an unknown text has no state.
std::optional<CampaignStatus> CampaignStatusOf(const QString& text);

/// One feed: its source and its limits.
struct FeedDefinitionData {
    RECORD(FeedDefinitionData);
    FIELD(QString, DefinitionId, "id", QString(""));
    /// The source name, such as "trading".
    FIELD(QString, Source, "source", QString(""));
    /// The article, contest or journey the feed belongs to.
    FIELD(QString, SourceID, "source_id", QString(""));
    /// "enabled" for live feeds.
    FIELD(QString, Status, "status", QString(""));
    FIELD(int, RootPostCount, "root_post_count");
    FIELD(int, ReplyPostCount, "reply_post_count");
    /// The longest comment the server takes.
    FIELD(int, CharMax, "char_max");
    /// Seconds a user waits between two posts.
    FIELD(int, PostCooldownTime, "cooldown_sec");
};

/// A thread as the signed-in user has seen it.
struct ActivityData {
    RECORD(ActivityData);
    /// When the thread last changed.
    FIELD(QString, LastActivityAt, "last_activity_at");
    /// When the user last opened it.
    FIELD(QString, LastViewedAt, "last_viewed_at");
};

/// The article a post was written under.
struct BaseArticleData {
    RECORD(BaseArticleData);
    FIELD(QString, Id, "id");
    FIELD(QString, Title, "title");
};

/// The campaign journey a post was written under.
struct JourneyFeedDTO {
    RECORD(JourneyFeedDTO);
    FIELD(QString, JourneyDefinitionId, "journey_id");
    FIELD(QString, CampaignID, "campaign_id");
    FIELD(QString, Title, "title");
    /// A CampaignStatus wire text.
    FIELD(QString, Status, "status");
};

/// One post; its replies nest inside it.
struct FeedPostData {
    RECORD(FeedPostData);
    FIELD(QString, PrimaryId, "id", QString(""));
    FIELD(QString, FeedDefinitionId, "feed_definition_id", QString(""));
    /// The author.
    FIELD(QString, ProfileId, "profile_id", QString(""));
    /// As the author wrote it: never markup of ours.
    FIELD(QString, CommentText, "comment", QString(""));
    /// Empty for a root post.
    FIELD(QString, ParentId, "parent_id", QString(""));
    FIELD(QList<FeedPostData>, FeedPosts, "feed_posts");
    FIELD(QStringList, LikedUserIds, "likers");
    FIELD(QString, CreatedAt, "created_at");
    FIELD(int, ReplyCount, "reply_count");
    FIELD(std::optional<ActivityData>, Activity, "activity");
    FIELD(std::optional<BaseArticleData>, Article, "article");
    FIELD(std::optional<JourneyFeedDTO>, Journey, "journey");
};

/// A page of posts with their authors.
struct FeedData {
    RECORD(FeedData);
    FIELD(QList<FeedPostData>, FeedPosts, "feed_posts");
    FIELD(std::optional<Profile::ProfileMap>, ProfileDataDictionary, "profiles");
};

} // namespace Vexlin::Feed
