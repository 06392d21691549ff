/*
 * Waits for clicks on a deactivated button and answers with a popup whose texts are looked up at
 * that moment.
 */
#include "ui/widgets/tabs/DeactivatedButtonPopup.h"

#include "core/localization/I2Loc.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/buttons/ButtonDepressedDetectionBase.h"

namespace Vexlin {

void DeactivatedButtonPopup::Awake() {
    if (!myButtonDetection) {
        myButtonDetection = GetComponent<ButtonDepressedDetectionBase>();
    }
    if (myButtonDetection) {
        myButtonDetection->onClickOnDeactivatedButton.Add(this, &DeactivatedButtonPopup::SpawnPopUp);
    }
}

void DeactivatedButtonPopup::SetMessage(const QString& text) {
    messageText = text;
    myPopupData.message = I2Loc::Get(text.isEmpty() ? FEATURE_DISABLED_POPUP : text);
    myPopupData.confirmText = I2Loc::Get("Common/Confirm");
}

void DeactivatedButtonPopup::SpawnPopUp() {
    // The subscription outlives a disabling of this component, so the check here is what lets
    // Tab::SetButtonEnabled switch the popup off.
    if (!IsEnabled()) {
        return;
    }
    // Fills the popup data even if nobody has called SetMessage, and looks the terms up afresh for
    // each popup.
    SetMessage(messageText);
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(myPopupData);
    }
}

} // namespace Vexlin
