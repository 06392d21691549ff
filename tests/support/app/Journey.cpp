/*
 * Drives the app through a test: installs it on a data folder and the sandbox, launches it, walks
 * through its screens and keeps the sandbox's clock level with the test's. A process installs the
 * app at most once, so restarts are played by `EarlierRun`, which runs the test again in child
 * processes before the launch. These share the parent's sandbox and, unless a phone is named, its
 * data folder.
 */
#include "tests/support/app/Journey.h"

#include "core/localization/I2Loc.h"
#include "core/localization/LocalizationManager.h"
#include "engine/objects/Application.h"
#include "engine/time/Clock.h"
#include "platform/device/Device.h"
#include "tests/support/app/ChildRun.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

/// Moving the sandbox's clock takes a request, which is too slow for every frame.
constexpr Seconds SandboxLag = 250ms;
constexpr auto JourneySettings = "\n[Config]\nSecretStore = File\n";

// Opening for writing only empties an existing file, so nothing of an earlier text remains.
void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        throw std::runtime_error("Cannot write " + path.toStdString());
    }
}

/// Goes on to the fixture's destruction. GoogleTest takes this exception for one that it has already
/// reported.
[[noreturn]] void LeaveTestBody() {
    throw testing::AssertionException(
        {testing::TestPartResult::kSuccess, __FILE__, __LINE__, "The run is over."});
}

} // namespace

Journey::Journey() : User(static_cast<TestEngine&>(*this)), sandboxTime(Clock::RealTime()) {
    Device::Override().language = "English";
    Device::Override().openUrl = [this](const QString& url) { openedUrls.append(url); };
    // Checks the lag at the start of each frame, but a request goes out only once the lag exceeds
    // the limit.
    FrameLoop::Started.Add(&listener, [this] { KeepSandboxInTime(SandboxLag); });
}

Journey::~Journey() {
    Guarded([this] { Conclude(); });
    // The handler set by the constructor captures this object, so it must be replaced before the
    // object is gone.
    Device::Override().openUrl = [](const QString&) {};
}

void Journey::Launch(const JourneySetup& setup) {
    Install(setup);
    app->Boot();
    StepFrames();
}

void Journey::LaunchSignedIn(const QString& username, const JourneySetup& setup) {
    Launch(setup);
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    SignInThroughTheForm(username);
    WaitFor("ProfileHeader");
    // The header can be there while the transition's cover still plays, so both waits are needed
    // before a test goes on.
    WaitForTheNewScreen();
}

void Journey::SignInThroughTheForm(const QString& username) {
    Type("Username", username);
    Type("Password", "Collect2026");
    Tap("SignIn");
}

void Journey::LaunchAsGuest(const JourneySetup& setup) {
    Launch(setup);
    Tap("Skip");
    Tap(Term("FTUE/CONTINUE_AS_GUEST"));
    WaitFor("ProfileHeader");
    WaitForTheNewScreen();
}

bool Journey::ChangesScreen() {
    // Each of the transitions draws its cover as "Art", which shows only while it plays.
    const QList<QQuickItem*> covers = Locator("Art").In("TransitionCanvas").Matches();
    return std::ranges::any_of(covers, [](const QQuickItem* cover) { return cover->isVisible(); });
}

void Journey::WaitForTheNewScreen() {
    WaitUntilTrue("the change of screen has ended", [] { return !ChangesScreen(); });
}

// Sets up the texts and the session but does not boot the app, which is enough for showing single
// objects or scenes.
void Journey::LaunchBare(const JourneySetup& setup) {
    Install(setup);
    LocalizationManager::Instance()->Init();
    PrepareSession();
}

Ref<SceneObject> Journey::Show(const QString& items) {
    // Installs only if nothing has been launched yet, because a second install throws. So this
    // works both on its own and after a launch.
    if (!app) {
        LaunchBare();
    }
    const Ref<SceneObject> canvas = Instantiate("Canvas { " + items + " }");
    StepFrames();
    return canvas;
}

Ref<Scene> Journey::ShowScene(const QString& name) {
    if (!app) {
        LaunchBare();
    }
    const Ref<Scene> scene = Scenes::Load(name);
    StepFrames();
    return scene;
}

