#include "features/progression/presentation/ProgressionHubController.h"

#include "ui/navigation/tabs/BaseTabBarIntegrationController.h"
#include "ui/popups/tooltips/TooltipManager.h"

namespace Vexlin::Progression {

void ProgressionHubController::Awake() {
    ScreenControllerBase::Awake();
    // The tabs are made from the seasons when the screen first shows.
    tabBarIntegrationController->Object()->SetActive(false);
}

void ProgressionHubController::ShowDataLoading() {
    loadingRoot->SetActive(true);
}

void ProgressionHubController::OnCanvasVisible() {
    if (!started) {
        started = true;
        building = Build();
        return;
    }
    tabBarIntegrationController->OnSceneFocus.Raise();
}

Task<> ProgressionHubController::Build() {
    ShowDataLoading();
    tabBarIntegrationController->Object()->SetActive(true);
    co_await tabBarIntegrationController->Built();
    loadingRoot->SetActive(false);
}

Task<> ProgressionHubController::Built() const {
    return building;
}

void ProgressionHubController::OnCanvasInvisible() {
    // A tooltip on a tab does not outlive the screen's showing.
    if (const Ref<TooltipManager> tooltips = TooltipManager::Instance()) {
        tooltips->HideTooltips();
    }
}

} // namespace Vexlin::Progression
