/*
 * Exercises the start-up manager's wrappers, which run a step, log its outcome under a given name
 * and move the loading bar by the step's share. Most tests call a wrapper directly and read the
 * log or the bar. The last one runs the frame loop in a Qt event loop, since it is about when a
 * frame comes and not about what a step returns.
 */
#include "core/startup/StartupManager.h"
#include "engine/events/ScopeGuard.h"
#include "engine/input/Input.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/engine/EngineTest.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

namespace Vexlin::Testing {
namespace {

class StartupManagerTest : public EngineTest {
protected:
    StartupManagerTest() : manager(Instantiate<StartupManager>("Item { StartupManager {} }")) {
        // The listener ignores the values; the tests read Percent() instead.
        manager->LoadingBar().Bind({Lifetime::Forever(), [](float) {}});
    }

    Ref<StartupManager> manager;
};

TEST_F(StartupManagerTest, WakingTakesOneFingerAtATimeAndSilencesQtsDebugLines) {
    // The test calls nothing itself: creating the manager in the fixture has already changed these
    // global settings.
    EXPECT_FALSE(Input::MultiTouchEnabled());
    EXPECT_FALSE(QLoggingCategory::defaultCategory()->isDebugEnabled());
    EXPECT_TRUE(QLoggingCategory::defaultCategory()->isWarningEnabled());
}

TEST_F(StartupManagerTest, TheWrappersLogTheirOutcomeAndAdvanceTheBarByTheirShare) {
    EXPECT_TRUE(manager->TryExec([] { return true; }, "Ready"));
    EXPECT_FALSE(manager->TryExec([] { return false; }, "Broken"));
    // A missing callable is a failure here, whereas Exec below accepts one and still advances the
    // bar.
    EXPECT_FALSE(manager->TryExec({}, "Missing"));
    EXPECT_TRUE(WasLogged("STARTING Ready at="));
    EXPECT_TRUE(WasLogged("STARTED Ready at="));
    EXPECT_TRUE(WasLogged("FAILED to start Broken at="));
    EXPECT_TRUE(WasLogged("FAILED to start Missing at="));

    bool ran = false;
    manager->Exec([&] { ran = true; }, "Config", 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(WasLogged("STARTED 'Config' at="));
    EXPECT_EQ(manager->LoadingBar().Percent(), 0) << "a share of 0 leaves the bar";

    manager->Exec({}, "Share", 10);
    const float afterExec = manager->LoadingBar().Percent();
    EXPECT_GT(afterExec, 0);
    // The same share through the awaited wrapper must move the bar equally far. Comparing with the
    // first step avoids relying on what the shares add up to.
    Await(manager->AwaitExecTaskAsync([] { return Task<>::Completed(); }, "Later", 10));
    EXPECT_FLOAT_EQ(manager->LoadingBar().Percent(), 2 * afterExec);
}

TEST_F(StartupManagerTest, AnOperationHandsBackItsHeldLoadWhetherOrNotItPassed) {
    const SceneLoadPtr held = std::make_shared<SceneLoad>();
    const auto [passed, load] = Await(manager->TryExecOperationTaskAsync(
        [held] { return Task<StartupManager::Operation>::Completed({false, held}); }, "Scenes"));
    EXPECT_FALSE(passed);
    EXPECT_EQ(load, held);
    EXPECT_TRUE(WasLogged("STARTING Scenes at="));
    EXPECT_TRUE(WasLogged("FAILED to start Scenes at="));

    // An operation that is missing passes with no load and leaves no line in the log.
    EXPECT_EQ(Await(manager->TryExecOperationTaskAsync({}, "Nothing")),
              StartupManager::Operation(true, nullptr));
    EXPECT_FALSE(WasLogged("Nothing"));
    EXPECT_FALSE(Await(manager->TryExecTaskAsync([] { return Task<bool>::Completed(false); }, "Check")));
    EXPECT_TRUE(WasLogged("FAILED to start Check at="));
}

/// Ready at the next frame, as start-up's placeholders are.
class ReadyNextFrame : public IStartupSystemAsync {
public:
    Task<bool> StartupAsync() override {
        co_await NextFrame();
        co_return true;
    }
};

TEST_F(StartupManagerTest, AnAwaitedStepThatWaitsForAFrameHasItAsSoonAsTheMainThreadIsFree) {
    // On the system's clock at five frames a second, where the pace's next frame would come 200 ms after
    // the one that awaits the step.
    ReadyNextFrame placeholder;
    manager->RegisterSystem({.Name = "Placeholder", .System = &placeholder});
    QObject listener;
    std::vector<double> frames;
    Task<> step;
    FrameLoop::Started.Add(&listener, [&] {
        frames.push_back(Seconds(std::chrono::steady_clock::now().time_since_epoch()).count());
    });
    FrameLoop::Updating.Add(&listener, [&] {
        // Updating is raised on each frame, but the step may start only once; an empty task is
        // false.
        if (!step) {
            step = manager->AwaitStartupRegisteredSystemsAsync();
        }
    });
    FrameLoop::SetTargetFrameRate(5);
    FrameLoop::Start();
    // Declared after the locals that the listeners capture, so the loop stops before they are
    // destroyed. It also resets the frame rate, which is global.
    const ScopeGuard stop([] {
        FrameLoop::Stop();
        FrameLoop::SetTargetFrameRate(0);
    });
    QEventLoop loop;
    // Long enough for a second frame at the normal pace, 200 ms after the first. So the frame
    // count alone proves nothing; the gap of less than 0.1 s does.
    QTimer::singleShot(300ms, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_GE(frames.size(), 2U);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_LT(frames[1] - frames[0], 0.1) << "the step's frame came sooner than the pace's";
    EXPECT_TRUE(WasLogged("<< AWAITED '[Placeholder]' task"));
}

} // namespace
} // namespace Vexlin::Testing
