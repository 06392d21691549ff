/*
 * Backs fixtures with a sandbox process: opens it, lines up its clock with the engine's, signs
 * users in and lets a test work while answers are held back. Construction picks the sandbox and
 * the direction in which time is copied. Both sign-ins end in FinishSignIn, which turns a refusal
 * into an exception. StepUntilHeld and AwaitedWork both read the sandbox's count of held answers,
 * one to wait for them and the other to stop frames from waiting on them.
 */
#include "tests/support/app/SandboxTest.h"

#include "core/network/validation/ValidationManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/time/Clock.h"
#include "platform/http/HttpClient.h"
#include "tests/support/app/ChildRun.h"

#include <QFile>

namespace Vexlin::Testing {
namespace {

constexpr auto SeededPassword = "Collect2026";

/// Qt opens at most this many connections to one host, and every address of the sandbox maps to one.
constexpr int ConnectionsPerHost = 6;

QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

// Inside a child run, the process attaches to that run's folder and port; otherwise it gets a
// sandbox of its own.
SandboxProcess OpenSandbox() {
    const std::optional<ChildRun> run = ChildRun::Current();
    return run ? SandboxProcess(run->sandboxFolder, run->sandboxPort) : SandboxProcess();
}

} // namespace

SandboxTest::SandboxTest() : sandbox(OpenSandbox()) {
    // A child run takes its time from the sandbox that it was given. Any other test pushes the
    // engine's time to its sandbox instead, in whole seconds.
    if (ChildRun::Current()) {
        Clock::SetUtcNow(DateTime::FromQDateTime(sandbox.Now()));
    } else {
        sandbox.SetClock(QDateTime::fromSecsSinceEpoch(Clock::UtcNow().ToUnixSeconds(), Qt::UTC));
    }
}

QString SandboxTest::SandboxSettings() const {
    return ReadFile(sandbox.SettingsPath());
}

void SandboxTest::PrepareSession() {
    ValidationManager::Create()->StartupAsync();
    AuthorizationManager::Create();
}

QString SandboxTest::SignInAsGuest() {
    return FinishSignIn(Await(AuthorizationManager::Instance()->RegisterGuest()));
}

// The account must hold the shared seeded password, or the sign-in is refused and FinishSignIn
// throws.
QString SandboxTest::SignInAs(const QString& userName) {
    const AuthorizationData::DrovelLoginRequest request{
        .Identifier = userName, .AuthType = AuthorizationData::NORKA_AUTH, .Access = SeededPassword};
    return FinishSignIn(Await(AuthorizationManager::Instance()->SignIn(request)).Success);
}

QString SandboxTest::FinishSignIn(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The sandbox refused the sign-in.");
    }
    // Set only after a success, so a refused sign-in leaves the flag as it was.
    StartupProgress::PreAuthStartupCompleted = true;
    return NorkaPlayerPrefs::p_DrovelProfileId;
}

void SandboxTest::StepUntilHeld(int count) {
    // More answers than asked for also satisfy the wait.
    if (!StepUntil([&] { return sandbox.HeldAnswerCount() >= count; })) {
        throw std::runtime_error("The sandbox never had the answers to keep back.");
    }
}

void SandboxTest::ExpectAnAskWithoutForceToJoinTheCountOnItsWay(
    const QString& endpoint, const std::function<Task<std::optional<int>>(bool)>& ask, int count) {
    const auto counted = [&] { return sandbox.Requests(endpoint).size(); };
    // The hold is placed before the first ask, so that its answer cannot arrive before the second
    // ask is made.
    sandbox.HoldNext(endpoint);
    const Task<std::optional<int>> forced = ask(true);
    StepUntilHeld();
    const Task<std::optional<int>> joined = ask(false);
    // These frames give a second request time to show up before the count is checked.
    StepFrames(3);
    EXPECT_EQ(counted(), 1u) << "the ask without force waits for the count on its way";
    // Asked while the first answer is still held, so the total of two is the first forced ask and
    // this one; the ask in between adds none.
    const Task<std::optional<int>> again = ask(true);
    sandbox.ReleaseAnswers();
    EXPECT_EQ(Await(forced), count);
    EXPECT_EQ(Await(joined), count);
    EXPECT_EQ(Await(again), count);
    EXPECT_EQ(counted(), 2u) << "a forced ask asks anew";
}

QStringList SandboxTest::AwaitedWork() {
    const QStringList work = EngineTest::AwaitedWork();
    // all_of is true for an empty list, which is why emptiness is tested apart from it.
    const bool isAllTransfers = std::ranges::all_of(
        work, [](const QString& label) { return label.startsWith(HttpClient::WorkLabel); });
    if (work.isEmpty() || !isAllTransfers || !sandbox.KeepsAnswersBack() || !sandbox.IsRunning()) {
        return work;
    }
    // Held answers keep their connections, and once they hold them all, the other transfers wait to start.
    const int held = sandbox.HeldAnswerCount();
    // With 8 transfers and 6 held, the other 2 have no connection left, so nothing is awaited.
    // With 3 transfers and 2 held, the third can still finish, so all the work is reported.
    const bool isAllHeld = work.size() <= held || held >= ConnectionsPerHost;
    return isAllHeld ? QStringList() : work;
}

} // namespace Vexlin::Testing
