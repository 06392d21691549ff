#include "engine/tasks/Waits.h"

#include "engine/tasks/NextWork.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Vexlin {
namespace {

using Detail::TaskState;

// Sums of frame lengths must not miss a delay's end by a rounding error.
constexpr double Tolerance = 1e-7;

/// When a delay ends, on the clock it is measured by.
struct DelayEnd {
    double (*now)() = nullptr;
    double end = 0;
};

struct Wait {
    std::shared_ptr<TaskState> state;
    std::function<bool()> isDue;
    /// A condition may refer to its waiter's frame, so it is never asked once the waiter has gone.
    bool needsWaiter = false;
    std::optional<DelayEnd> delay;
    std::int64_t begunInFrame = Clock::FrameCount();
    /// A delay's, while its token may give it up.
    Registration givingUp;
};

std::vector<Wait> waits;
std::vector<std::shared_ptr<TaskState>> endOfFrameWaits;

/// Delays that their token ended before their time since the waits were last gone through. Nothing else ends
/// a delay early, so while there are none, a delay still to come goes on without a look at its task: a screen
/// may hold dozens of delays, and that look, at a task elsewhere in memory, is most of going through them.
int delaysGivenUp = 0;

Task<> Begin(std::function<bool()> isDue, const CancellationToken& token, bool needsWaiter = false,
             std::optional<DelayEnd> delay = {}) {
    const auto state = std::make_shared<TaskState>();
    state->FinishOn(token, TaskState::Status::Cancelled);
    Wait& wait = waits.emplace_back(state, std::move(isDue), needsWaiter, delay);
    if (delay && token.CanBeCancelled()) {
        // Counted at once for a token already cancelled.
        wait.givingUp = token.Register([] { ++delaysGivenUp; });
    }
    return Task<>(state);
}

Task<> BeginDelay(double (*now)(), Seconds duration, const CancellationToken& token) {
    const double end = now() + duration.count() - Tolerance;
    return Begin([now, end] { return now() >= end; }, token, false, DelayEnd{now, end});
}

/// How much real time is left of a delay. Game time moves on only as frames begin, at the time scale.
std::optional<double> RealSecondsLeft(const DelayEnd& delay) {
    const double left = delay.end - delay.now();
    if (delay.now == &Clock::RealTime || left <= 0) {
        return left;
    }
    return Clock::TimeScale() > 0 ? std::optional(left / Clock::TimeScale()) : std::nullopt;
}

/// Whether the wait is a delay still to come that no token can have ended since the waits were last gone
/// through: it goes on, as its poll would say.
bool IsPlainlyAhead(const Wait& wait, bool anyGivenUp) {
    return !anyGivenUp && delaysGivenUp == 0 && wait.delay && wait.delay->now() < wait.delay->end;
}

/// Resumes the waiters if the wait is over, and tells whether it goes on.
bool Poll(Wait& wait) {
    if (wait.state->HasFired() || (wait.needsWaiter && !wait.state->HasCallbacks())) {
        return false;
    }
    try {
        if (wait.begunInFrame == Clock::FrameCount() || !wait.isDue()) {
            return true;
        }
    } catch (...) {
        wait.state->Fail(std::current_exception());
    }
    // Withdrawn first: a waiter that cancels the token of the delay that has just ended gives up nothing.
    wait.givingUp.Reset();
    wait.state->Succeed();
    return false;
}

} // namespace

Task<> NextFrame(const CancellationToken& token) {
    return Begin([] { return true; }, token);
}

Task<> EndOfFrame() {
    return Task<>(endOfFrameWaits.emplace_back(std::make_shared<TaskState>()));
}

Task<> Delay(Seconds duration, const CancellationToken& token) {
    return BeginDelay(&Clock::RealTime, duration, token);
}

Task<> DelayScaled(Seconds duration, const CancellationToken& token) {
    return BeginDelay(&Clock::Time, duration, token);
}

WaitUntil::WaitUntil(std::function<bool()> condition, CancellationToken token)
    : condition(std::move(condition)), token(std::move(token)) {}

Detail::Awaiter<Task<>> WaitUntil::AwaitIn(Detail::Coroutine& coroutine) && {
    if (!token.IsCancelled() && condition()) {
        return {Task<>(), coroutine};
    }
    return {Begin(std::move(condition), token, true), coroutine};
}

WaitUntil WaitWhile(std::function<bool()> condition, const CancellationToken& token) {
    return WaitUntil(std::not_fn(std::move(condition)), token);
}

// A waiter's next wait takes the place of the one that ended, so loops keep their order from frame to frame.
// The lists being gone through keep their storage from one frame to the next, as a still screen waits on
// the same few every frame.
void Detail::ResumeDueWaits() {
    static std::vector<Wait> polled;
    polled.swap(waits);
    // One given up while these are gone through is seen by those after it now, and by all of them next time.
    const bool anyGivenUp = std::exchange(delaysGivenUp, 0) > 0;
    for (Wait& wait : polled) {
        if (IsPlainlyAhead(wait, anyGivenUp) || Poll(wait)) {
            waits.push_back(std::move(wait));
        }
        wait.state.reset();
    }
    polled.clear();
}

std::optional<Seconds> Detail::NextDelayEnd() {
    // Asked after every frame, of every wait: a delay is judged by its end first, held beside it, and only
    // one that would end sooner than those seen is looked up to see whether it is over already.
    std::optional<double> first;
    for (const Wait& wait : waits) {
        if (!wait.delay) {
            continue;
        }
        const std::optional<double> left = RealSecondsLeft(*wait.delay);
        if (left && (!first || *left < *first) && !wait.state->HasFired()) {
            first = *left;
        }
    }
    return first ? std::optional(Seconds(std::max(*first, 0.0))) : std::nullopt;
}

void Detail::ResumeEndOfFrameWaits() {
    static std::vector<std::shared_ptr<TaskState>> resumed;
    resumed.swap(endOfFrameWaits);
    for (const auto& state : resumed) {
        state->Succeed();
    }
    resumed.clear();
}

} // namespace Vexlin
