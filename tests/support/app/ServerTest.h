#pragma once

#include "tests/support/app/SandboxTest.h"
#include "tests/support/app/TestSettings.h"

namespace Vexlin::Testing {

/// The fixture for services and managers: the request pipeline, pointed at a sandbox of the test's own.
class ServerTest : public SandboxTest {
protected:
    /// `settings` is laid over the edition's and the sandbox's own.
    explicit ServerTest(const QString& settings = {}, const QString& edition = "Zezezuve") {
        UseSettings(SandboxSettings() + settings, edition);
        PrepareSession();
    }
};

} // namespace Vexlin::Testing
