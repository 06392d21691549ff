#include "core/session/AuthorizationService.h"
#include "core/startup/StartupManager.h"
#include "core/startup/StartupProgress.h"
#include "core/startup/StartupSceneGroup.h"
#include "engine/objects/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/http/Reachability.h"
#include "platform/memory/SystemMemory.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/transitions/TransitionManager.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using Startup = Journey;

/// The whole percents that the loading bar reported among `lines`, from the first screen's frame having been
/// made on: none while a stored session is not yet renewed, for the bar counts the frame only once it is.
QStringList BarReportsSinceTheFrameWasMade(const QStringList& lines) {
    const QStringList frame = StartupSceneGroup::Configured("PostInitializationStartupScenes");
    const auto made = std::ranges::find_if(lines, [&](const QString& line) {
        return line.contains("Loaded scene") && std::ranges::any_of(frame, [&](const QString& scene) {
                   return line.contains("'" + scene + "'");
               });
    });
    EXPECT_NE(made, lines.end()) << "the first screen's frame was made";
    return QStringList(made, lines.end()).filter("startup.increment[metadata]");
}

bool ShowsSplash(const QQuickItem* item) {
    if (!item->isVisible()) {
        return false;
    }
    const QList<QQuickItem*> children = item->childItems();
    return item->objectName() == "SplashCanvas" ||
           std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsSplash(child); });
}

// The splash lies under the change of screen to home, and goes as the frame that finds the window covered
// ends, not a frame later.
TEST_F(Startup, WithAStoredSessionTheSplashGoesInTheFrameThatTheChangeOfScreenCoversIt) {
    EarlierRun([this] { LaunchSignedIn(); });
    QObject listener;
    std::optional<bool> splashAsCovered;
    FrameLoop::Ending.Add(&listener, [&] {
        if (!splashAsCovered && TransitionManager::IsPlaying() == false) {
            splashAsCovered = ShowsSplash(Engine::Stage());
        }
    });
    Launch();
    WaitFor("DemoCollector");
    WaitUntilTrue("start-up has ended", [] { return StartupProgress::IsStarted; });
    EXPECT_EQ(splashAsCovered, false);
}

TEST_F(Startup, WithAStoredSessionHoldsTheBarBelowTheTopUntilHomeOpens) {
    EarlierRun([this] { LaunchSignedIn(); });
    Launch();
    float highestBeforeTheEnd = 0;
    WaitUntilTrue("start-up has ended", [&] {
        const float percent = StartupManager::Instance()->LoadingBar().Percent();
        if (StartupProgress::IsStarted) {
            return true;
        }
        highestBeforeTheEnd = std::max(highestBeforeTheEnd, percent);
        return false;
    });
    EXPECT_LE(highestBeforeTheEnd, 95);
    EXPECT_GT(highestBeforeTheEnd, 0);
    EXPECT_EQ(StartupManager::Instance()->LoadingBar().Percent(), 100);
    WaitFor("DemoCollector");
    EXPECT_FALSE(Sees(Term("FTUE/FLOW1_PAGE1_TITLE")));

    const TrackedEvents events;
    for (const char* name : {"startup.start", "startup.increment", "app_open", "startup.complete"}) {
        EXPECT_GE(events.Count(name), 1) << name;
    }
    EXPECT_TRUE(events.Metadata("startup.complete").contains("'ftue':'False'"))
        << qPrintable(events.Metadata("startup.complete"));
}

// The scenes of the first screen's frame are made, asleep, while the stored session is renewed: the main
// thread has little else to do until the answer, and much once it has come. The bar counts them once the
// session is there, as it would had they been made then.
TEST_F(Startup, WithAStoredSessionTheFirstScreensFrameLoadsWhileTheSessionIsRenewed) {
    EarlierRun([this] { LaunchSignedIn(); });
    sandbox.HoldNext(AuthorizationService::RefreshJwtEndpoint);
    const qsizetype earlierLines = LogLines().size();
    Launch();
    WaitUntilTrue("the renewal is asked", [this] { return sandbox.HeldAnswerCount() == 1; });
    StepTime(1s);
    const QStringList loaded = LogLines().mid(earlierLines).filter("Loaded scene");
    const QStringList frame = StartupSceneGroup::Configured("PostInitializationStartupScenes");
    ASSERT_FALSE(frame.isEmpty());
    for (const QString& scene : frame) {
        EXPECT_FALSE(loaded.filter("'" + scene + "'").isEmpty()) << qPrintable(scene);
    }
    EXPECT_FALSE(StartupProgress::PreAuthStartupCompleted);
    EXPECT_EQ(BarReportsSinceTheFrameWasMade(LogLines().mid(earlierLines)), QStringList());

    sandbox.ReleaseAnswers();
    WaitFor("ProfileHeader");
    WaitUntilTrue("start-up has ended", [] { return StartupProgress::IsStarted; });
}

