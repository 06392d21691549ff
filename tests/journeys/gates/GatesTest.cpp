#include "core/account/LegacyAccountRecords.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/network/Drovel.h"
#include "core/network/records/ErrorCodes.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/AuthorizationService.h"
#include "tests/support/app/Journey.h"
#include "ui/gates/ForceUpdateManager.h"
#include "ui/gates/MaintenanceModeManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Testing {
namespace {

using Gates = Journey;

TEST_F(Gates, MaintenanceCoversTheAppPollsEveryHalfMinuteAndGoesHomeWhenItEnds) {
    LaunchSignedIn();
    sandbox.SetMaintenance(true);
    ExpectProblem("Under maintenance");
    AllowTheNotificationSettingsToMeetAGate();
    const auto answer = Await(Drovel::Get("users://profiles/active"));
    EXPECT_EQ(answer.Code, GeneralResponseCode::UNDER_MAINTENANCE);
    WaitFor(Term("Common/MAINTENANCE_TITLE"));
    const size_t polled = sandbox.Requests(MaintenanceModeManager::MaintenanceModeEndpoint).size();
    EXPECT_EQ(MaintenanceModeManager::Instance()->ShowingMaintenanceMode(), true);
    StepTime(1s);
    Screenshot("gates/maintenance");

    // Popups wait, and more maintenance answers change nothing.
    PopupManager::Instance()->Instantiate("A popup that must not show");
    Await(Drovel::Get("users://profiles/active"));
    StepTime(1s);
    EXPECT_FALSE(Sees("A popup that must not show"));
    StepTime(24s);
    EXPECT_EQ(sandbox.Requests(MaintenanceModeManager::MaintenanceModeEndpoint).size(), polled);
    StepTime(6s);
    EXPECT_EQ(sandbox.Requests(MaintenanceModeManager::MaintenanceModeEndpoint).size(), polled + 1);

    Tap("FaqButton");
    ASSERT_FALSE(openedUrls.isEmpty());
    EXPECT_EQ(openedUrls.back(), Term("Game/MAINTANANCE_MODE_FAQ"));

    sandbox.SetMaintenance(false);
    StepTime(31s);
    WaitUntilGone(Term("Common/MAINTENANCE_TITLE"));
    EXPECT_EQ(MaintenanceModeManager::Instance()->ShowingMaintenanceMode(), false);
    WaitFor("Seasoned Collector");
}

// The maintenance screen turns popups away, the notice of the ended session among them, which alone leads to
// the sign-in.
TEST_F(Gates, ASessionThatRunsOutDuringMaintenanceLeadsToTheSignInOnceItEnds) {
    LaunchSignedIn();
    AllowErrorLines(); // the ended session's requests fail where they are sent
    sandbox.SetMaintenance(true);
    Await(Drovel::Get("users://profiles/active"));
    WaitFor(Term("Common/MAINTENANCE_TITLE"));
    // The server is back before the screen's next poll has heard of it.
    sandbox.SetMaintenance(false);
    sandbox.ExpireRefreshToken();
    Drovel::Get("users://profiles/active");
    ASSERT_TRUE(StepUntil([] { return !AuthorizationManager::IsLoggedIn(); }));
    StepTime(1s);
    ASSERT_TRUE(Sees(Term("Common/MAINTENANCE_TITLE")));

    StepTime(31s);
    WaitUntilGone(Term("Common/MAINTENANCE_TITLE"));
    WaitFor(Term("Profiles/RELOGIN_DUE_TO_INACTIVITY"));
    Tap(Term("Common/Ok"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
}

TEST_F(Gates, MaintenanceAtLaunchHoldsStartUpUntilItEnds) {
    sandbox.SetMaintenance(true);
    Launch();
    WaitFor(Term("Common/MAINTENANCE_TITLE"));
    StepTime(40s);
    EXPECT_TRUE(Sees(Term("Common/MAINTENANCE_TITLE")));
    EXPECT_FALSE(Sees("Skip"));

    sandbox.SetMaintenance(false);
    StepTime(31s);
    WaitFor("Skip");
    EXPECT_FALSE(Sees(Term("Common/MAINTENANCE_TITLE")));
    // And start-up goes on to home once the collector signs in.
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    SignInThroughTheForm("DemoCollector");
    WaitFor("ProfileHeader");
}

// A maintenance check that goes unanswered is no maintenance: a signed-in launch renews its session beside
// it, and comes home without its answer.
TEST_F(Gates, ASignedInLaunchRenewsItsSessionWithoutWaitingForTheMaintenanceCheck) {
    constexpr auto Renewal = AuthorizationService::RefreshJwtEndpoint;
    EarlierRun([this] { LaunchSignedIn(); });
    const size_t earlier = sandbox.Requests(Renewal).size();
    sandbox.HoldNext(MaintenanceModeManager::MaintenanceModeEndpoint);
    Launch();
    WaitUntilTrue("the check is asked", [this] { return sandbox.HeldAnswerCount() == 1; });
    StepTime(2s);
    EXPECT_EQ(sandbox.Requests(Renewal).size(), earlier + 1) << "while the check waits for its answer";
    WaitFor("ProfileHeader");
    EXPECT_EQ(sandbox.HeldAnswerCount(), 1) << "home before the check's answer";
    sandbox.ReleaseAnswers();
}

// A renewal that meets maintenance before the launch's own check has been answered opens the maintenance
// screen, and start-up waits under it. The session is renewed once the screen has gone, with no error popup
// to close.
TEST_F(Gates, ASignedInLaunchWhoseRenewalMeetsMaintenanceRenewsItsSessionOnceItHasEnded) {
    constexpr auto Renewal = AuthorizationService::RefreshJwtEndpoint;
    EarlierRun([this] { LaunchSignedIn(); });
    const size_t earlier = sandbox.Requests(Renewal).size();
    sandbox.SetMaintenance(true);
    sandbox.HoldNext(MaintenanceModeManager::MaintenanceModeEndpoint);
    Launch();
    WaitFor(Term("Common/MAINTENANCE_TITLE"));
    EXPECT_EQ(sandbox.HeldAnswerCount(), 1) << "the renewal's answer opened the screen";
    EXPECT_EQ(sandbox.Requests(Renewal).size(), earlier + 1);
    sandbox.ReleaseAnswers();
    StepTime(5s);
    EXPECT_EQ(sandbox.Requests(Renewal).size(), earlier + 1) << "not again under maintenance";
    Screenshot("gates/maintenance-at-a-signed-in-launch");

    sandbox.SetMaintenance(false);
    StepTime(31s);
    WaitUntilGone(Term("Common/MAINTENANCE_TITLE"));
    WaitFor("ProfileHeader");
    const std::vector<SandboxRequest> renewals = sandbox.Requests(Renewal);
    ASSERT_EQ(renewals.size(), earlier + 2);
    EXPECT_EQ(renewals.back().status, 200);
    StepTime(1s);
    EXPECT_FALSE(PopupManager::Instance()->PopupsAreNowShown());
}

// The maintenance code in an answer that opens no screen is an error like any other: the renewal is not asked
// again, and its popup shows.
TEST_F(Gates, ASignedInLaunchWhoseRenewalHasTheMaintenanceCodeWithoutTheScreenRenewsOnce) {
    constexpr auto Renewal = AuthorizationService::RefreshJwtEndpoint;
    EarlierRun([this] { LaunchSignedIn(); });
    const size_t earlier = sandbox.Requests(Renewal).size();
    sandbox.FailNext(Renewal, 500, ErrorCodes::MAINTENANCE_MODE);
    AllowErrorLines(); // the session goes on unrenewed, and what asks for its profile fails
    Launch();
    WaitUntilTrue("the renewal's error popup",
                  [] { return PopupManager::Instance() && PopupManager::Instance()->PopupsAreNowShown(); });
    StepTime(2s);
    EXPECT_EQ(sandbox.Requests(Renewal).size(), earlier + 1);
    EXPECT_EQ(MaintenanceModeManager::Instance()->ShowingMaintenanceMode(), false);
}

TEST_F(Gates, AnOutageOfAnOlderBackEndAsksTheMainOneOnce) {
    LaunchSignedIn();
    const size_t before = sandbox.Requests(MaintenanceModeManager::MaintenanceModeEndpoint).size();
    auto request = NetworkUtility::CreatePostWebRequest<Response<>>(
        "profile/show", FanProfileData::RequestData("DemoCollector"), Server::Legacy);
    sandbox.FailNext("legacy://profile/show", ErrorCodes::SERVICE_UNAVAILABLE);
    Await(request.SendAsync({}));
    StepTime(1s);
    EXPECT_EQ(sandbox.Requests(MaintenanceModeManager::MaintenanceModeEndpoint).size(), before + 1);
    EXPECT_FALSE(Sees(Term("Common/MAINTENANCE_TITLE")));
}

TEST_F(Gates, AnUpdateDemandShowsAScreenThatCannotBeClosedAndLeadsToTheStore) {
    LaunchSignedIn();
    sandbox.SetForceUpdate(true);
    ExpectProblem("Please update the app");
    AllowTheNotificationSettingsToMeetAGate();
    for (int ask = 0; ask < 3; ++ask) {
        Drovel::Get("users://profiles/active");
    }
    StepTime(1s);
    WaitFor(Term("Common/UPDATE_REQUIRED_TITLE"));
    EXPECT_TRUE(Sees(Term("Common/UPDATE_REQUIRED_BODY_ANDROID")));
    EXPECT_TRUE(ForceUpdateManager::Instance()->ShowingForceUpdate());
    StepTime(1s);
    Screenshot("gates/force-update");

    Tap("ForceUpdateButton");
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(openedUrls.back(), GameConfig::ForceUpdateUrl());
    PressBack();
    StepTime(1s);
    PopupManager::Instance()->Instantiate("A popup that must not show");
    StepTime(1s);
    EXPECT_TRUE(Sees(Term("Common/UPDATE_REQUIRED_TITLE")));
    EXPECT_FALSE(Sees("A popup that must not show"));
}

} // namespace
} // namespace Vexlin::Testing
