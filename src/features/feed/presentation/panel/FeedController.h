#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "engine/events/OwnedCallback.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"
#include "features/feed/data/FeedService.h"
#include "features/feed/presentation/list/FeedList.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin {
class Button;
class PullRefreshPanel;
class Searchbar;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Feed {

/// A feed panel's presentation: the add-post button, pull to refresh and the three messages of an empty,
/// unmatched or failed list.
class FeedView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class MessageType { NoMessage = 0, NoCommentsFound = 1, NoSearchResultsFound = 2, FailedToFind = 3 };

    using Component::Component;

    Event<> AddPostButtonClicked;

    void SetMessageType(MessageType messageType);
    void TogglePostButtonVisibility(bool isVisible);
    void ToggleTradePostButtonInteractable(bool interactable);
    void TogglePullToRefreshPanel(bool shown);
    Ref<PullRefreshPanel> PullToRefresh() const;
    MessageType CurrentMessage() const { return current; }

protected:
    void Awake() override;

private:
    AUTHORED_REF(Button, addPostButton);
    AUTHORED_REF(PullRefreshPanel, pullRefreshPanel);
    /// Without it the view shows no message at all.
    AUTHORED_REF(SceneObject, noCommentsObject);
    AUTHORED_REF(SceneObject, noFeedObject);
    AUTHORED_REF(SceneObject, errorObject);

    MessageType current = MessageType::NoMessage;
};

/// The logic of one feed panel, whatever its posts' source: it loads and reloads the list, shows the empty,
/// unmatched and failed states, filters the loaded posts by a search without a request, lets the user write
/// comments and replies (guest gate, guidelines, cool-down), likes, flags or deletes after a confirmation,
/// opens threads and starts trades. Its owner hears of every action through its events.
class FeedController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct InitData : FeedList::InitData {
        bool GoToThreadOnReply = false;
        bool SubmitCommentAsReply = false;
        bool ShowThreadTitle = false;
        bool ShowPostButton = false;
        QString ReplyPopupTitle;
        PlayerPrefRecord<DateTime>* LastCommentTimePlayerPrefRecord = nullptr;
        /// The seconds between two posts in this feed; without it, those of the feed any screen loaded last.
        OwnedCallback<int()> PostCooldown;
    };

    /// Posts the comment as a new one of the feed, `post` being the post it answers; true when accepted. It
    /// ends with the screen that owns the feed.
    using SubmitCommentAsyncDelegate = OwnedCallback<Task<bool>(QString comment, FeedPostModelPtr post)>;

    using Component::Component;

    Event<> FailedToUpdateFeed;
    Event<int> NorkaCodeErrorOccured;
    Event<FeedPostModelPtr> TradeBegun;
    Event<FeedPostModelPtr> WentToThread;
    Event<FeedPostModelPtr, bool> PostLiked;
    Event<FeedPostModelPtr> PostFlagged;
    Event<FeedPostModelPtr> PostDeleted;
    Event<QString, FeedPostModelPtr> ThreadedReplySubmitted;
    Event<> Refreshed;

    /// Takes the owner's settings and source; a panel bound before is bound again to the new source.
    void Initialize(const InitData& initData, std::shared_ptr<FeedService::FindFeedRequestBase> request,
                    FeedList::FindFeedDelegate findFeedDelegate,
                    const std::optional<FeedList::Posts>& feedPosts,
                    SubmitCommentAsyncDelegate submitCommentAsyncDelegate);
    bool RequestFeed(bool reset);
    void TogglePostButtonVisibility(bool isVisible);
    bool AreFiltersApplied() const { return filtersApplied; }
    void SetAreFiltersApplied(bool applied) { filtersApplied = applied; }
    void RecordLastCommentTime();
    DateTime GetLastCommentTime() const;
    DateTime GetNextAvailableCommentTime() const;

    Ref<FeedList> List() const { return feedList.GetRef(); }
    const InitData& Settings() const { return initData; }

    void UpdateSearchFilter(const QString& term);
    void FlagPost(const FeedPostModelPtr& post);
    void ReplyPost(const FeedPostModelPtr& post);
    void Comment();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool InitFeedList();
    bool CouldComment();
    void Comment(const FeedPostModelPtr& replyPost);
    void ReplyInThread(const FeedPostModelPtr& post);
    void OpenEntry(const QString& startingText, OwnedCallback<QString> onSubmit);
    static QString Mention(const FeedPostModelPtr& post);
    Task<> SubmitCommentAsync(QString comment, FeedPostModelPtr replyPost);
    Task<> ReplyInThreadThreadAsync(QString comment, FeedPostModelPtr post, QString rootCommentId);
    void HandleThreadReply(const FeedPostModelPtr& post);
    void ClearSearchSilently();
    void GoToThread(const FeedPostModelPtr& post, bool showThreadTitle);
    void BeginTrade(const FeedPostModelPtr& post);
    void OnFlagConfirm(const FeedPostModelPtr& post, bool remove);
    void OnFlagComplete(const FeedPostModelPtr& post);
    void OnDeleteComplete(const FeedModelPtr& feedModel, const FeedPostModelPtr& post);
    void OnFlagFailed(std::optional<int> code);
    bool LeavesThreadFor(const FeedPostModelPtr& post) const;
    void CommentsFound(std::optional<int> count);
    void RaiseLastErrorCode();
    Task<> DelayedCheckFilter();
    void RefreshBeginning();
    Task<> RefreshEnding();
    void SetMessage(FeedView::MessageType type);

    AUTHORED_REQUIRED(FeedList, feedList);
    /// Without a view the panel loads and writes all the same, with no messages, button or pull to refresh.
    AUTHORED_REF(FeedView, feedView);
    AUTHORED_REF(Searchbar, searchBar);
    AUTHORED_LIST(SceneObject, disabledDueToSearch);

    QString searchTerm;
    bool delayedCheckFilter = false;
    bool feedListInitialized = false;
    bool filtersApplied = false;
    CancellationSource cancellationTokenSource;
    InitData initData;
    OwnedCallback<bool()> initFeedListDelegate;
    SubmitCommentAsyncDelegate submitCommentAsyncDelegate;
    std::optional<LoadingGuard> flagLoading;
};

} // namespace Vexlin::Feed
