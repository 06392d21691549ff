/*
 * Lays out removable cards as pooled cells in two kinds of list and reports taps together with the
 * cell's index. The paged list starts its cells as loading or empty and draws a card when its data
 * arrives in OnViewDataUpdated; the other fills a cell from its stored array as soon as the cell
 * is added or updated. Both attach to a cell's events when it is added and detach when it is
 * removed. Editing is a flag of the list, which is pushed onto a cell again after a card is drawn
 * in it.
 */
#include "cards/grids/RemovableCollectiblesViews.h"

#include "engine/geometry/RectTransform.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin::Collectibles {
namespace {

// The availability of a card that gets the empty look instead of being drawn.
constexpr auto ComingSoon = "coming_soon";

/// The content's height and anchored vertical position, to put the list back where the user was.
std::pair<float, float> ContentPlace(const Ref<AutoScrollView>& view) {
    // A list without a scroll view or content counts as having zero height and position.
    const Ref<RectTransform> content = view ? view->Content() : Ref<RectTransform>();
    return content ? std::pair(content->Size().y, content->AnchoredPosition().y) : std::pair(0.0F, 0.0F);
}

std::optional<Lists::IndexRange> RangeOf(const Ref<AutoScrollView>& view) {
    const std::optional<ItemIndexRange> visible = view ? view->VisibleItemIndices() : std::nullopt;
    return visible ? std::optional<Lists::IndexRange>({visible->First, visible->Last}) : std::nullopt;
}

/// Takes a changed mode and pushes it to the pooled cells within the count; parked ones take it when they
/// are shown again.
template <class Pool>
void ChangeEditing(const Pool& pool, int count, bool editing, const CollectibleCreationDataPtr& data,
                   bool& isEditing, CollectibleCreationDataPtr& creationData) {
    // Repeating the current mode does nothing, and data passed along with it is not taken either.
    if (editing == isEditing) {
        return;
    }
    creationData = data;
    isEditing = editing;
    for (const auto& [view, index] : pool) {
        const auto cell = view.template As<RemovableCollectibleViewBase>();
        // With a count of 10, entries at index -1 or 10 are skipped and those from 0 to 9 are
        // updated.
        if (cell && index >= 0 && index < count) {
            cell->SetEditing(editing, data);
        }
    }
}

/// Raises the list's event with the index of a pooled cell; a cell outside the pool raises nothing.
template <class Pool>
void RaiseForCell(const Pool& pool, const Ref<RemovableCollectibleViewBase>& cell,
                  const CollectibleModelPtr& model, const Event<CollectibleModelPtr, int>& event) {
    // The search goes by cell and not by model, so the index is right even when the same model
    // stands in two cells.
    const auto pooled = std::ranges::find_if(pool, [&](const auto& entry) { return entry.first == cell; });
    if (cell && pooled != pool.end()) {
        event.Raise(model, pooled->second);
    }
}

} // namespace

void PagedRemovableCollectiblesView::Show(int totalCount, std::optional<int> max,
                                          const CollectibleCreationDataPtr& data) {
    creationData = data;
    // OnViewAdded compares indices with this value, so it has to be set before the layout adds
    // cells.
    maxCount = max;
    ShowKeepingScrollPosition(totalCount);
}

void PagedRemovableCollectiblesView::Show(const QList<CollectibleModelPtr>& models,
                                          const CollectibleCreationDataPtr& data) {
    creationData = data;
    ShowKeepingScrollPosition(static_cast<int>(models.size()));
}

void PagedRemovableCollectiblesView::ShowKeepingScrollPosition(int count) {
    // Read before the base Show lays the content out anew, because the restore below needs the old
    // height and position.
    const auto [height, position] = ContentPlace(GetScrollView());
    PooledScrollViewCore::Show(count);
    if (const Ref<AutoScrollView> view = GetScrollView()) {
        UIUtility::RestoreVerticalScrollPosition(view, height, position);
    }
}

std::optional<Lists::IndexRange> PagedRemovableCollectiblesView::VisibleItemIndices() const {
    return RangeOf(GetScrollView());
}

void PagedRemovableCollectiblesView::SetEditing(bool editing, const CollectibleCreationDataPtr& data) {
    ChangeEditing(viewPool, NumItems(), editing, data, isEditing, creationData);
}

void PagedRemovableCollectiblesView::Hide() {
    creationData.reset();
    AutoPooledScrollView::Hide();
}

