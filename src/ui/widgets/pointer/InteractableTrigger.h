#pragma once

#include "engine/controls/Selectable.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

/// Turns the pointer events of a control into gestures: pressed and released, click, double click and long
/// press. Its children bind to `held` for the pressed look.
class InteractableTrigger : public Selectable, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How long a first click waits for a second press.
    static constexpr Seconds SingleClickThreshold{0.15};
    static constexpr Seconds LongPressThreshold{0.65};

    OBSERVABLE(bool, held, IsHeld, false);

    Event<bool> OnPressedStateChanged;
    Event<> OnClicked;
    Event<> OnDoubleClicked;
    Event<> OnLongPressed;
    /// From 0 to 1, and 0 again when the press ends.
    Event<float> OnLongPressProgress;

    /// Forgets the gesture under way.
    void ResetState();

    /// Whether a second press makes a double click, and a held press a long press; each tells its change,
    /// as a write of the property does, without the property's look-up by name.
    void SetDoubleClick(bool enabled);
    void SetLongPress(bool enabled);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    using Step = void (InteractableTrigger::*)();

    /// Replaces the wait in `slot`. It runs on while the object is inactive.
    void Schedule(Routine& slot, Task<> wait, Step step);
    Routine RunAfter(Task<> wait, Step step);
    Routine TimeLongPress();
    void StopTimers();
    void StopLongPress();
    void CompleteLongPress();
    void CompletePointerUp() { ReportPressed(false); }
    void CompleteClick();
    void CompleteDoubleClick();
    void CompletePointerExit();
    void ReportPressed(bool isPressed);

    AUTHORED(bool, doubleClick, false);
    AUTHORED(bool, longPress, false);
    int pressCount = 0;
    bool didLongPress = false;
    Routine pointerExitDelay;
    Routine pointerUpDelay;
    Routine clickDelay;
    Routine longPressTrigger;
};

} // namespace Vexlin
