#include "core/startup/StartupManager.h"
#include "engine/input/Input.h"
#include "tests/support/engine/EngineTest.h"

#include <QLoggingCategory>

namespace Vexlin::Testing {
namespace {

class StartupManagerTest : public EngineTest {
protected:
    StartupManagerTest() : manager(Instantiate<StartupManager>("Item { StartupManager {} }")) {
        manager->LoadingBar().Bind([](float) {});
    }

    Ref<StartupManager> manager;
};

TEST_F(StartupManagerTest, WakingTakesOneFingerAtATimeAndSilencesQtsDebugLines) {
    EXPECT_FALSE(Input::MultiTouchEnabled());
    EXPECT_FALSE(QLoggingCategory::defaultCategory()->isDebugEnabled());
    EXPECT_TRUE(QLoggingCategory::defaultCategory()->isWarningEnabled());
}

TEST_F(StartupManagerTest, TheWrappersLogTheirOutcomeAndAdvanceTheBarByTheirShare) {
    EXPECT_TRUE(manager->TryExec([] { return true; }, "Ready"));
    EXPECT_FALSE(manager->TryExec([] { return false; }, "Broken"));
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
    Await(manager->AwaitExecTaskAsync([] { return Task<>::Completed(); }, "Later", 10));
    EXPECT_FLOAT_EQ(manager->LoadingBar().Percent(), 2 * afterExec);
}

} // namespace
} // namespace Vexlin::Testing
