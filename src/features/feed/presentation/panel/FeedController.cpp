/*
 * Drives a feed panel: it binds a list to a page source, shows the matching message, filters
 * loaded posts by a search term, and handles comments, replies, flags, deletions and trades.
 * Initialize only prepares the binding unless posts are given; the first RequestFeed carries it
 * out, and later calls refresh. The list's events come back here and are either handled or passed
 * on through this panel's own events. Writing to the server runs under a full-screen loading guard
 * and, when it succeeds, ends in a refresh or a navigation. The view and the search bar are
 * optional, while the list is required.
 */
#include "features/feed/presentation/panel/FeedController.h"

#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "engine/controls/Button.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "features/feed/business/FeedManager.h"
#include "features/feed/presentation/threads/ThreadInitializationData.h"
#include "features/login/business/LoginNavigation.h"
#include "features/profile/business/ProfileManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/comments/CommentEntryPopup.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Feed {
namespace {

QString CurrentProfileId() {
    const auto profiles = Profile::ProfileManager::Instance();
    return profiles ? profiles->ProfileId() : QString();
}

QString UserNameOf(const FeedPostModelPtr& post) {
    if (!post || !post->ProfileData || !post->ProfileData->User) {
        return {};
    }
    return post->ProfileData->User->Username;
}

} // namespace

// The view.

void FeedView::Awake() {
    if (addPostButton) {
        addPostButton->Clicked.Add(this, [this] { AddPostButtonClicked.Raise(); });
    }
    TogglePostButtonVisibility(false);
    SetMessageType(MessageType::NoMessage);
}

// Turns everything off before turning one on, so two messages never show together. Without
// noCommentsObject the view shows no messages at all and current keeps its value.
void FeedView::SetMessageType(MessageType messageType) {
    if (!noCommentsObject) {
        return;
    }
    current = messageType;
    noCommentsObject.SetActive(false);
    noFeedObject.SetActive(false);
    errorObject.SetActive(false);
    switch (messageType) {
    case MessageType::NoMessage:
        break;
    case MessageType::NoCommentsFound:
        noCommentsObject.SetActive(true);
        break;
    case MessageType::NoSearchResultsFound:
        noFeedObject.SetActive(true);
        break;
    case MessageType::FailedToFind:
        // A view without an error object falls back to the no-comments one, so a failed load does
        // not leave the panel blank.
        if (errorObject) {
            errorObject.SetActive(true);
        } else {
            noCommentsObject.SetActive(true);
        }
        break;
    }
}

void FeedView::TogglePostButtonVisibility(bool isVisible) {
    if (addPostButton) {
        addPostButton->Object()->SetActive(isVisible);
    }
}

void FeedView::ToggleTradePostButtonInteractable(bool interactable) {
    addPostButton.SetInteractable(interactable);
}

Ref<PullRefreshPanel> FeedView::PullToRefresh() const {
    return pullRefreshPanel.GetRef();
}

void FeedView::TogglePullToRefreshPanel(bool shown) {
    if (pullRefreshPanel) {
        pullRefreshPanel->Object()->SetActive(shown);
    }
}

// The controller.

void FeedController::Awake() {
    if (searchBar) {
        searchBar->OnValueChanged.Add(this, &FeedController::UpdateSearchFilter);
    }
    if (feedView) {
        // The pull panel stays hidden until InitFeedList succeeds, because both refresh handlers
        // refuse to work on an unbound list.
        feedView->TogglePullToRefreshPanel(false);
        feedView->AddPostButtonClicked.Add(this, [this] { Comment(); });
        if (const Ref<PullRefreshPanel> pull = feedView->PullToRefresh()) {
            pull->OnRefresh.Add(this, &FeedController::RefreshBeginning);
            pull->OnRefreshEnding.Add(this, [this] { RefreshEnding(); });
        }
    }
    feedList->PostReply.Add(this, &FeedController::ReplyPost);
    feedList->ShowThread.Add(this, [this](const FeedPostModelPtr& post) { GoToThread(post, false); });
    feedList->BeginTrade.Add(this, &FeedController::BeginTrade);
    feedList->FlagPost.Add(this, &FeedController::FlagPost);
    feedList->PostLiked.Add(
        this, [this](const FeedPostModelPtr& post, bool liked) { PostLiked.Raise(post, liked); });
    feedList->NorkaCodeErrorOccured.Add(this, [this](int code) { NorkaCodeErrorOccured.Raise(code); });
    feedList->CommentsFound.Add(this, &FeedController::CommentsFound);
}

void FeedController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

