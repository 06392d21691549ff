#include "core/performance/PerformanceManager.h"

#include "core/performance/QualityManager.h"
#include "engine/time/FrameLoop.h"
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

TEST_F(Performance, TheLoopsIdlePausesOnAStillScreenAreNoSlowFrames) {
    Start(PerformanceState::Good);
    Run(60, 0.5s);
    for (int frame = 0; frame < 50; ++frame) {
        FrameLoop::StepAfterIdlePause(0.1s);
    }
    EXPECT_EQ(monitor->State(), PerformanceState::Good) << "five seconds at ten frames a second";

    Run(26, 3s);
    EXPECT_EQ(monitor->State(), PerformanceState::Medium) << "frames that are slow all the same";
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
