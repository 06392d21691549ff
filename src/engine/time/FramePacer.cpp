#include "engine/time/FramePacer.h"

#include <algorithm>

namespace Vexlin {

bool FramePacer::Wake() {
    happened = true;
    if (!idling) {
        return false;
    }
    idling = false;
    woken = true;
    return true;
}

bool FramePacer::BeginFrame() {
    return idling || std::exchange(woken, false);
}

Seconds FramePacer::EndFrame(double now, Seconds frame, std::optional<Seconds> nextDue) {
    if (std::exchange(happened, false)) {
        lastHappened = now;
    }
    idling = now - lastHappened >= IdleAfter.count();
    if (!idling) {
        return frame;
    }
    return std::clamp(nextDue.value_or(IdleFrame), frame, std::max(frame, IdleFrame));
}

} // namespace Vexlin