void FeedController::Initialize(const InitData& data,
                                std::shared_ptr<FeedService::FindFeedRequestBase> request,
                                FeedList::FindFeedDelegate findFeedDelegate,
                                const std::optional<FeedList::Posts>& feedPosts,
                                SubmitCommentAsyncDelegate submitDelegate) {
    initData = data;
    submitCommentAsyncDelegate = std::move(submitDelegate);
    const FeedList::InitData listData = data;
    // Captures its data by value, because the binding may run long after this call, on the first
    // RequestFeed.
    initFeedListDelegate = {this, [this, listData, request, findFeedDelegate, feedPosts] {
                                feedList->Initialize(listData, request, findFeedDelegate, feedPosts);
                                return true;
                            }};
    // A panel bound to another source before shows the new one from its next load on.
    feedListInitialized = false;
    if (feedPosts) {
        InitFeedList();
    }
    TogglePostButtonVisibility(initData.ShowPostButton);
}

// Runs the prepared binding once per Initialize. A failure leaves the flag clear, so the next
// RequestFeed tries again.
bool FeedController::InitFeedList() {
    if (feedListInitialized) {
        return true;
    }
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
    const CancellationToken token = cancellationTokenSource.Token();
    if (!initFeedListDelegate().value_or(false) || token.IsCancelled()) {
        return false;
    }
    feedListInitialized = true;
    if (feedView) {
        feedView->TogglePullToRefreshPanel(true);
    }
    return true;
}

// The first call binds and ignores reset. After that, reset false lets the list refresh in place
// when EndingRefreshEnabled is set, while true binds it anew.
bool FeedController::RequestFeed(bool reset) {
    SetMessage(FeedView::MessageType::NoMessage);
    feedList->ShowLoading();
    if (!feedListInitialized) {
        return InitFeedList();
    }
    feedList->RefreshFeed(nullptr, reset);
    return true;
}

void FeedController::TogglePostButtonVisibility(bool isVisible) {
    if (feedView) {
        feedView->TogglePostButtonVisibility(isVisible);
    }
}

void FeedController::SetMessage(FeedView::MessageType type) {
    if (feedView) {
        feedView->SetMessageType(type);
    }
}

// Loads and the search.

void FeedController::RaiseLastErrorCode() {
    if (const std::optional<int> code = FeedService::Instance()->LastErrorNorkaCode()) {
        NorkaCodeErrorOccured.Raise(*code);
    }
}

// The count tells three cases apart: none is a failed load, zero is an empty feed or one emptied
// by filters, and more than zero clears the message.
void FeedController::CommentsFound(std::optional<int> count) {
    if (count) {
        SetMessage(*count > 0            ? FeedView::MessageType::NoMessage
                   : AreFiltersApplied() ? FeedView::MessageType::NoSearchResultsFound
                                         : FeedView::MessageType::NoCommentsFound);
    } else {
        SetMessage(FeedView::MessageType::FailedToFind);
        FailedToUpdateFeed.Raise();
        RaiseLastErrorCode();
    }
    // The flag merges several loads within one frame into a single new search: three page loads
    // cause one pass.
    if (!searchTerm.isEmpty() && !delayedCheckFilter) {
        delayedCheckFilter = true;
        DelayedCheckFilter();
    }
}

// Waiting for the end of the frame keeps the rebinding out of the list's own event. The term is
// read after the wait, so text typed meanwhile counts.
Task<> FeedController::DelayedCheckFilter() {
    co_await EndOfFrame();
    if (delayedCheckFilter) {
        delayedCheckFilter = false;
        UpdateSearchFilter(searchTerm);
    }
}

// Searches only the posts loaded so far, without asking the server. An empty term brings the whole
// cached list back; another term binds a list of the matches.
void FeedController::UpdateSearchFilter(const QString& term) {
    searchTerm = term;
    const std::optional<FeedList::Posts> cached = feedList->GetFeedPostList();
    if (term.isEmpty()) {
        SetMessage(cached && !cached->isEmpty() ? FeedView::MessageType::NoMessage
                   : AreFiltersApplied()        ? FeedView::MessageType::NoSearchResultsFound
                                                : FeedView::MessageType::NoCommentsFound);
        feedList->ReinitializeFeedListAfterSearch();
    } else {
        SetAllActive(disabledDueToSearch.Items(), true);
        disabledDueToSearch.Items().clear();
        FeedList::Posts matches;
        for (const FeedPostModelPtr& post : cached.value_or(FeedList::Posts())) {
            const QString name = UserNameOf(post);
            // Case is ignored and part of a word is enough: the term car finds the user name
            // RedCar as well as a comment saying Card.
            const bool byName = !name.isEmpty() && name.contains(term, Qt::CaseInsensitive);
            const QString& plain = post->PlainCommentText();
            if (byName || (!plain.isEmpty() && plain.contains(term, Qt::CaseInsensitive))) {
                matches.append(post);
            }
        }
        SetMessage(matches.isEmpty() ? FeedView::MessageType::NoSearchResultsFound
                                     : FeedView::MessageType::NoMessage);
        feedList->InitializeFilteredFeedList(matches);
    }
    feedList->SetTextToHighlight(term);
}

