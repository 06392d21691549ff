/*
 * Runs one card picking inside a floating tray. A showing turns the popup's options into picker
 * input, opens the tray and suspends until the picking ends. Either side may end first: a finished
 * picking closes the tray, while a tray closed early cancels the picking, and `applied` tells the
 * two cases apart.
 */
#include "features/collection/presentation/selection/CollectiblesSelectionPopupController.h"

#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "ui/popups/trays/FloatingPopupController.h"

namespace Vexlin::Collection {

// Copies only the grid's own options; `PickerData` adds the limits, starting choice and token
// afterwards.
CollectiblesSelectionDataPtr CollectiblesSelectionPopupData::FromGrid(const CollectiblesSelectionData& grid) {
    auto picking = std::make_shared<Collection::CollectiblesSelectionData>();
    picking->InitializationData = grid.InitializationData;
    picking->CollectionModes = grid.CollectionModes;
    picking->DefaultCollectionModeIndex = grid.DefaultCollectionModeIndex;
    picking->MaxInstanceCount = grid.MaxInstanceCount;
    picking->ShowEditingSelectionCounter = grid.ShowEditingSelectionCounter;
    picking->BlockedCollectibles = grid.BlockedCollectibles;
    picking->OnAutoSelect = grid.OnAutoSelect;
    picking->OnSelectionChanged = grid.OnSelectionChanged;
    picking->SelectionController = grid.CollectibleSelectionController;
    return picking;
}

bool CollectiblesSelectionPopupController::IsShown() const {
    const Ref<FloatingPopupController> tray = Controller();
    return tray && tray->Object()->IsActive();
}

Task<> CollectiblesSelectionPopupController::ShowAsync(CollectiblesSelectionPopupDataPtr data,
                                                       bool forceRefresh) {
    // Cleared before the tray opens, or an earlier success would keep `OnClosed` from cancelling
    // this picking.
    applied = false;
    if (!data) {
        co_return;
    }
    ShowInternal(*data, 0);
    collectiblesSelectionData =
        CollectiblesSelectionPopupData::PickerData(data->CollectiblesData, *data, data->SelectedItems);
    const CollectiblesSelectionResult result =
        co_await collectiblesSelectionController->SelectCollectiblesAsync(collectiblesSelectionData,
                                                                          forceRefresh);
    if (result.code == GeneralResponseCode::SUCCESS) {
        applied = true;
    }
    // False when closing the tray is what ended the picking, so it is not closed twice.
    if (IsShown()) {
        co_await Close();
    }
    if (data->OnComplete) {
        data->OnComplete(result.selection, result.code, result.message);
    }
}

void CollectiblesSelectionPopupController::OnClosed() {
    FloatingPopupControllerBase::OnClosed();
    if (const Ref<FloatingPopupController> tray = Controller()) {
        // Must precede the cancel below: `ShowAsync` resumes from it and checks whether the tray
        // is still active.
        tray->SetActive(false);
    }
    if (!applied) {
        collectiblesSelectionController->CancelSelection(true);
    }
}

} // namespace Vexlin::Collection
