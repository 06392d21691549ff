#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Component.h"

namespace Vexlin {

class Effect;

/// Plays an effect once its object has been pressed for a while.
class PressedEffectTrigger : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override { pending.Stop(); }
    void OnPointerExit(PointerEventData&) override { pending.Stop(); }

protected:
    void Awake() override;

private:
    Routine PlayAfterHold();

    AUTHORED_EXPECTED(Effect, effect);
    /// In seconds, not negative.
    AUTHORED(float, holdTime, 0);

    Routine pending;
};

} // namespace Vexlin
