#pragma once

#include "engine/text/DateTime.h"
#include "features/feed/data/FeedRecords.h"

#include <memory>

namespace Vexlin::Feed {

/// One feed's definition, read-only.
class FeedDefinitionModel {
public:
    explicit FeedDefinitionModel(FeedDefinitionData data) : feedDefinitionData(std::move(data)) {}

    const QString& DefinitionId() const { return feedDefinitionData.DefinitionId; }
    const QString& Source() const { return feedDefinitionData.Source; }
    const QString& SourceId() const { return feedDefinitionData.SourceID; }
    int RootPostCount() const { return feedDefinitionData.RootPostCount; }
    int CharMax() const { return feedDefinitionData.CharMax; }
    int PostCooldownTime() const { return feedDefinitionData.PostCooldownTime; }

    FeedDefinitionData feedDefinitionData;
};

/// One post with its author, as the lists show it. Replies stay inside the record.
class FeedPostModel {
public:
    FeedPostModel(Vexlin::Feed::FeedPostData feedPostData, std::optional<Profile::ProfileData> profileData);

    const QString& PrimaryId() const { return FeedPostData.PrimaryId; }
    /// As sent, tags and all; draw PlainCommentText or escape it.
    const QString& CommentText() const { return FeedPostData.CommentText; }
    const QString& ProfileId() const { return FeedPostData.ProfileId; }
    const QStringList& LikedUserIds() const { return FeedPostData.LikedUserIds; }
    const QString& FeedDefinitionId() const { return FeedPostData.FeedDefinitionId; }
    const QString& ParentId() const { return FeedPostData.ParentId; }
    std::optional<int> ReplyCount() const { return FeedPostData.ReplyCount; }
    int LikesCount() const { return static_cast<int>(FeedPostData.LikedUserIds.size()); }

    /// The comment without its tags, worked out once.
    const QString& PlainCommentText() const;
    DateTime LastActivityAt() const;
    DateTime LastViewedAt() const;
    /// A post without activity counts as viewed.
    bool HasBeenViewed() const { return LastViewedAt() >= LastActivityAt(); }
    /// Read from now on, whatever the activity says, for the life of this model.
    void MarkAsViewed() { lastViewedAt = DateTime::MaxValue(); }
    /// Written by the signed-in user.
    bool IsUserPost() const;

    QString ArticleTitle() const;
    QString ArticleSourceId() const;
    QString CampaignTitle() const;
    QString CampaignSourceId() const;
    QString JourneySourceID() const;

    Vexlin::Feed::FeedPostData FeedPostData;
    std::optional<Profile::ProfileData> ProfileData;
    /// The minimum when the server gave no time.
    DateTime CreatedAt;
    bool ShowReplyCount = false;
    CampaignStatus JourneyStatus = CampaignStatus::ComingSoon;

private:
    mutable std::optional<QString> plainCommentText;
    mutable DateTime lastActivityAt;
    mutable DateTime lastViewedAt;
};

using FeedPostModelPtr = std::shared_ptr<FeedPostModel>;

/// One loaded page: its posts in the server's order, and the feed's definition when the answer had one.
class FeedModel {
public:
    FeedModel(const std::optional<FeedData>& data, const std::optional<FeedDefinitionData>& definitionData);

    QList<FeedPostModelPtr> FeedPosts;
    std::optional<Vexlin::Feed::FeedDefinitionModel> FeedDefinitionModel;
};

using FeedModelPtr = std::shared_ptr<FeedModel>;

/// The post's model, its author looked up in `profiles` (whose record then carries the author's id).
FeedPostModelPtr MakePostModel(const FeedPostData& post, const std::optional<Profile::ProfileMap>& profiles);

} // namespace Vexlin::Feed
