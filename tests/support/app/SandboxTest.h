#pragma once

#include "tests/support/app/SandboxProcess.h"
#include "tests/support/engine/EngineTest.h"

#include <functional>
#include <optional>

namespace Vexlin::Testing {

/// What the fixtures with a sandbox share. The sandbox's clock starts at the engine's, and frames do not wait
/// for the answers that it was told to keep back.
class SandboxTest : public EngineTest {
protected:
    SandboxTest();

    /// The settings that point the app at the sandbox.
    QString SandboxSettings() const;

    /// Creates the managers that requests need, for a test that does not run the app's start-up.
    void PrepareSession();

    // Each leaves the session as start-up would, and gives the profile's id.
    QString SignInAsGuest();
    QString SignInAs(const QString& userName = "DemoCollector");

    /// Steps frames until the sandbox keeps back this many answers.
    void StepUntilHeld(int count = 1);

    /// Asks for a count forced, while the sandbox keeps its answer back, then without force, then forced
    /// again: the ask without force, with nothing cached, waits for the count on its way, and the forced one
    /// asks anew. Each gives `count`.
    void ExpectAnAskWithoutForceToJoinTheCountOnItsWay(
        const QString& endpoint, const std::function<Task<std::optional<int>>(bool)>& ask, int count);

    QStringList AwaitedWork() override;

    SandboxProcess sandbox;

private:
    QString FinishSignIn(bool succeeded);
};

} // namespace Vexlin::Testing
