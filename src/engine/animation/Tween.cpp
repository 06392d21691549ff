/*
 * Runs a coroutine that hands eased progress to a callback, frame by frame, until the duration has
 * passed.
 */
#include "engine/animation/Tween.h"

#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"

namespace Vexlin {

Routine Tween(Lifetime owner, Seconds duration, Ease::Type ease, std::function<void(float)> apply) {
    const CancellationToken ownerGone(owner);
    const double start = Clock::Time();
    // A duration of zero skips the loop, and so the division.
    for (double elapsed = 0; elapsed < duration.count(); elapsed = Clock::Time() - start) {
        apply(Ease::Get(static_cast<float>(elapsed / duration.count()), ease));
        co_await NextFrame(ownerGone);
    }
    apply(1);
}

} // namespace Vexlin