// Plays a run of the app that ended before the launch. The parent starts a child for it and waits.
// The child runs the same test from the top, passes over the runs with another number, plays its
// own story and ends there. For example, the child for run 2 does nothing at the first call and
// plays the story of the second.
void Journey::EarlierRun(const std::function<void()>& story, Ending ending, const QString& phone) {
    if (app) {
        throw std::logic_error("Earlier runs come before the launch.");
    }
    QString folder = DataRoot();
    // In a child, `DataRoot` is already the folder that the parent chose, so the phone matters
    // only in the parent. Runs that name the same phone share a folder.
    if (!phone.isEmpty() && !ChildRun::Current()) {
        folder = ownFolder.path() + "/phones/" + phone;
        QDir().mkpath(folder);
    }
    // Counts in parent and child alike, which is how a child recognizes its run. The calls must
    // therefore come in the same order and number in every process.
    const ChildRun run{++runCount, folder, sandbox.DataFolder(), sandbox.Port()};
    if (!ChildRun::Current()) {
        if (!run.Execute()) {
            throw std::runtime_error("The earlier run " + std::to_string(run.number) + " failed; see above.");
        }
        // The child moved the sandbox's clock on during its run, so the parent takes over that
        // time before it continues.
        Clock::SetUtcNow(DateTime::FromQDateTime(sandbox.Now()));
    } else if (ChildRun::Current()->number == run.number) {
        story();
        // `_Exit` runs no destructors and flushes nothing, which leaves the app no chance to shut
        // down in order. What the test itself still needs is done by hand first: the last clock
        // update, the output and the removal of this process's temporary folder. The exit code
        // passes failures on to the parent.
        if (ending == Ending::Kill) {
            Conclude();
            std::fflush(nullptr);
            ownFolder.remove();
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        LeaveTestBody();
    }
}

// Taps at most the given number of times and stops early once none of the known prompts is in
// view. Skipping comes first, so a prompt to continue is used only where there is nothing to skip.
// Without `revealCards`, a prompt to reveal ends the loop.
void Journey::FinishCelebration(int taps, bool revealCards) {
    StepTime(1s);
    for (int tap = 0; tap < taps; ++tap) {
        if (Sees(Term("Redemption/SKIP"))) {
            Tap(Term("Redemption/SKIP"));
        } else if (Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
            Tap(Term("Redemption/TAP_TO_CONTINUE"));
        } else if (revealCards && Sees(Term("Redemption/TAP_TO_REVEAL"))) {
            Tap(Term("Redemption/TAP_TO_REVEAL"));
        } else {
            break;
        }
        StepTime(1s);
    }
}

void Journey::BuyFromStoreFront(const QString& product) {
    // Counted before the purchase, so that an earlier one in the same test does not satisfy the
    // wait at the end.
    const size_t sent = Requests("store://purchase").size();
    Tap(Term("NavMenu/STORE"));
    WaitFor(product);
    StepTime(1s);
    Tap(product);
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() > sent; });
}

// Takes the focus away before pausing and gives it back after resuming, so the two changes are
// undone in reverse order.
void Journey::LeaveFor(Seconds duration) {
    Application::SetFocused(false);
    Application::SetPaused(true);
    StepTime(duration, duration);
    Application::SetPaused(false);
    Application::SetFocused(true);
    StepFrames();
}

// A child works on the folder it was given and not on its own, so that what it saves is there for
// the later runs.
QString Journey::DataRoot() const {
    return ChildRun::Current() ? ChildRun::Current()->dataFolder : ownFolder.path();
}

void Journey::Install(const JourneySetup& setup) {
    if (app) {
        throw std::logic_error("A process launches the app once; use EarlierRun for a restart.");
    }
    // Unless a test asks for onboarding, the guides and bonuses are answered with empty lists for
    // the whole test, so that neither gets in the way of its steps.
    if (!setup.onboarding) {
        sandbox.AnswerNext("campaigns://guide/get_available_definitions",
                           boost::json::parse(R"({"status":200,"data":{"guide_definitions":[]}})"), 200,
                           SandboxProcess::Always);
        sandbox.AnswerNext("giveaways://giveaways/find_all",
                           boost::json::parse(R"({"status":200,"data":{"bonus_instances":[]}})"), 200,
                           SandboxProcess::Always);
    }
    const QString settingsFile = DataRoot() + "/settings.ini";
    // Written anew on each install, so the settings of an earlier run on the same folder do not
    // carry over. The test's own settings come last.
    WriteFile(settingsFile, SandboxSettings() + JourneySettings + setup.settings);
    app.emplace(LaunchOptions{.edition = setup.edition,
                              .dataFolder = DataRoot(),
                              .settingsFile = settingsFile,
                              .deepLink = setup.deepLink});
    I2Loc::Instance()->TermMissing.Add(
        &listener, [](const QString& term) { EngineLog::Error("Missing term: " + term); });
}

void Journey::KeepSandboxInTime(Seconds allowedLag) {
    const double now = Clock::RealTime();
    if (now - sandboxTime > allowedLag.count() && sandbox.IsRunning()) {
        sandbox.AdvanceClock(now - std::exchange(sandboxTime, now));
    }
}

void Journey::Conclude() {
    // Allows no lag, so the remainder below the usual limit is sent too. After a child's run, the
    // parent reads its time from the sandbox and would otherwise miss that remainder.
    KeepSandboxInTime(0s);
    // A child leaves the report on endpoints to the parent, which uses the same sandbox.
    if (ChildRun::Current() || !sandbox.IsRunning()) {
        return;
    }
    for (const QString& endpoint : sandbox.UnknownEndpoints()) {
        EngineLog::Error("The sandbox lacks the endpoint " + endpoint);
    }
}

} // namespace Vexlin::Testing
