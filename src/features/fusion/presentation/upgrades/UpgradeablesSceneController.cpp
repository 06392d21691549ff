/*
 * Connects the upgrades screen to navigation: Initialize stores what navigation passed, and the
 * first showing hands it to the collection controller. Both visibility hooks start the update only
 * while requiresRefresh is set, and UpdateDataAsync clears it, so whichever hook comes first
 * starts the screen. Leaving is decided by the collection controller's own TryHaltAsync.
 */
#include "features/fusion/presentation/upgrades/UpgradeablesSceneController.h"

#include "ui/popups/PopupManager.h"

namespace Vexlin::Upgradeables {

void UpgradeablesSceneController::Awake() {
    // The screen starts once, on its first showing, rather than on every one.
    updateOnCanvasBecomeVisible = false;
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
}

void UpgradeablesSceneController::Initialize(const Value& initializerData) {
    const auto* opened = initializerData.Unbox<UpgradeablesCollectionInitializationData>();
    // A value of another type leaves `data` empty, and UpdateDataAsync then opens the screen with
    // no profile, set or mode.
    data = opened ? std::optional(*opened) : std::nullopt;
}

Task<bool> UpgradeablesSceneController::TryHaltAsync() {
    return upgradeablesCollectionController->TryHaltAsync();
}

Task<bool> UpgradeablesSceneController::UpdateDataAsync(CancellationToken token) {
    requiresRefresh = false;
    if (data) {
        upgradeablesCollectionController->Initialize(data->ProfileId, data->SetId, data->VariantId,
                                                     data->UpgradingType, data->SelectedCollectibleModel,
                                                     token);
    } else {
        upgradeablesCollectionController->Initialize({}, {}, {}, std::nullopt, nullptr, token);
    }
    co_return true;
}

void UpgradeablesSceneController::OnCanvasVisible() {
    if (requiresRefresh) {
        StartUpdateData();
    }
    ScreenControllerBase::OnCanvasVisible();
}

void UpgradeablesSceneController::OnBecomeVisible() {
    if (requiresRefresh) {
        StartUpdateData();
    }
}

} // namespace Vexlin::Upgradeables