// A stored session that the back end no longer renews, as after a month away: the notice of it leads from the
// launch to the sign-in, and a sign-in ends start-up on home. The bar behind the notice has not counted the
// first screen's frame, which was made meanwhile.
TEST_F(Startup, AStoredSessionThatIsNoLongerRenewedLeadsToTheSignIn) {
    EarlierRun([this] { LaunchSignedIn(); });
    sandbox.ExpireRefreshToken();
    const qsizetype earlierLines = LogLines().size();
    Launch();
    WaitFor(Term("Profiles/RELOGIN_DUE_TO_INACTIVITY"), 30s);
    EXPECT_EQ(BarReportsSinceTheFrameWasMade(LogLines().mid(earlierLines)), QStringList());
    Screenshot("startup/session-not-renewed");
    Tap(Term("Common/Ok"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    SignInThroughTheForm();
    WaitFor("DemoCollector");
    WaitUntilTrue("start-up has ended", [] { return StartupProgress::IsStarted; });
}

TEST_F(Startup, AnOfflineFirstRunTriesFourTimesAsksToTryAgainAndThenWaitsForSignIn) {
    Reachability::Override(NetworkReachability::NotReachable);
    AllowProblem("to start system of type=AuthorizationManager");
    // Marketing cannot reach its service either; start-up goes on without it.
    AllowProblem("FAILED to start system of type=SwrveManager");
    AllowProblem("Failed to startup following systems: SwrveManager");
    Launch();
    WaitFor(Term("Common/No Connection"), 30s);
    WaitFor(Term("Error/Try Again"));
    Screenshot("startup/offline-first-run");

    const QStringList attempts = LogLines().filter("system of type=AuthorizationManager at=");
    ASSERT_EQ(attempts.filter("STARTING").size(), 4) << qPrintable(attempts.join('\n'));
    // Each attempt logs when it began; the configured pause between them is 2 s.
    QList<double> times;
    for (const QString& line : attempts.filter("STARTING")) {
        times.append(line.section("at=", 1).toDouble());
    }
    for (qsizetype i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], 2.0, 0.5) << "between attempts " << i << " and " << i + 1;
    }

    Reachability::Override({});
    Tap(Term("Error/Try Again"));
    WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
    Tap("Skip");
    Tap(Term("FTUE/CONTINUE_AS_GUEST"));
    WaitFor("ProfileHeader");
    WaitUntilTrue("start-up has ended", [] { return StartupProgress::IsStarted; });
    StepTime(1s);
    const TrackedEvents events;
    EXPECT_TRUE(events.Metadata("startup.complete").contains("'ftue':'True'"))
        << qPrintable(events.Metadata("startup.complete"));
    int installs = 0;
    for (const char* service :
         {FileAnalyticsSink::Attribution, FileAnalyticsSink::Marketing, FileAnalyticsSink::Product}) {
        installs += TrackedEvents(service).Count("install");
    }
    EXPECT_EQ(installs, 1);
}

// A signed-in launch whose renewal goes unanswered tries it four times and asks to try again, over a bar that
// has not counted the first screen's frame, made meanwhile. Once the back end answers again, start-up ends on
// home.
TEST_F(Startup, AStoredSessionWhoseRenewalGoesUnansweredAsksToTryAgain) {
    EarlierRun([this] { LaunchSignedIn(); });
    AllowProblem("to start system of type=AuthorizationManager");
    AllowErrorLines(); // each unanswered renewal
    sandbox.DropNext(AuthorizationService::RefreshJwtEndpoint, 4);
    const qsizetype earlierLines = LogLines().size();
    Launch();
    WaitFor(Term("Error/Try Again"), 30s);
    const QStringList launch = LogLines().mid(earlierLines);
    EXPECT_EQ(launch.filter("system of type=AuthorizationManager at=").filter("STARTING").size(), 4);
    EXPECT_EQ(BarReportsSinceTheFrameWasMade(launch), QStringList());

    Tap(Term("Error/Try Again"));
    WaitFor("DemoCollector");
    WaitUntilTrue("start-up has ended", [] { return StartupProgress::IsStarted; });
    EXPECT_EQ(StartupManager::Instance()->LoadingBar().Percent(), 100);
}

// The graphics driver's contexts are made while the allocator may still reuse their blocks; the pictures that
// start-up decodes once the window can draw get pages of their own. A journey's window makes its graphics
// only when it is first drawn, here by a picture of it.
TEST_F(Startup, GivesLargeBlocksPagesOfTheirOwnOnceTheWindowCanDraw) {
    Launch();
    ASSERT_FALSE(Engine::Window()->isSceneGraphInitialized());
    EXPECT_FALSE(SystemMemory::KeepsLargeBlocksApart());
    Grab();
    ASSERT_TRUE(Engine::Window()->isSceneGraphInitialized());
    EXPECT_TRUE(SystemMemory::KeepsLargeBlocksApart());
}

} // namespace
} // namespace Vexlin::Testing
