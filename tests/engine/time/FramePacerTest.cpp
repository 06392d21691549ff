/*
 * Drives the pacer with a made-up time, so that no test sleeps. A frame is a BeginFrame followed
 * by an EndFrame, whose result is the wait until the next one; Wake reports a happening in
 * between. The tests read the pace from that wait: Frame at the full rate, IdleFrame once things
 * have been quiet.
 */
#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

constexpr Seconds Frame{1.0 / 60};

/// Runs frames at the target rate from `from` for `duration`, nothing happening; the last wait.
Seconds RunQuiet(FramePacer& pacer, double& now, Seconds duration) {
    Seconds wait = Frame;
    // Time advances by the wait the pacer itself returned, so a run may pass its end by up to one
    // wait, and the next run goes on from there.
    for (const double end = now + duration.count(); now < end; now += wait.count()) {
        pacer.BeginFrame();
        wait = pacer.EndFrame(now, Frame, std::nullopt);
    }
    return wait;
}

TEST(FramePacer, IdlesHalfASecondAfterTheLastHappeningAndWakesAtOnce) {
    FramePacer pacer;
    double now = 100;
    EXPECT_EQ(RunQuiet(pacer, now, 0.45s), Frame);
    EXPECT_FALSE(pacer.IsIdling());

    pacer.Wake();
    // The two runs add up to 0.9 s, which would have reached the idle pace had the wake not
    // restarted the count.
    EXPECT_EQ(RunQuiet(pacer, now, 0.45s), Frame) << "a happening starts the half second again";
    EXPECT_EQ(RunQuiet(pacer, now, 0.1s), FramePacer::IdleFrame);
    EXPECT_TRUE(pacer.IsIdling());
    EXPECT_TRUE(pacer.BeginFrame()) << "an idle frame follows a pause";

    EXPECT_TRUE(pacer.Wake()) << "the loop idled, and must start a frame now";
    EXPECT_FALSE(pacer.Wake());
    EXPECT_TRUE(pacer.BeginFrame()) << "the frame that ends the pause follows it too";
    EXPECT_EQ(pacer.EndFrame(now, Frame, std::nullopt), Frame);
    EXPECT_FALSE(pacer.BeginFrame());
}

TEST(FramePacer, ALoneHappeningThatEndsAPauseEarnsAShortSpellAndOneMoreEarnsTheHalfSecond) {
    FramePacer pacer;
    double now = 100;
    RunQuiet(pacer, now, 1s);
    ASSERT_TRUE(pacer.IsIdling());

    ASSERT_TRUE(pacer.Wake());
    EXPECT_EQ(RunQuiet(pacer, now, FramePacer::IdleAfterLoneWake - 0.01s), Frame);
    EXPECT_EQ(RunQuiet(pacer, now, 0.03s), FramePacer::IdleFrame) << "a poll's answer that changed nothing";
    EXPECT_TRUE(pacer.IsIdling());

    ASSERT_TRUE(pacer.Wake());
    RunQuiet(pacer, now, 0.05s);
    // It returns false because the loop is not idling, yet it still counts: the spell grows from
    // the short one to the full half second.
    EXPECT_FALSE(pacer.Wake()) << "what the first happening set going";
    EXPECT_EQ(RunQuiet(pacer, now, 0.45s), Frame);
    EXPECT_EQ(RunQuiet(pacer, now, 0.1s), FramePacer::IdleFrame);
}

TEST(FramePacer, AnIdleLoopWakesForTheFirstDelayToEnd) {
    const struct {
        std::optional<Seconds> nextDue;
        Seconds wait;
    } cases[] = {
        {std::nullopt, FramePacer::IdleFrame},
        {40ms, 40ms},
        {2s, FramePacer::IdleFrame},
        {0s, Frame},
        {1ms, Frame},
    };
    // While idling, the wait is the time to the next delay, held between Frame and IdleFrame: 40
    // ms is taken as it is, 2 s is cut to IdleFrame, and 0 s or 1 ms is raised to Frame.
    for (const auto& [nextDue, wait] : cases) {
        FramePacer pacer;
        double now = 0;
        RunQuiet(pacer, now, 1s);
        EXPECT_NEAR(pacer.EndFrame(now, Frame, nextDue).count(), wait.count(), 1e-9)
            << (nextDue ? nextDue->count() : -1);
    }
}

} // namespace
} // namespace Vexlin::Testing
