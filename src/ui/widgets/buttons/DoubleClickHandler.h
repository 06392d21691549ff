#pragma once

#include "engine/events/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

/// Tells clicks from double clicks, by holding a single click back until a second can no longer come.
class DoubleClickHandler : public Component, public IPointerClickHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds DOUBLE_CLICK_TIME{0.35};

    /// Without it, every click is reported at once.
    OBSERVABLE(bool, doubleClickEnabled, DoubleClickEnabled, true);

    Event<> OnClick;
    Event<> OnDoubleClick;

    void TriggerClick();
    void TriggerDoubleClick();
    void ResetCountdown() { std::exchange(doubleClickCountdown, {}).Stop(); }

    void OnPointerClick(PointerEventData& event) override;

private:
    Routine CountDown();

    Routine doubleClickCountdown;
};

} // namespace Vexlin
