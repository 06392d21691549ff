/*
 * Opens the help page, whose address is itself a localised term, when the FAQ button is clicked.
 */
#include "ui/gates/MaintenanceModeComponent.h"

#include "core/localization/I2Loc.h"
#include "platform/device/Device.h"
#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void MaintenanceModeComponent::Awake() {
    faqButton->OnClick.Add(this, &MaintenanceModeComponent::OnFaqClicked);
}

void MaintenanceModeComponent::OnFaqClicked() {
    Device::OpenUrl(I2Loc::Get(FaqUrlTerm));
}

} // namespace Vexlin
