#pragma once

#include "tests/support/engine/Printers.h"
#include "tests/support/engine/TestEngine.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {

/// The fixture for tests that need frames, time or scene objects.
class EngineTest : public testing::Test, public TestEngine {
protected:
    // Now, while the members that their guards may use are still there.
    void TearDown() override { Detail::Coroutine::StopAll(); }
};

} // namespace Vexlin::Testing
