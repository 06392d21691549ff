#include "core/session/DiscoveryManager.h"

#include "core/session/AuthorizationManager.h"
#include "core/session/DiscoveryService.h"
#include "core/time/DateTimeUtility.h"
#include "engine/objects/Application.h"
#include "engine/time/Clock.h"
#include "tests/core/session/SessionTest.h"

namespace Vexlin::Testing {
namespace {

class DiscoveryManagerTest : public SessionTest {
protected:
    DiscoveryManagerTest() {
        SignInAsGuest();
        // Signing in can leave notes here, and the tests compare the whole list.
        around->calls.clear();
        SessionPorts::AutoJoinProgressions = [this] { return around->Note("progressions", true); };
        SessionPorts::AutoJoinCampaigns = [this] { return around->Note("campaigns", true); };
        SessionPorts::GenerateMissions = [this](auto&) { around->calls.append("missions"); };
    }

    void LeaveAndReturn() {
        Application::SetFocused(false);
        StepTime(200ms);
        Application::SetFocused(true);
    }

    size_t FocusReports() { return sandbox.Requests(DiscoveryService::ON_APP_FOCUS_ENDPOINT).size(); }
};

TEST_F(DiscoveryManagerTest, ReportsAtTheStartAfterEachReturnAndEveryThreeMinutes) {
    sandbox.AdvanceClock(10);
    EXPECT_TRUE(Await(DiscoveryManager::Create()->StartupAsync()));
    EXPECT_NEAR((DateTimeUtility::UtcNow() - Clock::UtcNow()).TotalSeconds(), 10, 1.5);
    EXPECT_EQ(around->TakeCalls(), "progressions campaigns active");

    StepTime(100s, 100ms);
    LeaveAndReturn();
    // Nothing has run 450 ms after the return and everything has by 1 s, so the report waits a
    // little.
    StepTime(450ms);
    EXPECT_EQ(around->TakeCalls(), "");
    StepTime(550ms);
    EXPECT_EQ(around->TakeCalls(), "progressions campaigns active missions");
    EXPECT_EQ(FocusReports(), 1u);

    // The return restarts the three minutes: 180 s after the start falls inside this quiet
    // stretch.
    StepTime(178s, 100ms);
    EXPECT_EQ(around->TakeCalls(), "");
    StepTime(2s, 100ms);
    EXPECT_EQ(around->TakeCalls(), "progressions campaigns active");
}

TEST_F(DiscoveryManagerTest, FocusIsNotReportedBeforeTheStartOrWhileSignedOut) {
    const auto discovery = DiscoveryManager::Create();
    LeaveAndReturn();
    ExpectProblem("discovery://on_app_opened Failed! Error code: Code=[");
    sandbox.FailNext(DiscoveryService::ON_APP_OPENED_ENDPOINT, 500, 10000);
    EXPECT_FALSE(Await(discovery->StartupAsync()));
    AuthorizationManager::Instance()->LogOutCurrentUser();
    LeaveAndReturn();
    StepTime(1s);
    EXPECT_EQ(FocusReports(), 0u);

    // The start above failed, yet the same manager reports focus once somebody is signed in.
    SignInAs();
    LeaveAndReturn();
    StepTime(1s);
    EXPECT_EQ(FocusReports(), 1u);
}

} // namespace
} // namespace Vexlin::Testing
