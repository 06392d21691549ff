/*
 * Records which item view shows which index, and moves a long list between its shown, empty,
 * loading and refreshing states. Both flavours connect their scroll view's cell events in Awake,
 * and those events feed viewPool. Show sets the count, lays out the scroll view and then asks the
 * pooled views to refresh, in that order, because laying out can bind new views. updatedViews
 * keeps a view bound during that refresh pass from being asked a second time.
 */
#include "ui/lists/PooledScrollViewBase.h"

#include <algorithm>

namespace Vexlin::Lists {

void PooledScrollViewCore::OnCellActivated(const Ref<ScrollCell>& cell, int index) {
    const Ref<QObject> view = ViewOfCell(cell);
    if (view) {
        const auto own =
            std::ranges::find_if(viewPool, [&](const auto& entry) { return entry.first == view; });
        if (own == viewPool.end()) {
            viewPool.append({view, index});
        } else {
            own->second = index;
        }
        // The earlier holder of the index stays in the pool at −1 until its own cell is
        // deactivated. If view A shows 3 and B is activated at 3, the pool then holds A at −1 and
        // B at 3.
        const auto other = std::ranges::find_if(
            viewPool, [&](const auto& entry) { return entry.second == index && entry.first != view; });
        if (other != viewPool.end()) {
            other->second = -1;
        }
    } else {
        const auto shown =
            std::ranges::find_if(viewPool, [&](const auto& entry) { return entry.second == index; });
        if (shown != viewPool.end()) {
            viewPool.erase(shown);
        }
    }
    if (!updatedViews.contains(view)) {
        updatedViews.append(view);
    }
    ViewAdded(view, index);
}

void PooledScrollViewCore::OnCellDeactivated(const Ref<ScrollCell>& cell, int index) {
    const Ref<QObject> view = ViewOfCell(cell);
    // The view is looked up before the index, because another view may have taken the index over.
    // With A at −1 and B at 3, deactivating A's cell for index 3 removes A and leaves B. The index
    // decides only when the view is missing or not pooled.
    auto entry =
        std::ranges::find_if(viewPool, [&](const auto& pooled) { return view && pooled.first == view; });
    if (entry == viewPool.end()) {
        entry = std::ranges::find_if(viewPool, [&](const auto& pooled) { return pooled.second == index; });
    }
    if (entry != viewPool.end()) {
        viewPool.erase(entry);
    }
    ViewRemoved(view, index);
}

Ref<QObject> PooledScrollViewCore::FirstViewAt(int index) const {
    const auto entry =
        std::ranges::find_if(viewPool, [&](const auto& pooled) { return pooled.second == index; });
    return entry == viewPool.cend() ? Ref<QObject>() : entry->first;
}

void PooledScrollViewCore::Show(int count) {
    SetActive(true);
    numItems = count;
    SetLoadingVisible(false);
    for (const Ref<SceneObject>& shownWithItems : hideOnNoItems) {
        if (shownWithItems) {
            shownWithItems->SetActive(count > 0);
        }
    }
    if (count < 1) {
        noItemsMark.SetActive(true);
        ClearScrollView(true);
        return;
    }
    noItemsMark.SetActive(false);
    if (!HasScrollView()) {
        return;
    }
    updatedViews.clear();
    InitScrollView(true);
    // Views that the layout has just bound are asked again too, so that each shows fresh data.
    updatedViews.clear();
    UpdateViews();
    SaveScrollViewPosition();
}

void PooledScrollViewCore::UpdateViews() {
    // Walks a copy, since a cell bound or released during ViewUpdated edits viewPool. Indices past
    // the end are skipped: with 5 items, a view still at 5 is left alone.
    const QList<std::pair<Ref<QObject>, int>> bound = viewPool;
    for (const auto& [view, index] : bound) {
        if (view && index < numItems && !updatedViews.contains(view)) {
            ViewUpdated(view, index);
        }
    }
    updatedViews.clear();
}

void PooledScrollViewCore::ShowLoading() {
    Show(0);
    // Show hides the overlay, so it has to be switched on afterwards.
    SetLoadingVisible(true);
}

void PooledScrollViewCore::ShowRefreshing() {
    noItemsMark.SetActive(false);
    if (!IsActive()) {
        ShowLoading();
        return;
    }
    // Bypasses SetLoadingVisible, which would also switch the content off.
    loadingScreen.Show(LoadingScreenTarget());
}

void PooledScrollViewCore::Hide() {
    numItems = 0;
    SetLoadingVisible(false);
    SetActive(false);
}

void PooledScrollViewCore::SetLoadingVisible(bool visible) {
    content.SetActive(!visible);
    if (visible) {
        loadingScreen.Show(LoadingScreenTarget());
    } else {
        loadingScreen.Hide();
    }
}

// The auto-layout flavour

void AutoPooledScrollView::Awake() {
    PooledScrollViewCore::Awake();
    if (!scrollView) {
        return;
    }
    scrollView->CellActivated.Add(
        this, [this](const Ref<AutoScrollCell>& cell, int index) { OnCellActivated(cell, index); });
    scrollView->CellDeactivated.Add(
        this, [this](const Ref<AutoScrollCell>& cell, int index) { OnCellDeactivated(cell, index); });
    scrollView->ScrolledEvent.Add(this, &AutoPooledScrollView::OnScrolled);
}

void AutoPooledScrollView::OnScrolled() {
    // Scrolling is tracked only once a position exists, so events before the first save do not
    // replace the default start at the top.
    if (scrollPosition && scrollView) {
        scrollPosition = scrollView->VerticalNormalizedPosition();
    }
}

void AutoPooledScrollView::SaveScrollViewPosition() {
    if (scrollView) {
        scrollPosition = scrollView->VerticalNormalizedPosition();
    }
}

void AutoPooledScrollView::InitScrollView(bool /*resetPosition*/) {
    scrollView->Init(NumItems(), scrollPosition.value_or(1.0F), false);
}

void AutoPooledScrollView::ClearScrollView(bool /*resetPosition*/) {
    if (!scrollView) {
        return;
    }
    // If clearing raises ScrolledEvent, OnScrolled overwrites the remembered position; putting it
    // back lets the next Show return there.
    const std::optional<float> kept = scrollPosition;
    scrollView->Clear();
    if (scrollPosition) {
        scrollPosition = kept;
    }
}

void AutoPooledScrollView::Hide() {
    // Dropped before clearing, so that a scroll event raised by the clear finds no position to
    // update.
    scrollPosition.reset();
    if (scrollView) {
        scrollView->Clear();
    }
    PooledScrollViewCore::Hide();
}

void AutoPooledScrollView::NavigateTo(int index, bool highlightCell) {
    if (scrollView) {
        scrollView->ScrollToIndex(std::clamp(index, 0, NumItems()), highlightCell);
    }
}

void AutoPooledScrollView::SetRepositionOnDirtyEnabled(bool enabled) {
    if (scrollView) {
        scrollView->ForceRepositionOnDirty = enabled;
    }
}

// The recycling flavour

void RecyclePooledScrollView::Awake() {
    PooledScrollViewCore::Awake();
    if (!scrollView) {
        return;
    }
    scrollView->CellActivated.Add(
        this, [this](const Ref<RecycleScrollCell>& cell, int index) { OnCellActivated(cell, index); });
    scrollView->CellDeactivated.Add(
        this, [this](const Ref<RecycleScrollCell>& cell, int index) { OnCellDeactivated(cell, index); });
    scrollView->CanAddCell.Add(this, &RecyclePooledScrollView::OnCanAddCell);
}

void RecyclePooledScrollView::OnCanAddCell(int index) {
    if (scrollView && CanAddCell(index)) {
        scrollView->AddCell(index);
    }
}

void RecyclePooledScrollView::InitScrollView(bool resetPosition) {
    // Only the first call after a clear runs the full Init; later ones keep the rows and ignore
    // resetPosition. They refresh only when the count falls below the visible range: with a Last
    // of 14, 10 items cause a refresh and 20 do not.
    if (!initialized) {
        scrollView->Init(true, true, resetPosition);
        initialized = true;
        return;
    }
    const std::optional<ItemIndexRange> visible = scrollView->VisibleItemIndices();
    if (visible && NumItems() < visible->Last) {
        scrollView->Refresh();
    }
}

void RecyclePooledScrollView::ClearScrollView(bool resetPosition) {
    if (scrollView) {
        scrollView->Clear(resetPosition);
    }
    initialized = false;
}

void RecyclePooledScrollView::Refresh() {
    if (!scrollView) {
        return;
    }
    // A list showing its first row is initialised again; further down, or with no visible range,
    // the scroll view's own Refresh is used.
    const std::optional<ItemIndexRange> visible = scrollView->VisibleItemIndices();
    if (visible && visible->First <= 0) {
        scrollView->Init(false, false, true);
    } else {
        scrollView->Refresh();
    }
}

} // namespace Vexlin::Lists
