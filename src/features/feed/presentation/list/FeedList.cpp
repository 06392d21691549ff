/*
 * Shows a feed's posts in recycled cells and keeps their actions, search marks and reloads in step
 * with one paged binding. Initialize stores the page source and request and must come first; the
 * refresh and search methods reuse them to rebind the same scroll view. Page requests pass through
 * FindFeed with the current cancellation token, and results come back through OnDataUpdated.
 * cachedPagedData keeps the server's posts while a filtered list is on screen, which is how a
 * search can be undone. postControllers maps each shown index to its controller, so marks and view
 * states reach the shown cells.
 */
#include "features/feed/presentation/list/FeedList.h"

#include "core/localization/I2Loc.h"
#include "engine/tasks/Tasks.h"
#include "features/feed/presentation/FeedPorts.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroll/RecycleScrollView.h"

#include <algorithm>

namespace Vexlin::Feed {

void FeedList::OnDestroy() {
    cancellationTokenSource.Cancel();
}

// Drops the old cells and binding before making new ones, so a later call can switch the list to
// another source. The first of feedPosts becomes the root comment, which stays empty when no posts
// or an empty list come in.
void FeedList::Initialize(const InitData& data, Request pageRequest, FindFeedDelegate source,
                          const std::optional<Posts>& feedPosts) {
    initData = data;
    findFeedDelegate = std::move(source);
    request = std::move(pageRequest);
    rootComment = feedPosts && !feedPosts->isEmpty() ? feedPosts->first() : nullptr;
    // Cells of the former binding may still exist, so their handlers are taken off before the map
    // forgets them; otherwise they would keep relaying actions.
    for (const Ref<PostController>& controller : std::as_const(postControllers)) {
        if (controller) {
            Unsubscribe(*controller);
        }
    }
    postControllers.clear();
    pagedRecycleScroll = std::make_unique<Binding>();
    pagedRecycleScroll->CellAdded.Add(this, &FeedList::OnCellAdded);
    pagedRecycleScroll->CellRemoved.Add(this, &FeedList::OnCellRemoved);
    pagedRecycleScroll->DataUpdated.Add(this, &FeedList::OnDataUpdated);
    scrollView->Clear(true);
    if (feedPosts) {
        pagedRecycleScroll->Initialize(Source(), request, scrollView.GetRef(), *feedPosts);
    } else {
        pagedRecycleScroll->Initialize(Source(), request, scrollView.GetRef());
    }
    cachedPagedData = pagedRecycleScroll->GetPagedData();
    InitScrollView();
}

FeedList::Binding::DataSource FeedList::Source() {
    return {this, &FeedList::FindFeed};
}

Task<std::optional<FeedList::Posts>> FeedList::FindFeed(Request page) {
    std::optional<Task<std::optional<Posts>>> found =
        findFeedDelegate(std::move(page), cancellationTokenSource.Token());
    if (!found) {
        co_return std::nullopt;
    }
    co_return co_await std::move(*found);
}

// A cancelled source stays cancelled, so a fresh one must replace it or every later load would
// start out cancelled.
void FeedList::RegenerateCancellationToken() {
    cancellationTokenSource.Cancel();
    cancellationTokenSource = CancellationSource();
}

// Ends the loads that hold the former token and turns scrolling back on, which Clear and
// TryRefresh switch off.
void FeedList::InitScrollView() {
    RegenerateCancellationToken();
    scrollView->ScrollEnabled = true;
    scrollView->Init(false, false, true);
}

void FeedList::Clear() {
    scrollView->HideLoading();
    scrollView->Clear(true);
    scrollView->ScrollEnabled = false;
}

void FeedList::ShowLoading() {
    scrollView->ShowLoading();
}

void FeedList::HideLoading() {
    scrollView->HideLoading();
}

void FeedList::BindOnDemand() {
    if (pagedRecycleScroll) {
        pagedRecycleScroll->Initialize(Source(), request, scrollView.GetRef());
    }
}

void FeedList::RefreshFeed(FeedModelPtr feedModel, bool reset) {
    RefreshFeedAsync(std::move(feedModel), reset);
}

// There are three ways to renew the list: posts handed over in feedModel are bound directly; a
// reset, or a list without EndingRefreshEnabled, is bound anew; otherwise the shown cells are
// refreshed in place. Without a binding nothing happens.
Task<> FeedList::RefreshFeedAsync(FeedModelPtr feedModel, bool reset) {
    if (!pagedRecycleScroll) {
        co_return;
    }
    if (feedModel) {
        pagedRecycleScroll->Initialize(Source(), request, scrollView.GetRef(), feedModel->FeedPosts);
    } else if (reset || !initData.EndingRefreshEnabled) {
        BindOnDemand();
    } else {
        // None means a newer load has taken over and true means the work is done, so both stop
        // here; only false, nothing to refresh in place, falls back to a new binding.
        const std::optional<bool> refreshed = co_await TryRefresh();
        if (!refreshed || *refreshed) {
            co_return;
        }
        BindOnDemand();
    }
    InitScrollView();
    cachedPagedData = pagedRecycleScroll->GetPagedData();
}

Task<std::optional<bool>> FeedList::TryRefresh() {
    // The shown cells change while the pages come; work on the indices as they are now.
    const QList<int> shown = postControllers.keys();
    if (!cachedPagedData || shown.isEmpty()) {
        co_return false;
    }
    const std::shared_ptr<PagedCache> cache = cachedPagedData;
    scrollView->ScrollEnabled = false;
    RegenerateCancellationToken();
    const CancellationToken token = cancellationTokenSource.Token();
    cache->ResetActualPages();
    const auto [lowest, highest] = std::minmax_element(shown.cbegin(), shown.cend());
    // The range runs past the last shown cell: with cells 4 to 9 shown, the bounds passed are 4
    // and 19.
    co_await cache->RefreshData(Lists::IndexRange(*lowest, *highest + 10), token);
    // The token is checked after each wait, since a newer load may have started meanwhile and this
    // one must then leave the view alone.
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    scrollView->HideLoading();
    for (const int index : shown) {
        co_await cache->GetData(index, token);
        if (token.IsCancelled()) {
            co_return std::nullopt;
        }
    }
    if (*lowest != 0) {
        scrollView->Refresh();
    } else {
        scrollView->Init(false, false, true);
    }
    scrollView->ScrollEnabled = true;
    co_return true;
}

// The movement type doubles as a lock: it is Unrestricted while the refresh runs, so a second pull
// meanwhile returns at once.
Task<> FeedList::RefreshFeedThreadEndingAsync() {
    if (!initData.EndingRefreshEnabled || scrollView->MovementType() != ScrollRect::Movement::Elastic) {
        co_return;
    }
    scrollView->StopMovement();
    scrollView->SetMovementType(ScrollRect::Movement::Unrestricted);
    ShowLoading();
    co_await RefreshFeedAsync(nullptr, false);
    scrollView->SetInertia(false);
    scrollView->SetMovementType(ScrollRect::Movement::Elastic);
    co_await EndOfFrame();
    scrollView->StopMovement();
    scrollView->SetInertia(true);
}

// Shows the given posts only. cachedPagedData is left alone, so GetFeedPostList still returns the
// whole set for the next search term.
void FeedList::InitializeFilteredFeedList(const Posts& feedPosts) {
    scrollView->Clear(true);
    if (pagedRecycleScroll) {
        pagedRecycleScroll->Initialize(feedPosts, scrollView.GetRef());
    }
    InitScrollView();
}

void FeedList::ReinitializeFeedListAfterSearch() {
    scrollView->Clear(true);
    if (pagedRecycleScroll && cachedPagedData) {
        // The cast is unchecked and relies on the cache having come from a binding of these same
        // types.
        pagedRecycleScroll->Initialize(
            std::static_pointer_cast<Lists::PagedListData<IPagedRequest, FeedPostModelPtr>>(cachedPagedData),
            scrollView.GetRef());
    }
    InitScrollView();
}

std::optional<FeedList::Posts> FeedList::GetFeedPostList() const {
    if (!cachedPagedData) {
        return std::nullopt;
    }
    return cachedPagedData->GetAllData();
}

// The text is stored too, because cells added later take it in OnCellAdded.
void FeedList::SetTextToHighlight(const QString& text) {
    textToHighlight = text;
    for (const Ref<PostController>& controller : std::as_const(postControllers)) {
        if (controller) {
            controller->SetTextToHighlight(text);
        }
    }
}

void FeedList::RefreshPostRooster(const FeedPostModelPtr& postModel) {
    if (!postModel) {
        return;
    }
    for (const Ref<PostController>& controller : std::as_const(postControllers)) {
        if (controller && controller->PostPrimaryId() == postModel->PrimaryId()) {
            controller->ToggleRooster(!postModel->HasBeenViewed());
            return;
        }
    }
}

void FeedList::OnCellAdded(const Ref<PostView>& cell, const FeedPostModelPtr& post, int index) {
    if (!post || !post->ProfileData || !cell) {
        return;
    }
    const Ref<PostController> controller = cell->GetComponent<PostController>();
    if (!controller) {
        return;
    }
    // A recycled index can still name another controller, which must stop relaying before it is
    // replaced.
    if (const Ref<PostController> previous = postControllers.value(index);
        previous && previous != controller) {
        Unsubscribe(*previous);
    }
    postControllers.insert(index, controller);
    // The same cell can be added more than once as it is recycled; removing its handlers first
    // keeps one action from being relayed twice.
    Unsubscribe(*controller);
    Subscribe(*controller);
    controller->Initialize(post, initData);
    controller->SetTextToHighlight(textToHighlight);
}

void FeedList::OnCellRemoved(const Ref<PostView>& cell, int index) {
    const Ref<PostController> controller =
        cell ? cell->GetComponent<PostController>() : Ref<PostController>();
    if (!controller) {
        return;
    }
    // The index may already belong to a newer cell, whose entry has to stay.
    if (postControllers.value(index) == controller) {
        postControllers.remove(index);
    }
    Unsubscribe(*controller);
    controller->Cleanup();
}

void FeedList::Subscribe(PostController& controller) {
    controller.FlagPost.Add(this, [this](const FeedPostModelPtr& post) { FlagPost.Raise(post); });
    controller.PostReply.Add(this, [this](const FeedPostModelPtr& post) { PostReply.Raise(post); });
    controller.ShowThread.Add(this, [this](const FeedPostModelPtr& post) { ShowThread.Raise(post); });
    controller.BeginTrade.Add(this, [this](const FeedPostModelPtr& post) { BeginTrade.Raise(post); });
    controller.PostLiked.Add(
        this, [this](const FeedPostModelPtr& post, bool liked) { PostLiked.Raise(post, liked); });
    controller.NorkaCodeErrorOccured.Add(this, [this](int code) { NorkaCodeErrorOccured.Raise(code); });
    controller.LoadArticleClicked.Add(this, &FeedList::HandleLoadFeedSourceClicked);
}

void FeedList::Unsubscribe(PostController& controller) {
    controller.FlagPost.RemoveAll(this);
    controller.PostReply.RemoveAll(this);
    controller.ShowThread.RemoveAll(this);
    controller.BeginTrade.RemoveAll(this);
    controller.PostLiked.RemoveAll(this);
    controller.NorkaCodeErrorOccured.RemoveAll(this);
    controller.LoadArticleClicked.RemoveAll(this);
}

void FeedList::OnDataUpdated(bool success) {
    scrollView->Object()->SetActive(true);
    if (!pagedRecycleScroll) {
        return;
    }
    CommentsFound.Raise(success ? std::optional<int>(pagedRecycleScroll->GetCurrentDataCount())
                                : std::nullopt);
}

// Checks the campaign first, so a post with both sources opens its campaign; an expired one gives
// a popup instead.
Task<> FeedList::HandleLoadFeedSourceClicked(FeedPostModelPtr post) {
    if (!post) {
        co_return;
    }
    if (!post->CampaignSourceId().isEmpty()) {
        if (post->JourneyStatus == CampaignStatus::Expired) {
            PopupManager::Instance()->Instantiate(I2Loc::Get("Campaigns/EVENT_NOT_ACTIVE"));
        } else if (FeedPorts::OpenCampaignJourney) {
            FeedPorts::OpenCampaignJourney(post->JourneySourceID());
        }
        co_return;
    }
    if (post->ArticleSourceId().isEmpty() || !FeedPorts::FetchArticle || !FeedPorts::OpenArticle) {
        co_return;
    }
    std::optional<FeedArticle> article;
    {
        // The inner scope ends the loading screen before the article or the error popup opens.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        article = co_await FeedPorts::FetchArticle(post->ArticleSourceId(), CancellationToken());
    }
    if (article) {
        FeedPorts::OpenArticle(*article);
    } else {
        PopupManager::Instance()->DisplayServerErrorPopup();
    }
}

} // namespace Vexlin::Feed
