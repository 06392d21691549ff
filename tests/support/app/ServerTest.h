#pragma once

#include "tests/support/app/SandboxProcess.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {

/// The fixture for services and managers: the request pipeline, pointed at a sandbox of the test's own.
class ServerTest : public EngineTest {
protected:
    /// `settings` is laid over the edition's and the sandbox's own.
    explicit ServerTest(const QString& settings = {}, const QString& edition = "Zezezuve");

    // Each leaves the session as start-up would, and gives the profile's id.
    QString SignInAsGuest();
    QString SignInAs(const QString& userName = "DemoCollector");

    /// Steps frames until the sandbox keeps back this many answers. From then on, frames do not wait for
    /// those.
    void StepUntilHeld(int count = 1);

    QStringList AwaitedWork() override;

    SandboxProcess sandbox;

private:
    QString FinishSignIn(bool succeeded);

    bool expectsHeldAnswers = false;
};

} // namespace Vexlin::Testing
