#pragma once

#include "engine/tasks/Task.h"
#include "engine/time/Seconds.h"

// Waits on the frame loop. Those that are due in one frame resume after its updates, in the order they began.
// A cancelled token ends a wait at once, with OperationCancelled.

namespace Vexlin {

Task<> NextFrame(const CancellationToken& token = {});

/// Resumes after this frame's late updates.
Task<> EndOfFrame();

/// Waits in real time, and at least until the next frame.
Task<> Delay(Seconds duration, const CancellationToken& token = {});

/// Waits in game time, which the time scale stretches, and at least until the next frame.
Task<> DelayScaled(Seconds duration, const CancellationToken& token = {});

/// Waits until a condition holds, asking at once and then every frame. It can only be awaited on the spot,
/// which is what makes it safe for the condition to capture `this` and locals.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition, CancellationToken token = {});

    Detail::Awaiter<Task<>> AwaitIn(Detail::Coroutine& coroutine) &&;

private:
    std::function<bool()> condition;
    CancellationToken token;
};

WaitUntil WaitWhile(std::function<bool()> condition, const CancellationToken& token = {});

namespace Detail {

void ResumeDueWaits();
void ResumeEndOfFrameWaits();

} // namespace Detail
} // namespace Vexlin
