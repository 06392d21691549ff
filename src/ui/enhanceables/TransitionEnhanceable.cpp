/*
 * Moves the level to a target at once or frame by frame; a new request stops the running one and
 * starts from the level reached.
 */
#include "ui/enhanceables/TransitionEnhanceable.h"

#include "engine/geometry/Maths.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

void TransitionEnhanceable::Enhance(float newLevel) {
    Enhance(newLevel, false);
}

void TransitionEnhanceable::Enhance(float newLevel, bool immediate) {
    ResetTransition();
    // With a transition time of 0.25, going from 0.25 to 1 takes 0.1875 seconds.
    const float duration = std::abs(newLevel - Level()) * TransitionTime();
    if (immediate || duration <= 0) {
        SetLevel(newLevel);
        return;
    }
    transition = EnhanceOverTime(newLevel, duration).Detach();
    Sync();
}

Routine TransitionEnhanceable::EnhanceOverTime(float target, float duration) {
    const float start = Level();
    for (float remaining = duration; remaining > 0;) {
        co_await NextFrame();
        remaining -= Clock::DeltaTime();
        // The last step sets the target itself, so that neither a long frame nor the curve leaves
        // the level beside it.
        SetLevel(remaining > 0
                     ? Maths::LerpUnclamped(start, target, Ease::Get(1 - remaining / duration, ease))
                     : target);
    }
}

} // namespace Vexlin
