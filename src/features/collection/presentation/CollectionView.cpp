/*
 * Runs a row of category pages, where a snapping scroll view's cells carry one list controller
 * each. Cell events are resolved to that controller and raised again as category events; a cell
 * without a controller raises none. The single vertical scrollbar goes to the selected list and is
 * taken back on deselection. A removed cell's list is emptied and reset, so that nothing carries
 * over to the next category the cell shows.
 */
#include "features/collection/presentation/CollectionView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "features/collection/presentation/CollectionListController.h"
#include "features/collection/presentation/CollectionListView.h"
#include "ui/scrollbars/PreviewScrollbar.h"
#include "ui/scrollbars/ReleaseScrollbar.h"
#include "ui/widgets/buttons/HighlightToggle.h"
#include "ui/widgets/search/Searchbar.h"

namespace Vexlin::Collection {

void CollectionView::Awake() {
    categoryScrollView->CellAdded.Add(this, &CollectionView::OnCellAdded);
    categoryScrollView->CellRemoved.Add(this, &CollectionView::OnCellRemoved);
    categoryScrollView->CellSelected.Add(this, &CollectionView::OnCellSelected);
    categoryScrollView->CellDeselected.Add(this, &CollectionView::OnCellDeselected);
    searchbar->OnValueSet.Add(this, &CollectionView::OnSearch);
    scrollbar->ValueChanged.Add(this, &CollectionView::OnQuickScroll);
    scrollbar->Hide();
    flipButton->Clicked.Add(this, &CollectionView::OnFlipClicked);
    // Applies the initial value to the scene objects, which may have been authored in either
    // state.
    SetIsSearch(isSearch);
}

// The view's own click handler merely records the event, so the flipping itself is up to the
// listeners added here.
Subscription CollectionView::AddFlipListener(const Lifetime& owner, std::function<void()> handler) {
    return flipButton->Clicked.Add(owner, std::move(handler));
}

Subscription CollectionView::AddSortFilterListener(const Lifetime& owner, std::function<void()> handler) {
    // This button may be absent from a scene; the caller then gets the empty subscription.
    return sortFilterButton ? sortFilterButton->Clicked.Add(owner, std::move(handler)) : Subscription::None;
}

Subscription CollectionView::AddToggleFlagsListener(const Lifetime& owner, std::function<void()> handler) {
    return toggleFlagsButton->Clicked.Add(owner, std::move(handler));
}

// Removes by owner, so the view's own click tracking on the flip button stays when another object
// is passed.
void CollectionView::RemoveButtonListeners(const Lifetime& owner) {
    for (const Ref<Button>& button :
         {flipButton.GetRef(), sortFilterButton.GetRef(), toggleFlagsButton.GetRef()}) {
        if (button) {
            button->Clicked.RemoveAll(owner);
        }
    }
}

CollectionView::ListRef CollectionView::ListOf(const Ref<SnapScrollCell>& cell) {
    return cell ? Resolve<CollectionListController>(cell.Get()) : nullptr;
}

// Inactive cells are left out, so `Refresh` and `DestroyCollectibles` do not touch their lists.
QList<CollectionView::ListRef> CollectionView::ListControllers() const {
    QList<ListRef> lists;
    for (const Ref<SnapScrollCell>& cell : categoryScrollView->GetCells()) {
        if (const ListRef list = ListOf(cell); list && cell->Object() && cell->Object()->IsActive()) {
            lists.append(list);
        }
    }
    return lists;
}

void CollectionView::Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// With 0 categories or fewer the page shows its empty mark and text. One category gets no wrapping
// and no quick scrollbar; from two on, both are in use. A negative start index becomes 0.
void CollectionView::Init(int numCategories, const QList<PreviewNodeData>& categoryNodeData, int startIndex) {
    scrollbar->Show();
    bool wrap = false;
    if (numCategories < 1) {
        // Has to come before the mark and the text are set, because it hides the one and blanks
        // the other.
        Clear();
        Show(noItemsMark.GetRef(), true);
        SetCategoryText(I2Loc::Get("Cards/No Cards"));
        scrollbar->Hide();
    } else {
        wrap = numCategories > 1;
        scrollbar->Init(numCategories, categoryNodeData, 0);
        if (numCategories > 1) {
            scrollbar->Show();
        } else {
            scrollbar->Hide();
        }
    }
    // Comes last, so that a selection made while the cells are set up finds the scrollbar ready
    // for `SetValue`.
    categoryScrollView->Init(std::max(0, numCategories), std::max(0, startIndex), wrap, false);
}

void CollectionView::Clear() {
    Show(noItemsMark.GetRef(), false);
    SetCategoryText(QString());
    categoryScrollView->Clear();
    scrollbar->Hide();
}

void CollectionView::SetCategoryText(const QString& text) {
    categoryText->SetText(text);
}

void CollectionView::SetToggleFlagsButtonInteractable(bool interactable) {
    toggleFlagsButton->SetInteractable(interactable);
}

void CollectionView::SetFlipButtonInteractable(bool interactable) {
    flipButton->SetInteractable(interactable);
}

void CollectionView::DestroyCollectibles() {
    for (const ListRef& list : ListControllers()) {
        list->DestroyCollectibles();
    }
}

void CollectionView::Refresh(bool keepScrollPosition) {
    for (const ListRef& list : ListControllers()) {
        list->ReloadCollectibles(keepScrollPosition);
    }
}

// True means that a reload was started, not that it has finished, as the task is not awaited.
// False means that no list was found at that index.
bool CollectionView::RefreshCategory(int categoryIndex, CancellationToken cancellationToken) {
    const ListRef list = ListOf(categoryScrollView->GetCellByCellIndex(categoryIndex));
    if (!list) {
        return false;
    }
    list->Reload(cancellationToken);
    return true;
}

void CollectionView::ClearSearch() {
    searchbar->Clear(false);
}

// Hides one group before showing the other, so an object listed in both ends up visible in either
// mode.
void CollectionView::SetIsSearch(bool search) {
    isSearch = search;
    const auto apply = [](const QList<QObject*>& objects, bool shown) {
        for (QObject* object : objects) {
            Show(SceneObject::Of(object), shown);
        }
    };
    if (isSearch) {
        apply(objectsToHideOnSearch, false);
        apply(objectsToShowOnSearch, true);
    } else {
        apply(objectsToShowOnSearch, false);
        apply(objectsToHideOnSearch, true);
    }
}

void CollectionView::HighlightFilter(bool highlight) {
    if (filterHighlight) {
        filterHighlight->SetHighlightState(highlight);
    }
    Show(showOnFilterActive.GetRef(), highlight);
}

// The button's target graphic moves along with the image, so that it refers to the one now shown.
void CollectionView::SwapToggleFlags(bool flagsOn) {
    toggleFlagsButton->setProperty(
        "targetGraphic", QVariant::fromValue(flagsOn ? toggledOnImage.Source() : toggledOffImage.Source()));
    toggledOnImage->Object()->SetActive(flagsOn);
    toggledOffImage->Object()->SetActive(!flagsOn);
}

// Mirrors the image by negating its horizontal scale: 1 becomes -1, and a second call brings back
// 1. Without a target graphic the button itself is mirrored.
void CollectionView::RotateFlipButtonImage() {
    const Ref<Graphic> graphic = flipButton->TargetGraphic();
    const Ref<RectTransform> transform =
        RectTransform::Of(graphic ? Ref<QObject>(graphic.Get()) : Ref<QObject>(flipButton.Get()));
    if (transform) {
        const Vector2 scale = transform->LocalScale();
        transform->SetLocalScale(Vector2(-scale.x, scale.y));
    }
}

void CollectionView::OnCellAdded(const Ref<SnapScrollCell>& cell, int index) {
    if (const ListRef list = ListOf(cell)) {
        CategoryCreated.Raise(list, index);
    }
}

void CollectionView::OnCellRemoved(const Ref<SnapScrollCell>& cell, int index) {
    const ListRef list = ListOf(cell);
    if (!list) {
        return;
    }
    if (const auto view = list->ListView()) {
        view->Clear();
    }
    // Reset before the event, so listeners get a list whose loads are cancelled and whose tap
    // handler is gone.
    list->Reset();
    CategoryRemoved.Raise(list, index);
}

void CollectionView::OnCellSelected(const Ref<SnapScrollCell>& cell, int index, int previous) {
    Q_UNUSED(previous);
    // Set before `CategorySelected`, so that a listener can replace this plain numbered text with
    // a name of its own.
    SetCategoryText(QString("Category %1").arg(index));
    scrollbar->SetValue(index, true);
    const ListRef list = ListOf(cell);
    if (!list) {
        return;
    }
    CategorySelected.Raise(list, index);
    list->SetScrollbar(verticalScrollbar.GetRef());
}

void CollectionView::OnCellDeselected(const Ref<SnapScrollCell>& cell, int index, int next) {
    Q_UNUSED(next);
    const ListRef list = ListOf(cell);
    if (!list) {
        return;
    }
    CategoryDeselected.Raise(list, index);
    list->RemoveScrollbar(verticalScrollbar.GetRef());
}

void CollectionView::OnQuickScroll(int index) {
    categoryScrollView->JumpToIndex(index);
}

void CollectionView::OnFlipClicked() {
    AnalyticsManager::TrackEvent("collection.flip_all_cards");
}

} // namespace Vexlin::Collection
