#include "ui/layout/container/PCMNavButtonController.h"

#include "ui/design/components/ButtonPresenter.h"

namespace Vexlin {

void PCMNavButtonController::Awake() {
    // The button starts hidden in its template; this wakes only once it is first shown.
    pcmButton->OnClick.Add(this, [this] { OnClickedAction.Raise(); });
}

void PCMNavButtonController::Init(bool featureAvailable) {
    buttonRoot->SetActive(featureAvailable);
    pcmButton->SetInteractable(featureAvailable);
}

} // namespace Vexlin