// Pulling at the start empties the view and reloads with reset, so shown posts are not refreshed
// in place. Clear also stops scrolling, which the list turns on again when it is bound.
void FeedController::RefreshBeginning() {
    if (!feedListInitialized) {
        EngineLog::Error("Not initialized");
        return;
    }
    feedList->Clear();
    if (RequestFeed(true)) {
        Refreshed.Raise();
    }
}

Task<> FeedController::RefreshEnding() {
    if (!feedListInitialized) {
        EngineLog::Error("Not initialized");
        co_return;
    }
    co_await feedList->RefreshFeedThreadEndingAsync();
    if (const Ref<PullRefreshPanel> pull = feedView ? feedView->PullToRefresh() : Ref<PullRefreshPanel>()) {
        pull->Reset();
    }
}

// Writing.

bool FeedController::CouldComment() {
    // The order matters: guests are stopped first, then users without a recorded warning about the
    // comment rules get the guidelines instead of the composer. That attempt ends there, as the
    // popup gets empty callbacks, and the user has to ask again.
    if (Login::LoginNavigationHandler::ShowGuestPopup("Feed.attempt_to_comment")) {
        return false;
    }
    const auto authorization = AuthorizationManager::Instance();
    if (authorization && authorization->HasWarnedCommentRules.Value()) {
        return true;
    }
    PopupManager::Instance()->InstantiateCommunityGuidelinesPopup(PopupCallback(), PopupCallback());
    return false;
}

DateTime FeedController::GetLastCommentTime() const {
    return initData.LastCommentTimePlayerPrefRecord ? initData.LastCommentTimePlayerPrefRecord->Value()
                                                    : DateTime::MinValue();
}

// Admins never wait. For others the cool-down is added to the last comment: 12:00:00 plus 30
// seconds gives 12:00:30. Without a record the last time is the minimum date, so the result is
// long past.
DateTime FeedController::GetNextAvailableCommentTime() const {
    const Profile::ProfileModelPtr own = Profile::ProfileManager::CurrentProfile();
    if (own && own->Admin()) {
        return DateTime::MinValue();
    }
    const std::optional<int> ownCooldown = initData.PostCooldown();
    // A cool-down of zero set by the feed still counts, since only a missing one falls back to the
    // manager's.
    const int cooldown = ownCooldown ? *ownCooldown : FeedManager::Instance()->GetCooldownTimerForFeed();
    return GetLastCommentTime().AddSeconds(cooldown);
}

// Saved at once, so the cool-down survives a restart.
void FeedController::RecordLastCommentTime() {
    if (initData.LastCommentTimePlayerPrefRecord) {
        initData.LastCommentTimePlayerPrefRecord->SetValue(Clock::UtcNow());
        PlayerPrefs::Save();
    }
}

// The trailing space lets typing go on after the name: user1 gives "@user1 ". No name gives no
// mention.
QString FeedController::Mention(const FeedPostModelPtr& post) {
    const QString name = UserNameOf(post);
    return name.isEmpty() ? QString() : QString("@%1 ").arg(name);
}

void FeedController::OpenEntry(const QString& startingText, OwnedCallback<QString> onSubmit) {
    PopupManager::Instance()->InstantiateCommentEntry(initData.ReplyPopupTitle, std::move(onSubmit),
                                                      PopupCallback(), startingText,
                                                      GetNextAvailableCommentTime(), true);
}

void FeedController::Comment() {
    if (initData.SubmitCommentAsReply) {
        ReplyInThread(nullptr);
    } else {
        Comment(nullptr);
    }
}

void FeedController::Comment(const FeedPostModelPtr& replyPost) {
    if (!submitCommentAsyncDelegate || !CouldComment()) {
        return;
    }
    OpenEntry(Mention(replyPost),
              {this, [this, replyPost](const QString& text) { SubmitCommentAsync(text, replyPost); }});
}

