/*
 * Runs an item picker: Init takes a data object, adopts or creates the selection controller that
 * holds the picks, listens to it and refreshes the list. Search text comes in from the sort and
 * filter view and refreshes the list again. Changes to picks and limits are passed on to the
 * selection controller, while blocked counts stay in the data, where OnItemCreated reads them for
 * each item view it is given. Most calls do nothing until data and a selection controller are
 * there.
 */
#include "cards/items/picker/DisplayableItemsSelectionController.h"

#include "cards/items/DisplayableItemLayer.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/sortfilter/SortFilterView.h"

namespace Vexlin::DisplayableItems {

void DisplayableItemsSelectionController::Awake() {
    Component::Awake();
    const QString name = metaObject()->className();
    if (!noItemsMark) {
        EngineLog::Warning(Format("{0} has invalid '{1}' value", name, QString("noItemsMark")));
    }
    if (!sortFilterView) {
        EngineLog::Warning(Format("{0} has invalid '{1}' value", name, QString("sortFilterView")));
    } else {
        sortFilterView->SearchEvent.Add(this, &DisplayableItemsSelectionController::HandleSearch);
    }
    InitView();
}

void DisplayableItemsSelectionController::OnDestroy() {
    if (sortFilterView) {
        sortFilterView->SearchEvent.RemoveAll(this);
    }
    Unsubscribe();
    Reset();
    Component::OnDestroy();
}

void DisplayableItemsSelectionController::InitView() {
    // The flag is set before the call, so an InitView reached from within Init does not run it
    // again.
    if (!viewInitialized) {
        viewInitialized = true;
        Init();
    }
}

// Leaves the pointer in place, so CurrentSelection and SelectedCount still answer afterwards.
void DisplayableItemsSelectionController::Unsubscribe() {
    if (selectionController) {
        selectionController->OnItemCountChanged.RemoveAll(this);
        selectionController->OnSelectionChanged.RemoveAll(this);
    }
}

void DisplayableItemsSelectionController::Init(const DisplayableItemsSelectionDataPtr& newData) {
    Reset();
    data = newData;
    if (!data) {
        return;
    }
    // Counts set before there was data replace the data's own, once; an empty set leaves the
    // data's as they are.
    if (blockedItems && !blockedItems->isEmpty()) {
        data->BlockedItems = std::exchange(blockedItems, std::nullopt);
    }
    // Must come before the pointer changes, since it reaches only the current controller. It also
    // keeps a controller that is handed in again from getting each handler twice.
    Unsubscribe();
    if (data->SelectionController) {
        selectionController = data->SelectionController;
        selectionController->SetSelectionCounts(data->SelectCount, data->SelectedItems);
    } else {
        selectionController = CreateSelectionController(data->SelectCount, data->SelectedItems);
    }
    // Subscribed only after the counts are set, so the setup itself does not reach the handlers;
    // the Refresh below covers it.
    if (selectionController) {
        selectionController->OnItemCountChanged.Add(this,
                                                    &DisplayableItemsSelectionController::HandleCountChanged);
        selectionController->OnSelectionChanged.Add(
            this, &DisplayableItemsSelectionController::HandleSelectionChanged);
    }
    Refresh();
}

void DisplayableItemsSelectionController::Reset() {
    if (scrollView) {
        scrollView->Clear();
    }
    // Cleared before the view's search, so that an empty text reported back by ClearSearch equals
    // it and HandleSearch drops it.
    search.clear();
    data = nullptr;
    if (sortFilterView) {
        sortFilterView->ClearSearch();
    }
    if (noItemsMark) {
        noItemsMark->SetActive(false);
    }
    if (OnSelectionChanged.HasListeners()) {
        OnSelectionChanged.RaiseGuarded(CurrentSelection());
    }
}

void DisplayableItemsSelectionController::HandleSearch(QString value) {
    if (value == search) {
        return;
    }
    search = value;
    Refresh();
    TrackOnSearch(value);
}

int DisplayableItemsSelectionController::SelectedCount() const {
    return selectionController ? selectionController->GetSelectedCount() : 0;
}

DisplayableItemsSelectionController::Selection DisplayableItemsSelectionController::CurrentSelection() const {
    return selectionController ? selectionController->GetSelectedModels() : Selection{};
}

void DisplayableItemsSelectionController::SetSelectedItems(const Selection& items) {
    if (selectionController && data) {
        selectionController->SetSelectionCounts(data->SelectCount, items);
    }
}

void DisplayableItemsSelectionController::SetBlockedItems(const QHash<QString, int>& items) {
    // With no data yet, the counts wait in the member for the next Init that brings some.
    if (data) {
        data->BlockedItems = items;
        blockedItems.reset();
    } else {
        blockedItems = items;
    }
}

void DisplayableItemsSelectionController::RemoveItem(const QString& itemId) {
    if (!itemId.isEmpty() && selectionController) {
        selectionController->ApplySelectionChange(itemId, -1);
    }
}

void DisplayableItemsSelectionController::SetMaxCount(std::optional<int> count) {
    // Two unset limits compare equal, so going from no limit to no limit is also skipped.
    if (!data || count == data->SelectCount) {
        return;
    }
    data->SelectCount = count;
    if (selectionController) {
        selectionController->RefreshMaxCount(count);
    }
}

void DisplayableItemsSelectionController::OnItemCreated(const Ref<DisplayableItemController>& controller) {
    const auto model =
        controller ? std::dynamic_pointer_cast<IDisplayableItemModel>(controller->GetModel()) : nullptr;
    if (!model || !data) {
        return;
    }
    const int blocked = data->BlockedItems ? data->BlockedItems->value(model->Id(), 0) : 0;
    int owned = model->OwnedCount();
    if (data->MaxInstanceCount) {
        owned = std::min(owned, *data->MaxInstanceCount);
    }
    // An item is blocked once its blocked count reaches the usable copies: with 4 owned and a
    // maximum of 2, a count of 1 leaves it free and 2 blocks it.
    if (blocked < 1 || blocked < owned) {
        return;
    }
    const Ref<DisplayableItemLayerController> layers = controller->LayerController();
    if (!layers) {
        return;
    }
    if (const auto selection = layers->GetLayer<DisplayableItemSelectionLayer>(LayerType::Selection)) {
        selection->ForceSetBlocked(true);
    }
    if (data->CreationData) {
        for (const LayerType type : data->CreationData->LayerTypes) {
            // The selection layer stays on because it shows the blocked state; the other requested
            // layers are switched off where the item has them.
            if (type != LayerType::Selection && layers->GetLayer(type)) {
                layers->EnableLayer(type, false);
            }
        }
    }
}

} // namespace Vexlin::DisplayableItems
