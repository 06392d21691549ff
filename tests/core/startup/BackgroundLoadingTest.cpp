#include "core/startup/BackgroundLoading.h"

#include "engine/objects/Engine.h"
#include "engine/objects/PhoneWindow.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using BackgroundLoadingTest = EngineTest;
using enum WorkerPriority;

/// The priorities that the three phases load at, in the order start-up goes through them.
struct Phases {
    WorkerPriority startup;
    WorkerPriority login;
    WorkerPriority normal;

    bool operator==(const Phases&) const = default;
};

void PrintTo(const Phases& phases, std::ostream* out) {
    *out << int(phases.startup) << ", " << int(phases.login) << ", " << int(phases.normal);
}

Phases PrioritiesOfThePhases(WorkerPriority initial) {
    SetWorkerPriority(initial);
    Phases phases{};
    BackgroundLoading::SetStartupBackgroundLoadingPriority();
    phases.startup = GetWorkerPriority();
    BackgroundLoading::SetLoginBackgroundLoadingPriority();
    phases.login = GetWorkerPriority();
    BackgroundLoading::SetNormalBackgroundLoadingPriority(initial);
    phases.normal = GetWorkerPriority();
    return phases;
}

TEST_F(BackgroundLoadingTest, EachPhaseLoadsAtItsConfiguredPriority) {
    struct Case {
        QString settings;
        WorkerPriority initial;
        Phases expected;
    };
    const Case cases[] = {
        {"", Normal, {High, Low, BelowNormal}},
        // Between two priorities is Normal; beyond them, the nearest.
        {"StartupBackgroundLoadingPriority = 3\nLoginBackgroundLoadingPriority = -2\n"
         "NormalBackgroundLoadingPriority = 7",
         Normal,
         {Normal, Low, High}},
        // A negative normal priority is the one that start-up found.
        {"NormalBackgroundLoadingPriority = -1", Normal, {High, Low, Normal}},
        {"ControlBackgroundLoadingPriority = false\nNormalBackgroundLoadingPriority = 4",
         Low,
         {Low, Low, Low}},
    };
    for (const auto& [settings, initial, expected] : cases) {
        UseSettings("[Config]\n" + settings);
        EXPECT_EQ(PrioritiesOfThePhases(initial), expected) << settings.toStdString();
    }
}

// Start-up takes time from drawing; the sign-in pages and the app afterwards never do, even when they are
// configured to load as eagerly.
TEST_F(BackgroundLoadingTest, OnlyStartupSpacesTheWindowsFrames) {
    UseSettings("[Config]\nLoginBackgroundLoadingPriority = 4\nNormalBackgroundLoadingPriority = 4");
    PhoneWindow* const window = Engine::Window();

    BackgroundLoading::SetStartupBackgroundLoadingPriority();
    EXPECT_GT(window->FrameSpacing().count(), 0);
    BackgroundLoading::SetLoginBackgroundLoadingPriority();
    EXPECT_EQ(GetWorkerPriority(), High);
    EXPECT_EQ(window->FrameSpacing().count(), 0);

    BackgroundLoading::SetStartupBackgroundLoadingPriority();
    BackgroundLoading::SetNormalBackgroundLoadingPriority(Normal);
    EXPECT_EQ(GetWorkerPriority(), High);
    EXPECT_EQ(window->FrameSpacing().count(), 0);
}

} // namespace
} // namespace Vexlin::Testing
