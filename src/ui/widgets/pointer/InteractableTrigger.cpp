/*
 * Turns pointer events into press, click, double click and long press, with waits kept in Routine
 * slots that later events cancel. A press starts the long-press timer if longPress is set. With
 * doubleClick, the first release and click are held back for SingleClickThreshold, so that a
 * second press can stop them. pressCount and didLongPress carry the gesture from one handler to
 * the next, and ResetState drops both along with the timers.
 */
#include "ui/widgets/pointer/InteractableTrigger.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

#include <utility>

namespace Vexlin {

void InteractableTrigger::SetDoubleClick(bool enabled) {
    if (std::exchange(doubleClick, enabled) != enabled) {
        Q_EMIT doubleClickChanged();
    }
}

void InteractableTrigger::SetLongPress(bool enabled) {
    if (std::exchange(longPress, enabled) != enabled) {
        Q_EMIT longPressChanged();
    }
}

void InteractableTrigger::ResetState() {
    StopTimers();
    pressCount = 0;
    didLongPress = false;
}

void InteractableTrigger::OnPointerDown(PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    // A finger that is lifted also leaves, and that exit must not end the press that follows.
    pointerExitDelay.Stop();
    if (longPress) {
        StopLongPress();
        longPressTrigger = TimeLongPress().Detach();
    }
    // The first press makes the count 1 and is reported below. A second one within the wait makes
    // it 2 and cancels the pending release and click, so listeners see one unbroken press and
    // `held` stays true. Without doubleClick the count stays 0.
    if (doubleClick && ++pressCount > 1) {
        pointerUpDelay.Stop();
        clickDelay.Stop();
        return;
    }
    ReportPressed(true);
}

void InteractableTrigger::OnPointerUp(PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    StopLongPress();
    // Read before the reset below, which clears didLongPress. CompleteLongPress has already
    // reported the release, so this one must stay silent.
    const bool endsLongPress = didLongPress;
    // A press that became a drag must not count towards a double click, so pressCount goes back to
    // 0 here.
    if (event.dragging && (didLongPress || doubleClick)) {
        ResetState();
    }
    if (endsLongPress) {
        return;
    }
    if (doubleClick && !event.dragging && pressCount < 2) {
        Schedule(pointerUpDelay, DelayScaled(SingleClickThreshold), &InteractableTrigger::CompletePointerUp);
    } else {
        ReportPressed(false);
    }
}

void InteractableTrigger::OnPointerExit(PointerEventData& event) {
    // The wait gives a new press time to cancel the exit, and lets a click in the same frame still
    // see didLongPress.
    Schedule(pointerExitDelay, doubleClick ? DelayScaled(SingleClickThreshold) : EndOfFrame(),
             &InteractableTrigger::CompletePointerExit);
}

void InteractableTrigger::OnPointerClick(PointerEventData& event) {
    if (!IsInteractable()) {
        return;
    }
    StopLongPress();
    // didLongPress outlives the release for this test: the click that ends a long press is
    // swallowed, and the state cleared for the next gesture.
    if (didLongPress) {
        ResetState();
    } else if (!doubleClick) {
        CompleteClick();
    } else if (pressCount < 2) {
        Schedule(clickDelay, DelayScaled(SingleClickThreshold), &InteractableTrigger::CompleteClick);
    } else {
        CompleteDoubleClick();
    }
}

void InteractableTrigger::OnEnable() {
    Selectable::OnEnable();
    ResetState();
    SetIsHeld(false);
}

void InteractableTrigger::Schedule(Routine& slot, Task<> wait, Step step) {
    slot.Stop();
    slot = RunAfter(std::move(wait), step).Detach();
}

Routine InteractableTrigger::RunAfter(Task<> wait, Step step) {
    co_await wait;
    (this->*step)();
}

Routine InteractableTrigger::TimeLongPress() {
    const double start = Clock::Time();
    while (Clock::Time() < start + LongPressThreshold.count()) {
        // Progress is the share of the threshold that has passed: 0.13 s into 0.65 s gives 0.2.
        OnLongPressProgress.Raise(float((Clock::Time() - start) / LongPressThreshold.count()));
        co_await NextFrame();
    }
    OnLongPressProgress.Raise(1);
    CompleteLongPress();
}

void InteractableTrigger::StopTimers() {
    pointerUpDelay.Stop();
    clickDelay.Stop();
    StopLongPress();
}

void InteractableTrigger::StopLongPress() {
    // The slot is emptied before listeners hear the 0, so a handler that comes back here finds no
    // timer to stop twice.
    if (const Routine timer = std::exchange(longPressTrigger, {}); timer.IsRunning()) {
        timer.Stop();
        OnLongPressProgress.Raise(0);
    }
}

void InteractableTrigger::CompleteLongPress() {
    VELog::LogWarning("!!! LONG PRESS !!!");
    ResetState();
    // Set after ResetState, which would clear it again.
    didLongPress = true;
    ReportPressed(false);
    OnLongPressed.Raise();
}

void InteractableTrigger::CompleteClick() {
    pressCount = 0;
    OnClicked.Raise();
}

void InteractableTrigger::CompleteDoubleClick() {
    clickDelay.Stop();
    pressCount = 0;
    OnDoubleClicked.Raise();
}

void InteractableTrigger::CompletePointerExit() {
    // ResetState cancels a release that is still waiting, which would leave `held` true, so it is
    // reported first.
    if (pointerUpDelay.IsRunning()) {
        ReportPressed(false);
    }
    ResetState();
}

void InteractableTrigger::ReportPressed(bool isPressed) {
    SetIsHeld(isPressed);
    OnPressedStateChanged.Raise(isPressed);
}

} // namespace Vexlin
