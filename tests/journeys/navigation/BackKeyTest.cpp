#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using BackKey = Testing::Journey;

TEST_F(BackKey, LeavesAScreenOnceAndClosesAPopupOverItFirst) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/STORE"));
    WaitFor("Offers");
    StepTime(1s);
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);

    // A popup over the screen takes the key, and the screen stays.
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    StepTime(0.5s);
    PressBack();
    WaitUntilGone(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    StepTime(1s);
    EXPECT_TRUE(Sees(Term("Store/BUY")));
    EXPECT_TRUE(Requests("store://purchase").empty()) << "backing out of the confirmation buys nothing";

    // Then the screen goes back as its header's button does: one step, however soon the key comes again.
    PressBack();
    StepTime(0.1s);
    PressBack();
    WaitUntilGone(Term("Store/BUY"));
    StepTime(2s);
    Screenshot("navigation/back-key-store-front");
    EXPECT_TRUE(Sees("Offers")) << "the second press came while the first was still going back";

    // The store front was opened from home, so its way back, and the key, lead home.
    PressBack();
    WaitFor("DPMSpotlight");
    StepTime(1s);
    EXPECT_FALSE(Sees("Offers"));
}

} // namespace
} // namespace Vexlin
