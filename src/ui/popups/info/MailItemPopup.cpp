#include "ui/popups/info/MailItemPopup.h"

namespace Vexlin {

// Needs both objects: if either is absent, neither is switched, so the template's own look stays.
void MailItemPopup::SetConfirmButtonVisuals(MailItemPopupData::ConfirmType type) {
    if (!claimVisualsObject || !deleteVisualsObject) {
        return;
    }
    const bool claim = type == MailItemPopupData::ConfirmType::Claim;
    claimVisualsObject->SetActive(claim);
    deleteVisualsObject->SetActive(!claim);
}

} // namespace Vexlin
