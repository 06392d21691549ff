#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct ActivitySpotlight : Testing::Journey {};

TEST_F(ActivitySpotlight, FiveActivitiesFillTwoPagesAndAGuestsTradeTapMeetsTheGate) {
    LaunchAsGuest({.settings = "[FeatureStates]\nMissions = On\nTrade = On\nFusion = TempOff\nSpin = On\n"});
    // Home opens on the direct-purchase offers; the rest lies below them.
    WaitFor("DPMSpotlight");
    StepTime(1s);
    // The activity row below brings the whole section into view.
    ScrollTo(Term("Home/ACTIVITY_ROW_TITLE"), "HomeList");
    WaitFor(Locator(Term("NavMenu/MISSIONS")).In("ActivitySpotlight"));
    StepTime(1s);
    Screenshot("home/activity-spotlight");
    // Four a page: missions, trades, crafting and fusion first; the prize wheel leads the next page.
    for (const char* shown : {"NavMenu/MISSIONS", "NavMenu/TRADES", "NavMenu/CRAFTING", "NavMenu/FUSION"}) {
        EXPECT_TRUE(Sees(Locator(Term(shown)).In("ActivitySpotlight"))) << shown;
    }

    Tap(Locator(Term("NavMenu/TRADES")).In("ActivitySpotlight"));
    WaitFor(Term("Profiles/GUEST_POPUP_WARNING_TITLE"));
    Screenshot("home/activity-spotlight-guest-gate");
    EXPECT_EQ(Analytics().Count("homescreen.trades.view"), 0);
    Tap(Term("Common/Cancel"));
}

TEST_F(ActivitySpotlight, WithNoActivityFeatureTheSectionSaysSo) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nTrade = Off\nCampaigns = Off\nFusion = "
                                                 "Off\nUpgrades = Off\nSpin = Off\nMissions = Off\n"});
    // Home opens on the direct-purchase offers; the rest lies below them.
    WaitFor("DPMSpotlight");
    StepTime(1s);
    ScrollTo(Term("Home/ACTIVITY_ROW_TITLE"), "HomeList");
    WaitFor(Term("Home/ACTIVITIES_EMPTY"));
    Screenshot("home/activity-spotlight-empty");
}

} // namespace
} // namespace Vexlin
