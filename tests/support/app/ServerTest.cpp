/*
 * Sets up the request pipeline against a sandbox and signs users in to it. The constructor applies
 * the settings, then sets the sandbox's clock, then creates the managers that the sign-ins use.
 * StepUntilHeld also raises the flag without which AwaitedWork reports its work unchanged.
 */
#include "tests/support/app/ServerTest.h"

#include "core/network/validation/ValidationManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/time/Clock.h"
#include "platform/http/HttpClient.h"
#include "tests/support/app/TestSettings.h"

#include <QFile>

namespace Vexlin::Testing {
namespace {

constexpr auto SeededPassword = "Collect2026";

QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

ServerTest::ServerTest(const QString& settings, const QString& edition) {
    // The sandbox's own settings come first and the test's text after them, in one file that is
    // applied before any manager is created.
    UseSettings(ReadFile(sandbox.SettingsPath()) + settings, edition);
    sandbox.SetClock(QDateTime::fromSecsSinceEpoch(Clock::UtcNow().ToUnixSeconds(), Qt::UTC));
    ValidationManager::Create()->StartupAsync();
    AuthorizationManager::Create();
}

QString ServerTest::SignInAsGuest() {
    return FinishSignIn(Await(AuthorizationManager::Instance()->RegisterGuest()));
}

QString ServerTest::SignInAs(const QString& userName) {
    const AuthorizationData::DrovelLoginRequest request{
        .Identifier = userName, .AuthType = AuthorizationData::NORKA_AUTH, .Access = SeededPassword};
    return FinishSignIn(Await(AuthorizationManager::Instance()->SignIn(request)).Success);
}

// Both sign-ins pass through here, so the flag is set and the profile id read only after a
// success.
QString ServerTest::FinishSignIn(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The sandbox refused the sign-in.");
    }
    StartupProgress::PreAuthStartupCompleted = true;
    return NorkaPlayerPrefs::p_DrovelProfileId;
}

void ServerTest::StepUntilHeld(int count) {
    // Raised before stepping, since AwaitedWork consults it and must already let held transfers
    // pass while frames go by.
    expectsHeldAnswers = true;
    if (!StepUntil([&] { return sandbox.HeldAnswerCount() >= count; })) {
        throw std::runtime_error("The sandbox never had the answers to keep back.");
    }
}

QStringList ServerTest::AwaitedWork() {
    const QStringList work = EngineTest::AwaitedWork();
    const bool isAllTransfers = std::ranges::all_of(
        work, [](const QString& label) { return label.startsWith(HttpClient::WorkLabel); });
    // Only transfers may be ignored, and only when the sandbox holds at least as many answers.
    // With 2 transfers and 2 held, nothing is awaited; with 3 and 2, all three labels are
    // returned.
    const bool isAllHeld =
        !work.isEmpty() && isAllTransfers && expectsHeldAnswers && work.size() <= sandbox.HeldAnswerCount();
    return isAllHeld ? QStringList() : work;
}

} // namespace Vexlin::Testing
