/*
 * Starts the confirmed fusion and reports the started instance and progress through OnComplete.
 * Initialize has to supply the data first; without it StartFuse ends at once.
 */
#include "features/fusion/presentation/hub/FusionConfirmController.h"

#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "features/fusion/business/FusionManager.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin::Fusion {

void FusionConfirmController::Awake() {
    Component::Awake();
    fuseButton->Clicked.Add(this, [this] { StartFuse(); });
    // Going back leaves the detail screen under it open.
    cancelButton->Clicked.Add(this, [] { Navigator::NavigatePopupBack(); });
}

void FusionConfirmController::Initialize(const Value& initializerData) {
    const auto* opened = initializerData.Unbox<FusionConfirmInitDataPtr>();
    if (!opened || !*opened) {
        return;
    }
    data = *opened;
    // Only the total of the progress pair is used, for both placeholders: a total of 5 passes {5,
    // 5}.
    const int total = data->Model ? data->Model->TotalProgress().second : 0;
    countText.SetText(I2Loc::Get("Crafting/CARDS_SELECTED_COUNT", {total, total}));
}

Task<> FusionConfirmController::StartFuse() {
    const auto manager = FusionManager::Instance();
    if (!data || !data->Model || !manager) {
        co_return;
    }
    FusionManager::StartResult started;
    {
        // The guard's scope ends with the start call, before the result is looked at or the popup
        // closes.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        started = co_await manager->StartCraftAsync(data->Model->CraftingDefinitionId(), data->Inputs);
    }
    if (!started.Success) {
        co_return;
    }
    // Closing the popup may end this controller, so the callback is reached through a local
    // pointer that keeps the data alive across the wait.
    const FusionConfirmInitDataPtr done = data;
    if (PopupPorts::ClosePopup) {
        co_await PopupPorts::ClosePopup();
    }
    done->OnComplete(true, GeneralResponseCode::SUCCESS, started.fusionInstanceDto, started.progress);
}

} // namespace Vexlin::Fusion
