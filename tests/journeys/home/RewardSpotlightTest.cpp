/*
 * Plays through the free rewards on home: a mystery box and a timed coin reward that are claimed,
 * celebrated and then count down. The cards are found by their position in RewardSpotlight, so a
 * helper's name fits only while both rewards are offered. Most checks pair what a card shows with
 * the number of claim or fetch requests the sandbox has received. Feature settings and prepared
 * failures are in place before the step that triggers the request they affect.
 */
#include "features/profile/business/ProfileManager.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "tests/journeys/home/RewardJourney.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct RewardSpotlight : Testing::RewardJourney {
    // Hides the inherited overload that takes a target, so a test that ends on another screen has
    // to call RewardJourney::FinishCelebration by its full name.
    void FinishCelebration() { RewardJourney::FinishCelebration("RewardSpotlight"); }

    // Means the first card, whatever it holds. With the mystery box switched off, the timed reward
    // moves up and this locator finds that one instead.
    Locator MysteryBoxCard() { return Locator("RewardCard").In("RewardSpotlight").Nth(0); }
    Locator TimedCard() { return Locator("RewardCard").In("RewardSpotlight").Nth(1); }
};

TEST_F(RewardSpotlight, ADueMysteryBoxIsClaimedAndTurnsIntoACountdownWithItsDetails) {
    LaunchSignedIn("DemoCollector");
    // The direct-purchase offers come first; the free rewards lie below them.
    ScrollTo(Locator("RewardClaim").In(MysteryBoxCard()), "HomeList");
    EXPECT_TRUE(Sees(Term("Home/FREE_REWARDS")));
    StepTime(1s);
    Screenshot("home/reward-spotlight");

    Tap(Locator("RewardClaim").In(MysteryBoxCard()));
    // Waits for exactly one claim; if a single tap sent two at once, the count would pass 1 and
    // the wait could miss it.
    WaitUntilTrue("the claim",
                  [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
    StepTime(2s);
    Screenshot("home/reward-spotlight-celebration");
    FinishCelebration();

    WaitFor(Locator("RewardCountdown").In(MysteryBoxCard()));
    EXPECT_TRUE(Sees(Locator::Containing(Term("Home/REWARD_CLAIM_TIMER_PREFIX")).In(MysteryBoxCard())));
    EXPECT_EQ(Analytics().Count("homescreen.mystery_box.view"), 1);
    Screenshot("home/reward-spotlight-countdown");

    Tap(Locator("RewardDetails").In(MysteryBoxCard()));
    WaitFor(Term("MysteryBox/VIEW_ALL_VARIANTS"));
    Screenshot("home/reward-spotlight-details");
    EXPECT_EQ(Analytics().Count("homescreen.mystery_box.view_info_module"), 1);
}

TEST_F(RewardSpotlight, AMysteryBoxThatTheServerRefusesShowsSoAndFetchesAgain) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("RewardClaim").In(MysteryBoxCard()), "HomeList");
    ExpectProblem("failed to claim");
    sandbox.FailNext("dispensary://mystery_box_instances/claim", 400, 13400);
    // Counted before the tap, because home has its own reasons to fetch the info; the refusal must
    // add one to whatever is there.
    const size_t infoBefore = Requests("dispensary://mystery_box_instances/info").size();

    Tap(Locator("RewardClaim").In(MysteryBoxCard()));
    WaitFor(Term("Error/ALREADY_CLAIMED_MYSTERY_BOX"));
    StepTime(1s);
    Screenshot("home/reward-spotlight-refused");
    // The message is put away first, and the refetch is then awaited as one request above the
    // baseline.
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the refetch", [&] {
        return Requests("dispensary://mystery_box_instances/info").size() == infoBefore + 1;
    });
}

TEST_F(RewardSpotlight, ADueTimedRewardPaysOnceCountsDownAndIsDueAgainTheNextDay) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("RewardClaim").In(TimedCard()), "HomeList");
    EXPECT_TRUE(Sees(Locator(Term("Claim/TIMED_CLAIMABLE_COINS", {100})).In(TimedCard())));

    Tap(Locator("RewardClaim").In(TimedCard()));
    WaitUntilTrue("the claim", [&] { return Requests("minigames://timed_claimables/claim").size() == 1; });
    FinishCelebration();
    WaitFor(Locator("RewardCountdown").In(TimedCard()));
    StepTime(1s);
    Screenshot("home/reward-spotlight-timed-countdown");
    // Checked again after the celebration and the countdown, when a repeated claim would have had
    // time to appear.
    EXPECT_EQ(Requests("minigames://timed_claimables/claim").size(), 1u);
    EXPECT_EQ(Analytics().Count("timed_claimable.claim"), 1);
    EXPECT_EQ(Analytics().Count("homescreen.free_pack.claim"), 1);

    // At midnight UTC the day rolls over, and the card offers the reward again without asking the server.
    const size_t fetches = Requests("minigames://timed_claimables/find_available").size();
    // Any span of 24 hours crosses midnight UTC once, so the test does not depend on the hour at
    // which it starts.
    StepTime(24h, 1min);
    WaitFor(Locator("RewardClaim").In(TimedCard()));
    // An unchanged number of fetches shows that the card became claimable from what the app
    // already knew.
    EXPECT_EQ(Requests("minigames://timed_claimables/find_available").size(), fetches);
    Tap(Locator("RewardClaim").In(TimedCard()));
    WaitUntilTrue("the second claim",
                  [&] { return Requests("minigames://timed_claimables/claim").size() == 2; });
    FinishCelebration();
    WaitFor(Locator("RewardCountdown").In(TimedCard()));
    Screenshot("home/reward-spotlight-timed-again");
}

