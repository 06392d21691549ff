/*
 * Keeps the tab bar hidden from Awake until the canvas becomes visible, when a pending refresh
 * starts the update that switches it on.
 */
#include "features/missions/presentation/MissionsSceneController.h"

#include "ui/navigation/tabs/BaseTabBarIntegrationController.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {

void MissionsSceneController::Awake() {
    ScreenControllerBase::Awake();
    Init(PopupManager::Instance());
    // Hidden until the screen first shows, when it builds its tabs.
    if (tabBarIntegrationController) {
        tabBarIntegrationController->Object()->SetActive(false);
    }
}

void MissionsSceneController::OnCanvasVisible() {
    OnBecomeVisible();
}

void MissionsSceneController::OnBecomeVisible() {
    if (requiresRefresh) {
        StartUpdateData();
    }
}

Task<bool> MissionsSceneController::UpdateDataAsync(CancellationToken /*token*/) {
    // Cleared at the start, so showing the screen again starts no further update unless the flag
    // has been set anew.
    requiresRefresh = false;
    if (tabBarIntegrationController) {
        tabBarIntegrationController->Object()->SetActive(true);
    }
    co_return true;
}

} // namespace Vexlin
