/*
 * Opens the developer menu with F12 and works its switches, log and toaster pages, checking each
 * by its effect outside the control that was tapped.
 */
#include "core/utility/DebugManager.h"
#include "engine/time/Clock.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using DebugMenuJourney = Journey;

TEST_F(DebugMenuJourney, OpensWithF12AndWorksEachPage) {
    LaunchSignedIn();
    WaitFor("Seasoned Collector");
    hands.PressKey(Qt::Key_F12);
    WaitFor("Developer tools");
    StepTime(0.5s);
    Screenshot("debug/main");

    Tap("DebugModeSwitch");
    // Asks the manager itself, so a switch that merely looked switched on would fail.
    EXPECT_TRUE(DebugManager::IsDebugMode());
    Tap("FpsSwitch");
    StepTime(1s);
    WaitFor(Locator::Containing("FPS ["));

    Tap("DebugLogTab");
    WaitFor("ConsoleOutput");
    StepTime(1s);
    EXPECT_TRUE(TextOf("ConsoleOutput").contains("DebugManager enabled debug mode"));
    Screenshot("debug/log");

    Tap("DebugToastersTab");
    Tap("PlainToaster");
    Tap("DebugMenuClose");
    WaitFor("Sample toaster");
    StepTime(1s);
    Screenshot("debug/toaster");

    hands.PressKey(Qt::Key_F12);
    WaitFor("Developer tools");
    // The same key opens and closes the menu, so this second press must make it go.
    hands.PressKey(Qt::Key_F12);
    WaitUntilGone("Developer tools");
}

} // namespace
} // namespace Vexlin::Testing
