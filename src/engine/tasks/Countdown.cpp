/*
 * Compares the UTC clock with the end between delays, then leaves the callback to a separate task.
 */
#include "engine/tasks/Countdown.h"

#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"

namespace Vexlin {

namespace {

constexpr Seconds CountdownStep{1};

Task<> FireNextFrame(std::function<void()> fired) {
    co_await NextFrame();
    fired();
}

} // namespace

Routine CountdownTo(DateTime end, std::function<void()> fired) {
    while (end > Clock::UtcNow()) {
        co_await Delay(CountdownStep);
    }
    // The dropped task runs on by itself.
    FireNextFrame(std::move(fired));
}

} // namespace Vexlin
