#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

struct Home : Testing::Journey {};

TEST_F(Home, TheActivityRowShowsWhatWaitsAndADueMysteryBoxIsClaimedOnce) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"), "HomeList");
    StepTime(1s);
    Screenshot("home/activity-row");
    EXPECT_TRUE(Sees(Term("Home/ACTIVITY_SET_AWARD_TITLE")));
    EXPECT_FALSE(Sees(Term("Home/ACTIVITY_TRADE_TITLE")));

    Tap(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"));
    WaitUntilTrue("the claim",
                  [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
    StepTime(2s);
    Screenshot("home/activity-row-claimed");
    for (int taps = 0; taps < 20 && !Sees("ActivityRow"); ++taps) {
        Tap(Sees("Continue") ? Testing::Locator("Continue") : Testing::Locator(Term("Redemption/SKIP")));
        StepTime(1s);
    }
    // The next box is hours away: its button leaves the row, and only the awards wait.
    WaitUntilGone(Testing::Locator(Term("Home/ACTIVITY_MYSTERY_BOX_TITLE")).In("ActivityRow"));
    Screenshot("home/activity-row-after-claim");
    EXPECT_TRUE(Sees(Term("Home/ACTIVITY_SET_AWARD_TITLE")));
    EXPECT_EQ(Requests("dispensary://mystery_box_instances/claim").size(), 1u);
    EXPECT_EQ(Analytics().Count("homescreen.mystery_box.view"), 1);
}

TEST_F(Home, TheStoreShowcaseShowsThreeProductsAPageAndATileOpensOne) {
    LaunchSignedIn("DemoCollector");
    ScrollTo("Weekend offer", "HomeList");
    StepTime(1s);
    Screenshot("home/store-spotlight");
    EXPECT_EQ(Requests("store://showcase_products").size(), 1u);

    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    EXPECT_EQ(Analytics().Count("homescreen.store.clicked_pack"), 1);
}

TEST_F(Home, AStoreShowcaseThatRestsShowsSoAndFetchesNothing) {
    LaunchAsGuest({.settings = "[FeatureStates]\nHomeModule_Store = TempOff\nHomeModule_Awards = Off\n"});
    ScrollTo(Term("Home/SPOTLIGHT_TEMPORARILY_OFF"), "HomeList");
    StepTime(1s);
    Screenshot("home/store-spotlight-resting");
    EXPECT_TRUE(Requests("store://showcase_products").empty());
    EXPECT_FALSE(Sees(Term("Home/VIEW_ALL")));
}

TEST_F(Home, TheAwardsSectionShowsTheFirstClaimableAward) {
    LaunchSignedIn("DemoCollector");
    ScrollTo("ClaimAward", "HomeList");
    StepTime(2s);
    Screenshot("home/awards-spotlight");
    EXPECT_FALSE(Requests("collections://set_award/progress").empty());
}

} // namespace
} // namespace Vexlin
