/*
 * Counts a time down by each frame's delta, looking for a cancel before each wait; zero or less
 * finishes at once.
 */
#include "ui/sequences/SequenceActionDelay.h"

#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"

namespace Vexlin {

Task<bool> SequenceActionDelay::ExecuteInternal() {
    float remaining = time;
    while (!IsCancelled() && remaining > 0) {
        co_await NextFrame();
        remaining -= Clock::DeltaTime();
    }
    co_return true;
}

} // namespace Vexlin