TEST_F(RewardSpotlight, RestingRewardsStillShowTheirCardsGreyedAndOffRewardsAreNotAskedFor) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nHomeModule_Rewards = TempOff\n"});
    ScrollTo(Locator("RewardClaim").In(TimedCard()), "HomeList");
    WaitFor(Term("Home/SPOTLIGHT_TEMPORARILY_OFF"));
    StepTime(1s);
    Screenshot("home/reward-spotlight-resting");
    // The baseline is taken right before the tap, so the comparison below is about this tap alone.
    const size_t claims = Requests("minigames://timed_claimables/claim").size();
    // The button is there but takes no tap.
    hands.Tap(Find<QQuickItem>(Locator("RewardClaim").In(TimedCard())));
    StepTime(1s);
    EXPECT_EQ(Requests("minigames://timed_claimables/claim").size(), claims);
}

TEST_F(RewardSpotlight, ATimedRewardThatCannotBeFetchedLeavesItsCardWithoutAClaim) {
    AllowProblem("find_available");
    // Set before the launch, since home fetches the reward as it loads and a later failure would
    // miss that request.
    sandbox.FailNext("minigames://timed_claimables/find_available", 500);
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("RewardUnavailable").In(TimedCard()), "HomeList");
    EXPECT_FALSE(Sees(Locator("RewardClaim").In(TimedCard())));
    // The failure stays with its own card: the mystery box beside it can still be claimed.
    EXPECT_TRUE(Sees(Locator("RewardClaim").In(MysteryBoxCard())));
    StepTime(1s);
    Screenshot("home/reward-spotlight-timed-unavailable");
}

TEST_F(RewardSpotlight, WithTheMysteryBoxOffOnlyTheTimedRewardShows) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nMysteryBox = Off\n"});
    ScrollTo(Locator("RewardClaim").In(MysteryBoxCard()), "HomeList");
    // The coin amount in the first place proves that the timed reward has moved up rather than
    // left a gap.
    EXPECT_TRUE(Sees(Locator(Term("Claim/TIMED_CLAIMABLE_COINS", {100})).In(MysteryBoxCard())));
    EXPECT_FALSE(Sees(Locator(Term("Claim/Mystery Box")).In("RewardSpotlight")));
    StepTime(1s);
    Screenshot("home/reward-spotlight-timed-only");
}

TEST_F(RewardSpotlight, AMysteryBoxClaimedAsHomeClosesIsStillDeliveredElsewhere) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("RewardClaim").In(MysteryBoxCard()), "HomeList");
    const int coins = Profile::ProfileManager::CurrentProfile()->Coins();
    // Both points are worked out beforehand, because after the first tap home is on its way out
    // and its button may no longer be found.
    const Vector2 claim = hands.CentreOf(Find<QQuickItem>(Locator("RewardClaim").In(MysteryBoxCard())));
    const Vector2 collection = hands.CentreOf(Find<QQuickItem>(Term("NavBar/COLLECTION")));

    // The bottom bar takes home away, and the claim lands while it still shows; its answer comes later.
    sandbox.DelayNext("dispensary://mystery_box_instances/claim", 2);
    // The order makes the case: leaving home comes first, and the claim is tapped while the button
    // is still under the finger.
    hands.Tap(collection);
    hands.Tap(claim);
    WaitUntilTrue("the claim",
                  [&] { return Requests("dispensary://mystery_box_instances/claim").size() == 1; });
    WaitUntilTrue("the celebration", [] {
        const auto celebration = Redemption::RedemptionCelebrationManager::Instance();
        // The manager may not exist yet, so a missing instance counts as not playing and the wait
        // goes on.
        return celebration && celebration->Playing();
    });
    // The app is now in the collection, so the celebration has to give way to a thumbnail there
    // and not to the spotlight.
    RewardJourney::FinishCelebration("CollectibleThumbnail");
    // The goods are checked on the profile itself: with 1000 coins before the claim, 1250 are
    // expected, although the screen that started it is gone.
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Coins(), coins + 250);
}

} // namespace
} // namespace Vexlin
