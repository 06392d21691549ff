/*
 * Relays between the pooled post cells and whoever listens to the list. A cell is wired up in
 * `OnViewAdded`, given its post or a loading look in `OnViewDataUpdated`, and unwired in
 * `OnViewRemoved`, so a subscription added in the first needs its removal in the last. `Show`
 * stores the count that limits how many cells may be added, then lets the base build the list.
 * Calls meant for the filter bar pass straight through when there is one.
 */
#include "features/feed/presentation/timeline/CollectorTimelinePostsView.h"

#include "engine/controls/Button.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::Feed {

void CollectorTimelinePostsView::Awake() {
    RecycleScrollViewBase::Awake();
    // Each may be left out of the screen: the list says which, and goes without it.
    if (addPostButton) {
        addPostButton->Clicked.Add(this, [this] { AddPostClicked.Raise(); });
    }
    if (followUsersButton) {
        followUsersButton->Clicked.Add(this, [this] { FollowUsersClicked.Raise(); });
    }
    if (sortFilterView) {
        sortFilterView->SortFilterEvent.Add(this, [this] { SortFilterEvent.Raise(); });
        sortFilterView->SearchEvent.Add(this, [this](const QString& text) { SearchEvent.Raise(text); });
    }
}

// Empty both when there is no scroll view and when the scroll view reports nothing visible, so
// callers can't tell these two apart.
std::optional<Lists::IndexRange> CollectorTimelinePostsView::VisibleItemIndices() const {
    const Ref<RecycleScrollView> view = GetScrollView();
    const std::optional<ItemIndexRange> visible = view ? view->VisibleItemIndices() : std::nullopt;
    if (!visible) {
        return std::nullopt;
    }
    return Lists::IndexRange(visible->First, visible->Last);
}

void CollectorTimelinePostsView::Show(CollectorTimelineViewMode viewMode, int count,
                                      const QString& cacheTag) {
    // The fields are set before the base call because `CanAddCell` compares against `totalCount`.
    // With the initial 0 still in place, index 0 would already be refused; with 30, indices 0 to
    // 29 pass.
    mode = viewMode;
    totalCount = count;
    collectiblesCacheTag = cacheTag;
    PooledScrollViewCore::Show(count);
}

void CollectorTimelinePostsView::ResetLastScrollPosition() {
    if (const Ref<RecycleScrollView> view = GetScrollView()) {
        view->SetNormalizedPosition(Vector2(1, 1));
    }
}

void CollectorTimelinePostsView::SetIsFiltered(bool search, bool filtered, int count) {
    if (sortFilterView) {
        sortFilterView->SetIsFiltered(search, filtered, count);
    }
}

void CollectorTimelinePostsView::SetFilterName(const QString& filterName) {
    if (sortFilterView) {
        sortFilterView->SetFilterName(filterName);
    }
}

void CollectorTimelinePostsView::ClearSearch() {
    if (sortFilterView) {
        sortFilterView->ClearSearch();
    }
}

void CollectorTimelinePostsView::SetFollowUsersVisible(bool visible) {
    followUsersButton.SetActive(visible);
}

// Searches the pool from the cell back to its index, and gives -1 for a cell that is no longer
// pooled.
int CollectorTimelinePostsView::IndexOf(const Ref<CollectorTimelinePostView>& view) const {
    for (const auto& [pooled, index] : viewPool) {
        if (pooled == Ref<QObject>(view)) {
            return index;
        }
    }
    return -1;
}

// Cancels the pending data update of this index before the null check, so that happens even when
// no typed cell comes with it. The cell then shows as loading until `OnViewDataUpdated` hands it a
// post.
void CollectorTimelinePostsView::OnViewAdded(const Ref<CollectorTimelinePostView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    view->SeeDetailsSelected.Add(this, [this](const TimelinePostPtr& post) { PostSelected.Raise(post); });
    view->OpenMenuSelected.Add(this,
                               [this](const TimelinePostPtr& post) { OpenPostMenuSelected.Raise(post); });
    view->TradeSelected.Add(this, [this](const TimelinePostPtr& post) { PostTradeSelected.Raise(post); });
    view->LikeClicked.Add(
        this, [this](const Ref<CollectorTimelinePostView>& cell, const TimelinePostPtr& post, bool liked) {
            // The index is looked up when the tap arrives rather than captured when the cell was
            // added; a tap from a cell outside the pool is dropped.
            const int at = IndexOf(cell);
            if (at >= 0) {
                LikePostClicked.Raise(at, post, liked);
            }
        });
    view->LikeCounterClicked.Add(
        this, [this](const Ref<CollectorTimelinePostView>& cell, const TimelinePostPtr& post) {
            const int at = IndexOf(cell);
            if (at >= 0) {
                PostLikeCounterClicked.Raise(at, post);
            }
        });
    view->Expanding.Add(
        this, [this](const Ref<CollectorTimelinePostView>&, const TimelinePostPtr& post, bool expanding) {
            if (const Ref<RecycleScrollView> list = GetScrollView()) {
                // The list holds still while a post shows all its cards.
                list->ScrollEnabled = !expanding;
                list->SetVertical(!expanding);
            }
            Expanding.Raise(post, expanding);
        });
    view->ShowLoading();
}

void CollectorTimelinePostsView::OnViewRemoved(const Ref<CollectorTimelinePostView>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    // Mirrors the subscriptions of `OnViewAdded`. A recycled cell that kept them would be
    // subscribed again on its next use and raise each event twice.
    view->SeeDetailsSelected.RemoveAll(this);
    view->OpenMenuSelected.RemoveAll(this);
    view->TradeSelected.RemoveAll(this);
    view->LikeClicked.RemoveAll(this);
    view->LikeCounterClicked.RemoveAll(this);
    view->Expanding.RemoveAll(this);
    view->Hide();
}

void CollectorTimelinePostsView::OnViewDataUpdated(const Ref<CollectorTimelinePostView>& view, int index,
                                                   const TimelinePostPtr& data) {
    // An answer may come after the cell was reused for another index. Unless the cell is still the
    // first one at this index, the data is dropped, or it would draw the wrong post.
    if (!view || FirstTypedViewAt(index) != view) {
        return;
    }
    if (data) {
        view->Show(data, collectiblesCacheTag);
    } else {
        view->ShowLoading();
    }
}

} // namespace Vexlin::Feed
