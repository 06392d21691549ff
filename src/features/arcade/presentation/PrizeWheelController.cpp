/*
 * Connects the arcade's play flow to the spinning wheel. A play response starts the spin towards
 * its prize index, and the spinner's completion event brings that index back to clear the slot and
 * begin the celebration.
 */
#include "features/arcade/presentation/PrizeWheelController.h"

#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "features/arcade/presentation/PrizeWheelView.h"
#include "features/arcade/presentation/SpinnerComponent.h"

namespace Vexlin::Arcade {

IArcadeView& PrizeWheelController::View() const {
    return *view;
}

void PrizeWheelController::OnEnable() {
    ArcadeControllerBase::OnEnable();
    spinnerComponent->WheelSpinComplete.Add(this, &PrizeWheelController::SpinComplete);
}

void PrizeWheelController::OnDisable() {
    // Pairs with the subscription in OnEnable, so switching the controller off and on does not
    // handle one spin twice.
    spinnerComponent->WheelSpinComplete.Remove(this, &PrizeWheelController::SpinComplete);
    ArcadeControllerBase::OnDisable();
}

void PrizeWheelController::OnStartAction(const ArcadeService::ArcadePlayResponse& data) {
    spinnerComponent->StartSpinWheel(data.PrizeIndex);
}

void PrizeWheelController::SpinComplete(int prizeIndex) {
    view->EndSpin();
    // The slot is null for an index out of range, and the remaining steps still run.
    if (const Ref<AttachPointItem> slot = view->GetAttachPoint(prizeIndex)) {
        slot->Hide();
    }
    view->ClaimPrize();
    RemoveFromArcade(prizeIndex);
    StartCelebration();
}

} // namespace Vexlin::Arcade
