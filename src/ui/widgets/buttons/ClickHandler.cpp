/*
 * Sorts pointer input into gestures by timing: a press starts the wait for a hold, and a click
 * either completes a double click or starts the wait for a single one.
 */
#include "ui/widgets/buttons/ClickHandler.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void ClickHandler::OnPointerDown(PointerEventData& event) {
    clickedAndHeld = false;
    WaitForHold(event);
}

void ClickHandler::OnPointerClick(PointerEventData& event) {
    const std::optional<double> previous = std::exchange(lastClickTime, Clock::UnscaledTime());
    // With the default 0.3, clicks at 10.0 and 10.2 seconds make a double click, while a second
    // one at 10.5 starts a new single wait.
    if (previous && Clock::UnscaledTime() - *previous < doubleClickWaitTime) {
        Report(OnDoubleClick, event);
    } else if (!clickedAndHeld) {
        WaitForSingleClick(event);
    }
}

void ClickHandler::OnEnable() {
    StopAllRoutines();
    lastClickTime.reset();
}

Routine ClickHandler::WaitForHold(PointerEventData event) {
    co_await DelayScaled(Seconds(clickAndHoldWaitTime));
    clickedAndHeld = true;
    Report(OnClickAndHold, event);
}

Routine ClickHandler::WaitForSingleClick(PointerEventData event) {
    co_await DelayScaled(Seconds(doubleClickWaitTime));
    Report(OnSingleClick, event);
}

void ClickHandler::Report(const Event<PointerEventData>& gesture, PointerEventData event) {
    event.pointerPress = Object();
    gesture.Raise(event);
}

} // namespace Vexlin
