#pragma once

#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Testing {

/// Opens the arcade as the menu does, and taps a reward's celebration through to its end.
struct ArcadeJourney : Journey {
    void OpenWheel() {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetArcadeScreen());
        WaitFor("Spin");
        WaitUntilTrue("the prizes", [&] { return Requests("arcade://tbr/get_wallet").size() >= 1; });
        StepTime(1s);
    }

    void FinishCelebration() { Journey::FinishCelebration(30, true); }
};

} // namespace Vexlin::Testing
