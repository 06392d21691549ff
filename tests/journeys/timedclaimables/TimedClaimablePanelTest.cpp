/*
 * Plays the free-coins panel through a claim, a refused claim and a switched-off feature, checking
 * both the screen and the requests that went out. The journeys sign in first and then hide the
 * bar, because the panel shows only while the bar is hidden.
 */
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

/// The profile bar's free-coins panel, which shows while the bar itself is hidden.
struct TimedClaimablePanel : Testing::Journey {
    void HideTheBar() {
        NavigationManager::DisplayModeChanged.Raise(DisplayMode::Hidden);
        StepTime(1s);
    }

    // Hides the base method of the same name and fixes its argument; without the Journey::
    // qualifier the call would look for an overload in this struct and fail to compile.
    void FinishCelebration() { Journey::FinishCelebration(20); }
};

TEST_F(TimedClaimablePanel, ItClaimsTheDueRewardOnceThenCountsDownAndIsDueAgainTheNextDay) {
    LaunchSignedIn("DemoCollector");
    HideTheBar();
    WaitFor("TimedClaimableClaim");
    Screenshot("timedclaimables/panel-claimable");

    Tap("TimedClaimableClaim");
    WaitUntilTrue("the claim", [&] { return Requests("minigames://timed_claimables/claim").size() == 1; });
    FinishCelebration();
    HideTheBar();
    WaitFor("TimedClaimableTime");
    Screenshot("timedclaimables/panel-countdown");
    EXPECT_FALSE(Sees("TimedClaimableClaim"));
    EXPECT_EQ(Analytics().Count("timed_claimable.claim"), 1);

    // At midnight UTC the timer runs out and the claim button is back, without asking the server.
    const size_t fetches = Requests("minigames://timed_claimables/find_available").size();
    // A day and a minute crosses midnight UTC whatever the starting hour: begun at 23:30, it ends
    // at 23:31 the next day.
    StepTime(24h, 1min);
    WaitFor("TimedClaimableClaim");
    EXPECT_EQ(Requests("minigames://timed_claimables/find_available").size(), fetches);
}

TEST_F(TimedClaimablePanel, AClaimTheServerRefusesSaysSoAndLooksAgain) {
    LaunchSignedIn("DemoCollector");
    HideTheBar();
    WaitFor("TimedClaimableClaim");
    ExpectProblem("failed to claim");
    sandbox.FailNext("minigames://timed_claimables/claim", 400, 13301);
    // Counted after the panel has made its first fetch, so that a rise can come only from what
    // follows the refused tap.
    const size_t fetches = Requests("minigames://timed_claimables/find_available").size();

    Tap("TimedClaimableClaim");
    WaitFor(Term("Error/ALREADY_CLAIMED_REWARDS"));
    Screenshot("timedclaimables/panel-refused");
    EXPECT_GT(Requests("minigames://timed_claimables/find_available").size(), fetches);
}

TEST_F(TimedClaimablePanel, WithCoinsOffThePanelStaysBlankAndAsksNothing) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nCoins = Off\n"});
    HideTheBar();
    EXPECT_FALSE(Sees("TimedClaimableClaim"));
    EXPECT_FALSE(Sees("TimedClaimableCountdown"));
    EXPECT_TRUE(Requests("minigames://timed_claimables/find_available").empty());
}

} // namespace
} // namespace Vexlin
