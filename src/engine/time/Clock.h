#pragma once

#include "engine/text/DateTime.h"
#include "engine/time/Seconds.h"

#include <cstdint>

namespace Vexlin {

/// The one clock behind updates, delays, time-outs and animations. Times are in seconds. `RealTime`, `UtcNow`
/// and `Now` may be read on any thread.
class Clock {
public:
    static std::int64_t FrameCount();

    /// Game time at the start of this frame. It follows the time scale and skips long stalls.
    static double Time();
    static float DeltaTime();
    static float SmoothDeltaTime();

    /// Real time at the start of this frame.
    static double UnscaledTime();
    static float UnscaledDeltaTime();

    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Real time since the process started, at this very moment.
    static double RealTime();
    static DateTime UtcNow();
    static DateTime Now();

    /// Cuts the clock loose from the system's: from now on only `FrameLoop::Step` moves it.
    static void UseSteppedTime();
    static bool IsStepped();

    /// Sets the date of a stepped clock.
    static void SetUtcNow(const DateTime& utc);

private:
    friend class FrameLoop;

    static void Advance(Seconds duration);
    static void BeginFrame();
};

} // namespace Vexlin
