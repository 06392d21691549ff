/*
 * Derives game time and real time from one source, the steady clock or a time moved by hand.
 * `BeginFrame` reads that source once and stores the frame's values, so that they stay the same
 * until the next frame. `Advance` moves the stepped time, which the next `BeginFrame` then turns
 * into a delta.
 */
#include "engine/time/Clock.h"

#include "engine/time/FrameLoop.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Vexlin {
namespace {

constexpr double LongestGameFrame = 1.0 / 3;
constexpr double SmoothingWeight = 0.2;
constexpr double MillisecondsPerSecond = 1000;

const auto processStart = std::chrono::steady_clock::now();

// These are atomic because other threads may read the real time and the date while the main thread
// steps the clock.
std::atomic<bool> stepped = false;
std::atomic<double> steppedTime = 0;
std::atomic<qint64> steppedEpochMilliseconds = 0;

std::int64_t frameCount = 0;
double gameTime = 0;
double deltaTime = 0;
double smoothDeltaTime = 0;
double unscaledTime = 0;
double unscaledDeltaTime = 0;
float timeScale = 1;

qint64 SteppedMilliseconds() {
    return std::llround(steppedTime * MillisecondsPerSecond);
}

} // namespace

std::int64_t Clock::FrameCount() {
    return frameCount;
}

double Clock::Time() {
    return gameTime;
}

float Clock::DeltaTime() {
    return float(deltaTime);
}

float Clock::SmoothDeltaTime() {
    return float(smoothDeltaTime);
}

double Clock::UnscaledTime() {
    return unscaledTime;
}

float Clock::UnscaledDeltaTime() {
    return float(unscaledDeltaTime);
}

float Clock::TimeScale() {
    return timeScale;
}

void Clock::SetTimeScale(float scale) {
    // A negative scale becomes zero, so game time can stand still but not run backwards.
    timeScale = std::max(scale, 0.0F);
}

double Clock::RealTime() {
    return stepped ? steppedTime.load() : Seconds(std::chrono::steady_clock::now() - processStart).count();
}

DateTime Clock::UtcNow() {
    return DateTime::FromUnixMilliseconds(stepped ? steppedEpochMilliseconds + SteppedMilliseconds()
                                                  : QDateTime::currentMSecsSinceEpoch());
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

void Clock::UseSteppedTime() {
    if (stepped) {
        return;
    }
    // Stepping goes on from the last frame's start, so the next delta holds just what is advanced.
    // The date is taken over while `UtcNow` still reads the system, hence the flag goes up last.
    steppedTime = unscaledTime;
    SetUtcNow(UtcNow());
    stepped = true;
}

bool Clock::IsStepped() {
    return stepped;
}

void Clock::SetUtcNow(const DateTime& utc) {
    // Stores the date at stepped time zero: `UtcNow` adds the stepped milliseconds back, so the
    // date moves along with the steps.
    steppedEpochMilliseconds = utc.ToUnixMilliseconds() - SteppedMilliseconds();
}

void Clock::Advance(Seconds duration) {
    UseSteppedTime();
    steppedTime = steppedTime + duration.count();
}

void Clock::BeginFrame() {
    const double now = RealTime();
    unscaledDeltaTime = now - unscaledTime;
    unscaledTime = now;
    // A long step is meant, and is no stall.
    const auto gameFrame = [](double span) {
        // At scale 1 a stall of 2 seconds counts as a third of a second, but a step of 2 seconds
        // counts in full.
        return timeScale * (stepped ? span : std::min(span, LongestGameFrame));
    };
    deltaTime = gameFrame(unscaledDeltaTime);
    // The smoothed time is how long frames take. An idle pause is the loop's choice and says nothing of that;
    // how long the frame before it worked does, and a still screen then counts as fast as its frames could
    // come.
    const double frameTime =
        FrameLoop::FollowsIdlePause()
            ? gameFrame(std::max(1.0 / FrameLoop::TargetFrameRate(), FrameLoop::LastFrameWork().count()))
            : deltaTime;
    // The first frame has nothing to blend with. Later ones move a fifth of the way: from 0.010
    // towards 0.020 gives 0.012.
    smoothDeltaTime = frameCount == 0 ? frameTime : std::lerp(smoothDeltaTime, frameTime, SmoothingWeight);
    gameTime += deltaTime;
    ++frameCount;
}

} // namespace Vexlin
