/*
 * Starts a hold timer on each press and plays the effect when it runs out, unless a release or an
 * exit stops the timer first.
 */
#include "ui/effects/PressedEffectTrigger.h"

#include "core/utility/Check.h"
#include "engine/tasks/Tasks.h"
#include "ui/effects/Effect.h"

namespace Vexlin {

void PressedEffectTrigger::Awake() {
    Check(this, holdTime >= 0, "holdTime");
}

void PressedEffectTrigger::OnPointerDown(PointerEventData&) {
    pending.Stop();
    pending = PlayAfterHold();
}

Routine PressedEffectTrigger::PlayAfterHold() {
    if (holdTime > 0) {
        co_await DelayScaled(Seconds(holdTime));
    }
    if (effect) {
        effect->Play();
    }
}

} // namespace Vexlin