// Replies hang on the thread's root when the list has one: answering post 12 in the thread of 7
// sends parent 7, and only the mention names the author of 12. Without a root the post itself is
// the parent.
void FeedController::ReplyInThread(const FeedPostModelPtr& post) {
    if (!CouldComment()) {
        return;
    }
    const QString root = feedList->RootCommentId();
    const QString parent = !root.isEmpty() ? root : post ? post->PrimaryId() : QString();
    // The parent is fixed when the composer opens, so a list bound anew meanwhile does not change
    // where the reply goes.
    OpenEntry(Mention(post), {this, [this, post, parent](const QString& text) {
                                  ReplyInThreadThreadAsync(text, post, parent);
                              }});
}

// Two settings choose the path. With SubmitCommentAsReply the reply goes to the thread screen or
// straight into the composer. Without it, and without GoToThreadOnReply, the comment goes through
// the submit delegate.
void FeedController::ReplyPost(const FeedPostModelPtr& post) {
    if (initData.SubmitCommentAsReply) {
        if (initData.GoToThreadOnReply) {
            GoToThread(post, initData.ShowThreadTitle);
        } else {
            ReplyInThread(post);
        }
        return;
    }
    if (!initData.GoToThreadOnReply) {
        Comment(post);
        return;
    }
    const std::optional<int> replies = post ? post->ReplyCount() : std::nullopt;
    // Only a known count of zero skips the thread screen; an unknown count opens it, like a count
    // above zero.
    if (replies && *replies == 0) {
        ReplyInThread(post);
    } else {
        GoToThread(post, false);
    }
}

void FeedController::ClearSearchSilently() {
    if (!searchBar) {
        return;
    }
    searchBar->Clear(true);
    // The bar's Clear may not report the change, so the filter is reset here; if it did report,
    // searchTerm is already empty and the list is not rebound twice.
    if (!searchTerm.isEmpty()) {
        UpdateSearchFilter(QString());
    }
}

// The arguments are taken by value because they have to outlive the waits. The search is cleared
// first, so the refreshed list is not filtered.
Task<> FeedController::SubmitCommentAsync(QString comment, FeedPostModelPtr replyPost) {
    ClearSearchSilently();
    if (!submitCommentAsyncDelegate) {
        co_return;
    }
    bool accepted = false;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        std::optional<Task<bool>> submitted = submitCommentAsyncDelegate(comment, replyPost);
        // A delegate that returns no task counts as refused, just like a false answer.
        accepted = submitted && co_await std::move(*submitted);
    }
    if (accepted) {
        RecordLastCommentTime();
        RequestFeed(false);
    } else {
        RaiseLastErrorCode();
    }
}

Task<> FeedController::ReplyInThreadThreadAsync(QString comment, FeedPostModelPtr post,
                                                QString rootCommentId) {
    ClearSearchSilently();
    std::optional<FeedService::FeedReplyResponse> answer;
    {
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        FeedService::FeedReplyRequest request;
        request.Comment = comment;
        request.ParentId = rootCommentId;
        answer = co_await FeedManager::Instance()->ReplyToComment(request, comment);
    }
    RecordLastCommentTime();
    if (answer) {
        ThreadedReplySubmitted.Raise(comment, post);
        HandleThreadReply(post);
    }
}

void FeedController::HandleThreadReply(const FeedPostModelPtr& post) {
    if (initData.GoToThreadOnReply) {
        GoToThread(post, false);
    } else {
        RequestFeed(false);
    }
}

// Threads and trades.

void FeedController::GoToThread(const FeedPostModelPtr& post, bool showThreadTitle) {
    WentToThread.Raise(post);
    PlayerPrefRecord<DateTime>* record = initData.LastCommentTimePlayerPrefRecord;
    // A feed without its own record takes the one for the post's kind, article before campaign, so
    // that the thread screen is given the matching cool-down record. A post of neither kind is
    // logged and the screen opens without a record.
    if (!record && post) {
        if (!post->ArticleSourceId().isEmpty()) {
            record = FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType::Articles);
        } else if (!post->CampaignSourceId().isEmpty()) {
            record = FeedManager::GetLastCommentTimePlayerPrefsFor(FeedType::Campaigns);
        } else {
            EngineLog::Error("FeedController failed to get last comment time PlayerPref for this post due to "
                             "failed to get its type!");
        }
    }
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetThreadsScreen(
            std::make_shared<ThreadInitializationData>(post, showThreadTitle, record)));
}

