/*
 * Wires a closable sheet that shows the avatar picker in its assigning mode. Awake connects the
 * optional close button and starts the picker; Close then leaves either as a popup or as a screen,
 * depending on the configured bundle.
 */
#include "features/customization/presentation/screen/ProfileCustomizationController.h"

#include "core/config/GameConfig.h"
#include "engine/controls/Button.h"
#include "features/customization/presentation/AvatarsSelectionController.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Customization {

void ProfileCustomizationController::Awake() {
    if (closeButton) {
        closeButton->Clicked.Add(this, &ProfileCustomizationController::Close);
    }
    auto data = std::make_shared<AvatarsSelectionData>();
    data->ListType = AvatarListType::Assigning;
    selectionController->Init(data);
}

void ProfileCustomizationController::Close() {
    // A bundle with a bottom sheet holds this as a popup, so the popup is closed and the screen
    // behind it stays; the return keeps NavigateBack from running too.
    if (GameConfig::HasBottomSheetFor(GameConfig::Bundle())) {
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->ClosePopup();
        }
        return;
    }
    Navigator::NavigateBack();
}

} // namespace Vexlin::Customization
