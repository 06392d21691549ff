/*
 * Turns what happened between frames into the wait before the next one: `Wake` sets flags that
 * `BeginFrame` and `EndFrame` read and clear.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>

namespace Vexlin {

bool FramePacer::Wake() {
    if (!idling) {
        happened = true;
        return false;
    }
    idling = false;
    woken = true;
    wokeAlone = true;
    return true;
}

bool FramePacer::BeginFrame() {
    return idling || std::exchange(woken, false);
}

Seconds FramePacer::EndFrame(double now, Seconds frame, std::optional<Seconds> nextDue) {
    if (std::exchange(happened, false)) {
        wokeAlone = false;
        lastHappened = now;
        quietFor = IdleAfter;
    } else if (std::exchange(wokeAlone, false)) {
        lastHappened = now;
        quietFor = IdleAfterLoneWake;
    }
    idling = now - lastHappened >= quietFor.count();
    if (!idling) {
        return frame;
    }
    // `std::clamp` needs ordered bounds, hence the `max`. With a `frame` of 0.016 s, a delay due
    // in 0.03 s gives 0.03 s, and one due in 2 s gives 0.1 s.
    return std::clamp(nextDue.value_or(IdleFrame), frame, std::max(frame, IdleFrame));
}

} // namespace Vexlin