void FeedController::BeginTrade(const FeedPostModelPtr& post) {
    if (Login::LoginNavigationHandler::ShowGuestPopup("Feed.trade_clicked") || !post) {
        return;
    }
    TradeBegun.Raise(post);
    Profile::ProfileModelPtr partner;
    if (post->ProfileData) {
        // Builds the partner from a copy of the post's profile data. Without that data the trade
        // still starts, with the post's profile id alone.
        partner = std::make_shared<Profile::ProfileModel>(
            std::make_shared<const Profile::ProfileData>(*post->ProfileData));
    }
    auto info = std::make_shared<Trade::ModifiableTradeInfo>(
        Trade::TradeSide(), Trade::TradeSide(), partner ? partner->Id() : post->ProfileId(),
        CurrentProfileId(), partner, Trade::TradeTargetType::Targeted, false, nullptr);
    Trade::TradeCommentData comment;
    comment.CreateTime = post->CreatedAt;
    comment.CommenterId = post->ProfileId();
    comment.Comment = post->CommentText();
    Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain,
        LayoutDefinitions::GetLocalUserTradeDetailScreen(
            std::make_shared<Trade::TradeDetailInitializationData>(std::make_shared<Trade::TradeModel>(info),
                                                                   false, comment, true)));
}

// Flags and deletions.

void FeedController::FlagPost(const FeedPostModelPtr& post) {
    if (!post) {
        return;
    }
    // Whose post it is decides both the words and the action.
    const bool own = post->ProfileId() == CurrentProfileId();
    PopupData popup;
    popup.title = I2Loc::Get(own ? "Social/Remove Comment?" : "Social/Flag Comment?");
    popup.message = I2Loc::Get(own ? "Social/Confirm Remove Comment" : "Common/Inappropriate Content");
    popup.confirmText = I2Loc::Get("Common/Ok");
    popup.cancelText = I2Loc::Get("Common/Cancel");
    // The choice made when the popup opened is captured, so the action fits the words the user
    // confirmed. PostFlagged goes out for a deletion as well.
    popup.confirmCallback = {this, [this, post, own] {
                                 OnFlagConfirm(post, own);
                                 PostFlagged.Raise(post);
                             }};
    PopupManager::Instance()->Instantiate(popup);
}

void FeedController::OnFlagConfirm(const FeedPostModelPtr& post, bool remove) {
    // The guard is a member because it must outlast this method; each of the three end handlers
    // releases it first, or the loading screen would stay up.
    flagLoading.emplace(LoadingManager::ShowFullScreenLoadingScreen());
    OwnedCallback<std::optional<int>> onFail{this, [this](std::optional<int> code) { OnFlagFailed(code); }};
    if (remove) {
        PostDeleted.Raise(post);
        FeedManager::Instance()->DeleteComment(
            post->PrimaryId(), post,
            {this, [this](const FeedModelPtr& model,
                          const FeedPostModelPtr& deleted) { OnDeleteComplete(model, deleted); }},
            onFail);
    } else {
        FeedService::Instance()->FlagPost(
            post->PrimaryId(), post,
            {this, [this](const FeedPostModelPtr& flagged) { OnFlagComplete(flagged); }}, onFail);
    }
}

void FeedController::OnFlagFailed(std::optional<int> code) {
    flagLoading.reset();
    if (code) {
        NorkaCodeErrorOccured.Raise(*code);
    }
}

// True for the root of a thread: it has no parent, and the settings are those of a panel that
// replies in place. After such a post is reported or deleted the callers go back instead of
// refreshing.
bool FeedController::LeavesThreadFor(const FeedPostModelPtr& post) const {
    return post && post->ParentId().isEmpty() && initData.SubmitCommentAsReply && !initData.GoToThreadOnReply;
}

void FeedController::OnFlagComplete(const FeedPostModelPtr& post) {
    flagLoading.reset();
    PopupManager::Instance()->Instantiate(I2Loc::Get("Social/Comment Reported"),
                                          I2Loc::Get("Common/Reporting Comment"), I2Loc::Get("Common/Ok"));
    if (LeavesThreadFor(post)) {
        Navigator::NavigateBack();
    } else {
        feedList->RefreshFeed(nullptr, true);
    }
}

// A missing model means the deletion failed. Otherwise the model brings its own posts, which the
// list binds directly instead of starting without any.
void FeedController::OnDeleteComplete(const FeedModelPtr& feedModel, const FeedPostModelPtr& post) {
    flagLoading.reset();
    if (!feedModel) {
        RaiseLastErrorCode();
        return;
    }
    PopupManager::Instance()->Instantiate(QString(), I2Loc::Get("Social/Comment Deleted"),
                                          I2Loc::Get("Common/Ok"));
    if (LeavesThreadFor(post)) {
        Navigator::NavigateBack();
    } else {
        feedList->RefreshFeed(feedModel, true);
    }
}

} // namespace Vexlin::Feed
