#pragma once

#include "engine/time/Seconds.h"

#include <optional>

namespace Vexlin {

/// Decides how long the frame loop waits before its next frame. Frames come at the target rate while anything
/// happens: input, a change to draw, an answer or other work handed to the main thread. Once nothing has
/// happened for `IdleAfter`, the loop idles: a frame every `IdleFrame`, or sooner when a delay is due, until
/// something happens again and the next frame starts at the screen's next refresh. A still screen then runs a
/// few frames a second instead of sixty, and nothing that a user does waits for an idle frame.
///
/// A lone happening that ends a pause, such as a background poll's answer or a timer that changes nothing,
/// keeps the target rate only for `IdleAfterLoneWake`: long enough for what it sets going to show itself by
/// happening in turn, which brings the whole `IdleAfter` back, and short enough that a still screen woken
/// every few seconds stays still.
class FramePacer {
public:
    static constexpr Seconds IdleAfter{0.5};
    static constexpr Seconds IdleAfterLoneWake{0.1};
    static constexpr Seconds IdleFrame{0.1};

    /// Something happened. Tells whether the loop was idling, and so must start a frame now.
    bool Wake();

    /// A frame begins. Tells whether it follows an idle pause: its length then says how long the loop chose
    /// to wait, not how fast frames can come.
    bool BeginFrame();

    /// The frame has ended at `now`, in seconds: the wait before the next one. `frame` is the target rate's
    /// frame, `nextDue` how long until the first delay ends, if one is waited for.
    Seconds EndFrame(double now, Seconds frame, std::optional<Seconds> nextDue);

    bool IsIdling() const { return idling; }

private:
    /// Something happened while the loop ran at the target rate.
    bool happened = true;
    /// A happening ended a pause, and nothing has happened since.
    bool wokeAlone = false;
    double lastHappened = 0;
    /// How long after `lastHappened` the loop idles.
    Seconds quietFor = IdleAfter;
    bool idling = false;
    bool woken = false;
};

} // namespace Vexlin
