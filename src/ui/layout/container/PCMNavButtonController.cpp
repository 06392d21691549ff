#include "ui/layout/container/PCMNavButtonController.h"

#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void PCMNavButtonController::Awake() {
    buttonRoot->SetActive(false);
    pcmButton->OnClick.Add(this, [this] { OnClickedAction.Raise(); });
}

void PCMNavButtonController::Init(bool featureAvailable) {
    buttonRoot->SetActive(featureAvailable);
    pcmButton->SetInteractable(featureAvailable);
}

} // namespace Vexlin
