/*
 * Runs one picking of displayable items at a time. Init takes an input record, merges in values
 * handed over earlier, obtains a selection controller, subscribes to it and has the subclass fill
 * the grid through Refresh. The controller holds the selection, while this class forwards changes
 * to it and raises its events again as its own. Setters called too early park their values in
 * optional members until Init uses them. BlockIfUnavailable decides for a loaded item whether any
 * copy is left to pick.
 */
#include "cards/selection/DisplayableItemsSelectionController.h"

#include "cards/items/DisplayableItemLayer.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/sortfilter/SortFilterView.h"

#include <algorithm>

namespace Vexlin::DisplayableItems {

void DisplayableItemsSelectionControllerBase::Awake() {
    if (sortFilterView) {
        // The sort/filter button has nothing to offer here; the search narrows the grid.
        sortFilterView->SearchEvent.Add(this, &DisplayableItemsSelectionControllerBase::OnSearchEvent);
    }
    InitView();
}

void DisplayableItemsSelectionControllerBase::OnDestroy() {
    Reset();
}

// Subclasses may call this before Awake; the flag keeps InitGrid to one run. It is set only after
// InitGrid returns, so InitGrid must not call InitView itself.
void DisplayableItemsSelectionControllerBase::InitView() {
    if (!viewInitialized) {
        InitGrid();
        viewInitialized = true;
    }
}

Ref<AutoScrollView> DisplayableItemsSelectionControllerBase::GridView() const {
    return scrollView.GetRef();
}

Ref<SortFilterView> DisplayableItemsSelectionControllerBase::SortFilter() const {
    return sortFilterView.GetRef();
}

Ref<LoadingScreenController> DisplayableItemsSelectionControllerBase::GridLoading() const {
    return loadingScreen.GetRef();
}

int DisplayableItemsSelectionControllerBase::SelectedCount() const {
    return selectionController ? selectionController->GetSelectedCount() : 0;
}

// None means there is no controller, which listeners can tell apart from an empty selection.
std::optional<DisplayableItemsSelectionControllerBase::Selection>
DisplayableItemsSelectionControllerBase::CurrentSelection() const {
    return selectionController ? std::optional(selectionController->GetSelectedModels()) : std::nullopt;
}

// The record is shared, and the merging below writes into it, so the caller sees the changes. A
// null record leaves the picker reset and keeps the parked values for a later Init.
void DisplayableItemsSelectionControllerBase::Init(const DisplayableItemsSelectionDataPtr& newData) {
    Reset();
    data = newData;
    if (!data) {
        return;
    }
    if (blockedItems && blockedItems->Count() > 0) {
        // Parked blocked counts replace the record's own, whereas for the selection and the limit
        // below the record's own value wins.
        data->BlockedItems = std::exchange(blockedItems, std::nullopt);
    }
    // A choice or a limit handed over before the picker was started is the one it starts with.
    if (selectedItems && data->SelectedItems.isEmpty()) {
        data->SelectedItems = *selectedItems;
    }
    if (maxCount && !data->SelectCount) {
        // The outer optional tells whether SetMaxCount was called, the inner one is the limit. A
        // parked 5 fills a record without a limit, but a record with 3 keeps 3.
        data->SelectCount = *maxCount;
    }
    selectedItems.reset();
    maxCount.reset();
    std::shared_ptr<DisplayableItemSelectionController> next = data->SelectionController;
    if (next) {
        next->SetSelectionCounts(data->SelectCount, data->SelectedItems);
    } else {
        next = CreateSelectionController(data->SelectCount, data->SelectedItems);
    }
    // One subscription of each event, to the controller of this picking only.
    Unsubscribe();
    selectionController = next;
    Subscribe(selectionController);
    // Comes last because creating items reads both the record and the selection controller.
    Refresh();
}

void DisplayableItemsSelectionControllerBase::Subscribe(
    const std::shared_ptr<DisplayableItemSelectionController>& controller) {
    if (!controller) {
        return;
    }
    controller->OnItemCountChanged.Add(
        this, [this](DisplayableItemModelPtr model, int change) { OnItemCountChanged.Raise(model, change); });
    // The event's details are ignored and the whole selection is read again, since listeners here
    // expect all of it.
    controller->OnSelectionChanged.Add(this, [this](QString, DisplayableItemModelPtr, int, int) {
        OnSelectionChanged.Raise(CurrentSelection());
    });
}

// Removes only this picker's handlers, as the controller may be shared with other views. It must
// run while selectionController still points to the old one.
void DisplayableItemsSelectionControllerBase::Unsubscribe() {
    if (selectionController) {
        selectionController->OnItemCountChanged.RemoveAll(this);
        selectionController->OnSelectionChanged.RemoveAll(this);
    }
}

void DisplayableItemsSelectionControllerBase::Reset() {
    if (scrollView) {
        scrollView->Clear();
    }
    // The search is emptied before the search bar is, so an empty search event raised by the
    // clearing finds nothing changed and starts no Refresh on a picker without a record.
    search = QString();
    data.reset();
    if (sortFilterView) {
        sortFilterView->ClearSearch();
    }
    noItemsMark.SetActive(false);
    OnSelectionChanged.Raise(CurrentSelection());
}

void DisplayableItemsSelectionControllerBase::OnSearchEvent(const QString& value) {
    // Empty text is stored as a null string, so an empty search has a single form.
    const QString next = value.isEmpty() ? QString() : value;
    if (next == search && next.isNull() == search.isNull()) {
        return;
    }
    // Stored before Refresh, which reads it through Search().
    search = next;
    Refresh();
    TrackOnSearch(value);
}

void DisplayableItemsSelectionControllerBase::SetSelectedItems(const Selection& items) {
    if (!selectionController) {
        selectedItems = items;
        return;
    }
    selectionController->SetSelectionCounts(data ? data->SelectCount : std::nullopt, items);
}

void DisplayableItemsSelectionControllerBase::SetBlockedItems(const StringMap<int>& items) {
    if (!data) {
        blockedItems = items;
        return;
    }
    data->BlockedItems = items;
    blockedItems.reset();
}

// Takes out one copy, not every copy of the item.
void DisplayableItemsSelectionControllerBase::RemoveItem(const QString& itemId) {
    if (!itemId.isEmpty() && selectionController) {
        selectionController->ApplySelectionChange(itemId, -1);
    }
}

void DisplayableItemsSelectionControllerBase::SetMaxCount(std::optional<int> count) {
    if (!data) {
        maxCount = count;
        return;
    }
    if (count == data->SelectCount) {
        return;
    }
    data->SelectCount = count;
    if (selectionController) {
        selectionController->RefreshMaxCount(count);
    }
}

void DisplayableItemsSelectionControllerBase::OnItemCreated(
    const Ref<DisplayableItemController>& controller) {
    // Items report here when their view has loaded, which can be after Reset has dropped the
    // record.
    if (data) {
        BlockIfUnavailable(controller, data->BlockedItems, data->MaxInstanceCount, data->CreationData);
    }
}

// With 5 owned and a maximum of 3, 3 copies count: blocking 3 makes the item unavailable, blocking
// 2 leaves it pickable. An item with no blocked copies is left alone even when none is owned.
bool BlockIfUnavailable(const Ref<DisplayableItemController>& controller,
                        const std::optional<StringMap<int>>& blockedItems,
                        std::optional<int> maxInstanceCount,
                        const DisplayableItemCreationDataPtr& creationData) {
    const auto model =
        controller ? std::dynamic_pointer_cast<IDisplayableItemModel>(controller->GetModel()) : nullptr;
    if (!model) {
        return false;
    }
    const int* listed = blockedItems ? blockedItems->Find(model->Id()) : nullptr;
    const int blocked = listed ? *listed : 0;
    int owned = model->OwnedCount();
    if (maxInstanceCount) {
        owned = std::min(owned, *maxInstanceCount);
    }
    if (blocked < 1 || blocked < owned) {
        return false;
    }
    // Without layers there is nothing to draw on, but the item still counts as unavailable.
    const Ref<DisplayableItemLayerController> layers = controller->LayerController();
    if (!layers) {
        return true;
    }
    if (const auto selection = layers->GetLayer<DisplayableItemSelectionLayer>(LayerType::Selection)) {
        selection->ForceSetBlocked(true);
    }
    if (!creationData) {
        return true;
    }
    for (const LayerType type : creationData->LayerTypes) {
        // The selection layer stays on because it carries the blocked mark.
        if (type != LayerType::Selection && layers->GetLayer(type)) {
            layers->EnableLayer(type, false);
        }
    }
    return true;
}

} // namespace Vexlin::DisplayableItems
