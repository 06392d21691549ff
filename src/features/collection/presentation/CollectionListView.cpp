/*
 * Wraps the recycling scroll view so that its user deals in scene objects and index ranges instead
 * of scroll cells. `Awake` passes the scroll view's events on as the view's own, while `Init` and
 * `Clear` keep the no-cards text in step with the grid.
 */
#include "features/collection/presentation/CollectionListView.h"

#include "core/localization/I2Loc.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Collection {

void CollectionListView::Awake() {
    noCollectiblesText.SetActive(false);
    scrollView->CellAdded.Add(this, &CollectionListView::OnCellAdded);
    scrollView->CellRemoved.Add(this, &CollectionListView::OnCellRemoved);
    scrollView->ScrolledEvent.Add(this, &CollectionListView::OnScrolled);
}

// Both cell events resolve their cell here, so that a listener can match the object removed with
// the one added. A cell without an attach point stands for itself.
Ref<SceneObject> CollectionListView::AttachOf(const Ref<AutoScrollCell>& cell) {
    if (!cell) {
        return nullptr;
    }
    const Ref<RectTransform> attach = cell->GetAttachPoint();
    return attach ? attach->Object() : cell->Object();
}

void CollectionListView::OnCellAdded(const Ref<AutoScrollCell>& cell, int index) {
    CellAdded.Raise(AttachOf(cell), index);
}

void CollectionListView::OnCellRemoved(const Ref<AutoScrollCell>& cell, int index) {
    CellRemoved.Raise(AttachOf(cell), index);
}

std::optional<int> CollectionListView::MaxVisibleItemCount() const {
    return scrollView->MaxVisibleItemCount();
}

std::optional<Lists::IndexRange> CollectionListView::VisibleItemIndices() const {
    const auto range = scrollView->VisibleItemIndices();
    if (!range) {
        return std::nullopt;
    }
    return Lists::IndexRange{range->First, range->Last};
}

int CollectionListView::ColumnCount() const {
    return scrollView->PersistentColumnCount();
}

void CollectionListView::Init(int numItems, float normalizedPosition) {
    scrollView->Init(numItems, normalizedPosition, false);
    if (!noCollectiblesText) {
        return;
    }
    // Set on each `Init`, so a positive count also hides the text left by an empty one.
    noCollectiblesText->Object()->SetActive(numItems <= 0);
    if (numItems <= 0 && !noCollectiblesMessageTerm.isEmpty() && noCollectiblesMessageTerm != "-") {
        noCollectiblesText->SetText(I2Loc::Get(noCollectiblesMessageTerm));
    }
}

void CollectionListView::Clear() {
    scrollView->Clear();
    // A cleared grid is not yet known to be empty, so the text waits for an `Init` with no items.
    noCollectiblesText.SetActive(false);
}

void CollectionListView::ScrollToTop() {
    scrollView->ScrollToTop();
}

void CollectionListView::SetScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    scrollView->SetScrollbar(scrollbar);
}

void CollectionListView::RemoveScrollbar(const Ref<ReleaseScrollbar>& scrollbar) {
    scrollView->RemoveScrollbar(scrollbar);
}

void CollectionListView::ScrollToIndex(int index) {
    scrollView->ScrollToIndex(index, false);
}

void CollectionListView::ScrollEndToIndex(int index) {
    scrollView->ScrollEndToIndex(index);
}

float CollectionListView::GetNormalizedPosition() const {
    return scrollView->VerticalNormalizedPosition();
}

} // namespace Vexlin::Collection
