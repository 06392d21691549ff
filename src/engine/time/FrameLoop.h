#pragma once

#include "engine/events/Event.h"
#include "engine/time/Seconds.h"

namespace Vexlin {

/// Runs the frames. Its events are the phases of one, in the order given here; components have `Update` and
/// `LateUpdate` instead. Qt draws between frames, and only if something changed.
class FrameLoop {
public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr Seconds DefaultFrame{1.0 / DefaultFrameRate};

    /// The clock has moved and worker jobs have delivered. Scenes finish loading and input is read.
    static inline Event<> Started;
    /// Components update. Then the waits that are due resume.
    static inline Event<> Updating;
    static inline Event<> Animating;
    /// Components update late. Then `EndOfFrame` resumes.
    static inline Event<> LateUpdating;
    /// Destroyed objects go and layouts settle.
    static inline Event<> Ending;

    /// Runs frames from Qt's event loop until `Stop`.
    static void Start();
    static void Stop();

    /// Moves the clock by hand, and runs one frame.
    static void Step(Seconds duration = DefaultFrame);

    static int TargetFrameRate();

    /// A rate that is not positive means the default.
    static void SetTargetFrameRate(int framesPerSecond);

private:
    static void RunFrame();
};

} // namespace Vexlin