void PagedRemovableCollectiblesView::OnViewAdded(const Ref<RemovableCollectibleViewBase>& view, int index) {
    // Done before the null check, so the token of this index is cancelled even when there is no
    // view.
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    view->CollectibleClicked.Add(this, [this](auto cell, auto model) { Forward(cell, model, false); });
    view->RemoveSelected.Add(this, [this](auto cell, auto model) { Forward(cell, model, true); });
    // With a maxCount of 7 and 9 cells, indices 0 to 6 start as loading and 7 and 8 as empty;
    // without a maxCount all of them start as loading.
    if (maxCount && index >= *maxCount) {
        view->ShowEmpty();
    } else {
        view->ShowLoading();
    }
}

void PagedRemovableCollectiblesView::OnViewRemoved(const Ref<RemovableCollectibleViewBase>& view, int index) {
    CancelUpdateDataTokenFor(index);
    if (!view) {
        return;
    }
    // A pooled cell can be added again later; without detaching it would hold two sets of handlers
    // and report one tap twice.
    view->CollectibleClicked.RemoveAll(this);
    view->RemoveSelected.RemoveAll(this);
    view->Hide();
}

void PagedRemovableCollectiblesView::OnViewDataUpdated(const Ref<RemovableCollectibleViewBase>& view,
                                                       int index, const CollectibleModelPtr& model) {
    // A cell reused for another index meanwhile keeps what it shows now.
    if (!view || FirstTypedViewAt(index) != view) {
        return;
    }
    // An index whose data brought no card looks the same as a slot beyond maxCount.
    if (!model || model->Availability() == ComingSoon) {
        view->ShowEmpty();
        return;
    }
    view->Show(model, creationData);
    // The cell's Show has just switched its editing off, so the list's mode is applied again.
    view->SetEditing(isEditing, creationData);
}

void PagedRemovableCollectiblesView::Forward(const Ref<RemovableCollectibleViewBase>& cell,
                                             const CollectibleModelPtr& model, bool removal) {
    // The index is looked up at the time of the tap, so it is the current one for a cell that has
    // been reused.
    RaiseForCell(viewPool, cell, model, removal ? RemoveSelected : CollectibleClicked);
}

void RemovableCollectiblesView::Show(const QList<CollectibleModelPtr>& models,
                                     const CollectibleCreationDataPtr& data) {
    // Fill reads the cards and the creation data from the members, so both are set before the base
    // Show can add or update cells.
    collectibleModels = models;
    creationData = data;
    const auto [height, position] = ContentPlace(GetScrollView());
    PooledScrollViewCore::Show(static_cast<int>(models.size()));
    if (const Ref<AutoScrollView> view = GetScrollView()) {
        UIUtility::RestoreVerticalScrollPosition(view, height, position);
    }
}

std::optional<Lists::IndexRange> RemovableCollectiblesView::VisibleItemIndices() const {
    return RangeOf(GetScrollView());
}

void RemovableCollectiblesView::SetEditing(bool editing, const CollectibleCreationDataPtr& data) {
    ChangeEditing(viewPool, NumItems(), editing, data, isEditing, creationData);
}

void RemovableCollectiblesView::Hide() {
    collectibleModels.reset();
    AutoPooledScrollView::Hide();
}

void RemovableCollectiblesView::OnViewAdded(const Ref<RemovableCollectibleViewBase>& view, int index) {
    if (!view) {
        return;
    }
    view->CollectibleClicked.Add(this, [this](auto cell, auto model) { Forward(cell, model, false); });
    view->RemoveSelected.Add(this, [this](auto cell, auto model) { Forward(cell, model, true); });
    Fill(view, index);
}

// No handlers are added here, since the cell still has those from OnViewAdded.
void RemovableCollectiblesView::OnViewUpdated(const Ref<RemovableCollectibleViewBase>& view, int index) {
    if (view) {
        Fill(view, index);
    }
}

void RemovableCollectiblesView::Fill(const Ref<RemovableCollectibleViewBase>& view, int index) {
    // With 3 cards, index 2 gets its card and index 3 a null model; once Hide has dropped the
    // array, every index gets a null model.
    const bool inRange = collectibleModels && index >= 0 && index < collectibleModels->size();
    view->Show(inRange ? (*collectibleModels)[index] : nullptr, creationData);
    view->SetEditing(isEditing, creationData);
}

void RemovableCollectiblesView::OnViewRemoved(const Ref<RemovableCollectibleViewBase>& view, int /*index*/) {
    if (!view) {
        return;
    }
    view->CollectibleClicked.RemoveAll(this);
    view->RemoveSelected.RemoveAll(this);
    // The cell is hidden after detaching, so nothing it raises while hiding reaches the list.
    view->Hide();
}

void RemovableCollectiblesView::Forward(const Ref<RemovableCollectibleViewBase>& cell,
                                        const CollectibleModelPtr& model, bool removal) {
    RaiseForCell(viewPool, cell, model, removal ? RemoveSelected : CollectibleClicked);
}

} // namespace Vexlin::Collectibles
