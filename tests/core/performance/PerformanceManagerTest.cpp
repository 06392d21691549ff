#include "core/performance/PerformanceManager.h"

#include "core/performance/QualityManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/FramePacer.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

struct Performance : EngineTest {
    Performance() {
        UseSettings("");
        quality = Instantiate<QualityManager>(R"(SceneObject { QualityManager {
            performanceProfiles: [
                QualityProfile { name: "Poor"; targetFrameRate: 60; qualityLevel: 0 },
                QualityProfile { name: "Low"; targetFrameRate: 60; qualityLevel: 1 },
                QualityProfile { name: "Medium"; targetFrameRate: 60; qualityLevel: 2 },
                QualityProfile { name: "Good"; targetFrameRate: 60; qualityLevel: 3 },
                QualityProfile { name: "Full"; targetFrameRate: 60; qualityLevel: 4 }
            ] } PerformanceManager {} })");
        monitor = SceneObject::Of(quality)->GetComponent<PerformanceManager>();
        FrameLoop::SetTargetFrameRate(60);
    }

    void Start(PerformanceState state) {
        quality->SetProfile(static_cast<int>(state));
        monitor->StopMonitor();
        monitor->StartMonitor();
    }

    /// Runs at that many frames a second.
    void Run(double framesPerSecond, Seconds duration) { StepTime(duration, Seconds(1 / framesPerSecond)); }

    /// Runs as the loop runs on a still screen, idling between frames.
    void StillScreen(Seconds duration) {
        for (long frame = std::lround(duration / FramePacer::IdleFrame); frame > 0; --frame) {
            FrameLoop::StepAfterIdlePause(FramePacer::IdleFrame);
        }
    }

    Ref<QualityManager> quality;
    Ref<PerformanceManager> monitor;
};

TEST_F(Performance, SlowFramesLowerTheProfileOneStepAtATimeButNeverBelowLow) {
    ASSERT_EQ(PerformanceManager::RefreshRate(), 60);
    Start(PerformanceState::Medium);
    Run(26, 1.9s);
    EXPECT_EQ(monitor->State(), PerformanceState::Medium) << "the lowering window is not full yet";
    Run(26, 0.2s);
    EXPECT_EQ(monitor->State(), PerformanceState::Low);
    EXPECT_EQ(quality->CurrentProfile(), static_cast<int>(PerformanceState::Low));

    Run(26, 5s);
    EXPECT_EQ(monitor->State(), PerformanceState::Low);
}

TEST_F(Performance, AStillScreenClimbsBackAtOnceWhileTheLoopIdlesAndItsFramesOwnWorkStillCounts) {
    Start(PerformanceState::Good);
    Run(26, 2.1s);
    ASSERT_EQ(monitor->State(), PerformanceState::Medium) << "slow frames of a screen being built";

    // Ten frames a second, which is the loop's choice: each counts as fast as its work lets frames come, for
    // the time that it covers.
    StillScreen(2s);
    EXPECT_EQ(monitor->State(), PerformanceState::Good);
    StillScreen(1s);
    EXPECT_EQ(monitor->State(), PerformanceState::Full);

    // The same pauses after frames whose own work takes 40 ms, 25 frames a second: the stepped clock moves
    // while each frame works.
    QObject busy;
    FrameLoop::Updating.Add(&busy, [] { FrameLoop::Step(40ms); });
    StillScreen(3s);
    EXPECT_EQ(monitor->State(), PerformanceState::Good);
}

TEST_F(Performance, FastFramesRaiseItAfterASecondAndMiddlingOnesLeaveItBe) {
    Start(PerformanceState::Low);
    Run(40, 3s);
    EXPECT_EQ(monitor->State(), PerformanceState::Low);

    Run(56, 1.1s);
    EXPECT_EQ(monitor->State(), PerformanceState::Medium);
    Run(56, 1.1s);
    EXPECT_EQ(monitor->State(), PerformanceState::Good);
}

} // namespace
} // namespace Vexlin::Testing
