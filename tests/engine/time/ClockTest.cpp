/*
 * Steps a simulated clock by hand and checks that delays, game time and QML animations follow it
 * rather than the time the test really takes.
 */
#include "engine/time/Clock.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/engine/EngineTest.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using Time = EngineTest;

TEST_F(Time, TenMinutesPassWithoutWaiting) {
    Clock::SetUtcNow(DateTime::Utc(2030, 1, 1));
    const Task<> delay = Delay(10min);

    // This stops one frame short of the end, so the single frame stepped next must complete the
    // delay: 600 s at 60 frames a second make the 36000 frames counted below.
    StepTime(10min - FrameLoop::DefaultFrame);
    EXPECT_TRUE(delay.IsRunning());
    StepFrames();

    EXPECT_TRUE(delay.IsSucceeded());
    EXPECT_EQ(Clock::FrameCount(), 36000);
    EXPECT_EQ(Clock::UtcNow(), DateTime::Utc(2030, 1, 1, 0, 10));
}

TEST_F(Time, TheTimeScaleStretchesOnlyGameTime) {
    Clock::SetTimeScale(0.5F);
    const Task<> real = Delay(1s);
    const Task<> scaled = DelayScaled(1s);

    // At half scale this second adds 0.5 s of game time, so the scaled delay needs two real
    // seconds.
    StepTime(1s);
    EXPECT_TRUE(real.IsSucceeded());
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FLOAT_EQ(Clock::DeltaTime() * 2, Clock::UnscaledDeltaTime());

    StepTime(1s);
    EXPECT_TRUE(scaled.IsSucceeded());
}

TEST_F(Time, AnimationsPausesAndTimersFollowTheClock) {
    StepTime(5s);
    const Ref<QQuickItem> item = Instantiate<QQuickItem>(R"(
        Item {
            id: root
            SequentialAnimation on x {
                PauseAnimation { duration: 10000 }
                NumberAnimation { from: 0; to: 100; duration: 10000 }
            }
            Timer { interval: 1000; running: true; repeat: true; onTriggered: root.y += 1 }
        })");

    StepTime(5500ms);
    EXPECT_EQ(item->x(), 0);
    EXPECT_EQ(item->y(), 5);

    // Now 15 s after creation: 10 s of pause, then 5 of the animation's 10 s, hence half of 100.
    StepTime(9500ms);
    EXPECT_NEAR(item->x(), 50, 0.01);
}

} // namespace
} // namespace Vexlin::Testing
