/*
 * Counts the remaining time down each frame and hands the eased progress to the derived class. A
 * tap sets the remaining time to 0, which also ends the loop.
 */
#include "ui/sequences/SequenceActionTransition.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

Task<bool> SequenceActionTransition::ExecuteInternal() {
    timeRemaining = duration;
    while (timeRemaining > 0 && !IsCancelled()) {
        // With 1.5 of 2 seconds left, the curve is read at 0.25.
        UpdateProgress(Ease::Get(1 - timeRemaining / duration, ease));
        co_await NextFrame();
        timeRemaining -= Clock::DeltaTime();
    }
    CompleteTransition();
    co_return true;
}

bool SequenceActionTransition::Iterate() {
    if (timeRemaining > 0) {
        CompleteTransition();
        return true;
    }
    return SequenceAction::Iterate();
}

void SequenceActionTransition::CompleteTransition() {
    timeRemaining = 0;
    UpdateProgress(1);
}

} // namespace Vexlin
