#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "features/feed/data/FeedService.h"

namespace Vexlin::Feed {

/// The feed screens' way to the server: it loads pages and keeps the definition each feed last loaded, finds
/// the trade feed, posts, replies and deletes, keeps the root of the thread on screen, and holds the stored
/// time of the user's last comment in each kind of feed, from which the screens count the cool-down.
class FeedManager : public StartupSingleton<FeedManager>, public IStartupSystemAsync {
public:
    static constexpr auto TRADE_FEED_SOURCE_NAME = "trading";

    using PostModels = QList<FeedPostModelPtr>;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// The definition of the page most recently loaded by any screen; none after a failed load.
    QString CurrentDefinitionId() const;
    std::optional<FeedDefinitionModel> CurrentDefinition() const;

    /// One page of a feed, of a thread (which begins with the root post) or of the user's threads; none when
    /// cancelled, or when a feed page failed. A thread page or the user's threads keep only posts whose
    /// author came with them.
    Task<std::optional<PostModels>> FindFeed(std::shared_ptr<FeedService::FindFeedRequestBase> request,
                                             CancellationToken token);
    /// The definition that the last page of a feed request carried: a screen keeps it to post to the feed it
    /// shows rather than to the one another screen loaded last.
    static std::optional<FeedDefinitionModel> DefinitionOf(const FeedService::FindFeedRequest& request);

    void SetRootComment(FeedPostModelPtr post) { rootComment = std::move(post); }
    const FeedPostModelPtr& RootComment() const { return rootComment; }

    /// The edition's oldest enabled trade feed, asked for each time.
    Task<std::optional<FeedDefinitionModel>> GetTradeFeedDefinition(CancellationToken token);
    /// Its id, kept after the first success.
    Task<QString> GetTradeFeedDefinitionId(CancellationToken token);

    /// The feed after the comment, or none (the user has been told why).
    Task<FeedModelPtr> SubmitCommentAsync(FeedService::FeedPostRequest request, QString comment);
    Task<std::optional<FeedService::FeedReplyResponse>> ReplyToComment(FeedService::FeedReplyRequest request,
                                                                       QString comment);
    /// `cb` receives the feed the server returns and the deleted post.
    void DeleteComment(const QString& postId, const FeedPostModelPtr& feedPostModel,
                       OwnedCallback<FeedModelPtr, FeedPostModelPtr> cb,
                       OwnedCallback<std::optional<int>> onFail);

    /// Seconds between two posts in the feed last loaded, or the configured wait.
    int GetCooldownTimerForFeed() const;
    /// The cool-down of a given feed definition, or the configured wait without one.
    static int CooldownOf(const std::optional<FeedDefinitionModel>& definition);
    /// The stored time of the user's last comment in that kind of feed; the same record on every call.
    static PlayerPrefRecord<DateTime>* GetLastCommentTimePlayerPrefsFor(FeedType feedType);

private:
    Task<> Delete(FeedService::FeedDeleteRequest request, FeedPostModelPtr post,
                  OwnedCallback<FeedModelPtr, FeedPostModelPtr> cb, OwnedCallback<std::optional<int>> onFail);

    FeedModelPtr currentFeedDefinition;
    QString tradeFeedDefinitionId;
    FeedPostModelPtr rootComment;
};

} // namespace Vexlin::Feed
