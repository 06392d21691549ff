#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

struct Home : Testing::Journey {};

TEST_F(Home, TheStoreShowcaseShowsThreeProductsAPageAndATileOpensOne) {
    LaunchSignedIn("DemoCollector");
    WaitFor(Term("Home/SPOTLIGHT_STORE"));
    WaitFor("Weekend offer");
    StepTime(1s);
    Screenshot("home/store-spotlight");
    EXPECT_EQ(Requests("store://showcase_products").size(), 1u);

    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    EXPECT_EQ(Analytics().Count("homescreen.store.clicked_pack"), 1);
}

TEST_F(Home, AStoreShowcaseThatRestsShowsSoAndFetchesNothing) {
    LaunchAsGuest({.settings = "[FeatureStates]\nHomeModule_Store = TempOff\nHomeModule_Awards = Off\n"});
    WaitFor(Term("Home/SPOTLIGHT_STORE"));
    WaitFor(Term("Home/SPOTLIGHT_TEMPORARILY_OFF"));
    StepTime(1s);
    Screenshot("home/store-spotlight-resting");
    EXPECT_TRUE(Requests("store://showcase_products").empty());
    EXPECT_FALSE(Sees(Term("Home/VIEW_ALL")));
}

TEST_F(Home, TheAwardsSectionShowsTheFirstClaimableAward) {
    LaunchSignedIn("DemoCollector");
    WaitFor(Term("ProfileMenu/AWARDS"));
    ScrollTo("ClaimAward", "HomeList");
    StepTime(2s);
    Screenshot("home/awards-spotlight");
    EXPECT_FALSE(Requests("collections://set_award/progress").empty());
}

} // namespace
} // namespace Vexlin
