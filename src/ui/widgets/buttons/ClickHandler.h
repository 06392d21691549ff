/*
 * Keeps the events, wait times and state for telling gestures apart, where a release stops both a
 * hold that is not yet due and a single click still waiting.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

#include <optional>

namespace Vexlin {

/// Tells single taps, double taps and long presses apart.
class ClickHandler : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    // Raised only after the double click wait has run out, so it comes later than the tap itself.
    Event<PointerEventData> OnSingleClick;
    Event<PointerEventData> OnDoubleClick;
    Event<PointerEventData> OnClickAndHold;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override { StopAllRoutines(); }
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    Routine WaitForHold(PointerEventData event);
    Routine WaitForSingleClick(PointerEventData event);
    void Report(const Event<PointerEventData>& gesture, PointerEventData event);

    /// In seconds.
    AUTHORED(float, doubleClickWaitTime, 0.3F);
    AUTHORED(float, clickAndHoldWaitTime, 0.5F);
    // Empty until the first click after enabling, so that click cannot count as a double one.
    std::optional<double> lastClickTime;
    bool clickedAndHeld = false;
};

} // namespace Vexlin
