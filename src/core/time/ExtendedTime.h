#pragma once

#include "engine/time/Clock.h"

namespace Vexlin {

/// The real seconds since the app started, for time stamps, durations and the ages of cached things.
struct ExtendedTime {
    static double RealtimeSinceStartup() { return Clock::RealTime(); }
};

} // namespace Vexlin
