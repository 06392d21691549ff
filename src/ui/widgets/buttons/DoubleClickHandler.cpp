/*
 * Holds a click back until a countdown ends, so that a second one can turn it into a double click;
 * with double clicks disabled it is raised at once.
 */
#include "ui/widgets/buttons/DoubleClickHandler.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

void DoubleClickHandler::TriggerClick() {
    ResetCountdown();
    OnClick.Raise();
}

void DoubleClickHandler::TriggerDoubleClick() {
    // A countdown left running would raise a plain click after the double one.
    ResetCountdown();
    OnDoubleClick.Raise();
}

void DoubleClickHandler::OnPointerClick(PointerEventData& event) {
    if (!DoubleClickEnabled()) {
        TriggerClick();
    } else if (doubleClickCountdown.IsRunning()) {
        TriggerDoubleClick();
    } else {
        doubleClickCountdown = CountDown();
    }
}

Routine DoubleClickHandler::CountDown() {
    co_await DelayScaled(DOUBLE_CLICK_TIME);
    OnClick.Raise();
}

} // namespace Vexlin
