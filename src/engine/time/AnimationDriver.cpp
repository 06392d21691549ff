/*
 * Installs itself as Qt's animation driver and advances in the frame loop's `Animating` phase
 * while running, reporting the game time since its last start in rounded milliseconds.
 */
#include "engine/time/AnimationDriver.h"

#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {

AnimationDriver::AnimationDriver() {
    install();
    keepRunning.start();
    FrameLoop::Animating.Add(this, [this] {
        if (isRunning()) {
            advance();
        }
    });
}

qint64 AnimationDriver::elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(Seconds(Clock::Time() - startTime)).count();
}

void AnimationDriver::start() {
    startTime = Clock::Time();
    QAnimationDriver::start();
}

} // namespace Vexlin
