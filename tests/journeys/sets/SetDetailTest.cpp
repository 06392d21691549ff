/*
 * Walks the set detail screen through its levels, from waves to variants or levels and on to
 * cards, and claims a set award from it. The tests enter by deep link, and the depth of the link
 * decides which list opens first. One test holds back a server answer to create a race, and the
 * last two follow a claimed award through its celebration to the state it leaves in the set, the
 * badge and the profile.
 */
#include "features/activity/business/ActivityManager.h"
#include "features/sets/data/SetCollectionService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "ui/navigation/NavigationManager.h"

#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using Sets::SetCollectionService;
// Adds a shared way into the set with a claimable award to the celebration helpers. It returns
// whether the link could be followed, so callers must assert the result before they look for
// anything on the screen.
struct SetDetail : CelebrationTaps {
    /// Signs in and opens the one variant of the single-wave set, whose award is earned and not yet claimed.
    bool OpensTheMatchdayBase() {
        LaunchSignedIn();
        // The link names set, wave and variant, separated by colons, and so leads straight to the
        // variant instead of the list of waves.
        return Await(DeepLinkManager::Navigate("sets:matchday:matchday-wave-1:matchday-wave-1-base",
                                               DeepLinkSource::LINK_WIDGET));
    }
};

TEST_F(SetDetail, WalksFromTheWavesToAVariantsCardsAndBack) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:premier", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/ALL_WAVES"));
    EXPECT_EQ(CountSeen("WaveRow"), 3) << "two waves and all of them";
    StepTime(1s);
    Screenshot("sets/detail-waves");

    Tap("Series 1");
    WaitFor("VariantRow");
    EXPECT_EQ(TextOf("SetListTitle"), Term("Sets/VARIANTS"));
    StepTime(1s);
    Screenshot("sets/detail-variants");

    Tap(Locator("VariantRow").Nth(0));
    WaitFor("Series 1 - Base");
    WaitFor("SetCardName");
    StepTime(2s);
    // The cards come from a separate search, whose last request must leave out cards that are
    // still to come: "ne" excludes the value "coming_soon".
    const auto finds = Requests("collectibles://collectible_binder/find");
    ASSERT_FALSE(finds.empty());
    EXPECT_EQ(finds.back().Json().at("filter_fields").at("availability"),
              boost::json::parse(R"({"ne": "coming_soon"})"));
    Screenshot("sets/detail-cards");

    Tap("SortFilter");
    WaitFor("Choices");
    StepTime(1s);
    Screenshot("sets/detail-sort-filter");
    Tap(Term("Common/Cancel"));
    WaitUntilGone("Choices");

    // Each step back goes up one level: from the cards to the variants, then from the variants to
    // the waves.
    Tap("SetBack");
    WaitFor("VariantRow");
    Tap("SetBack");
    WaitFor("WaveRow");
}

TEST_F(SetDetail, ALateAnswerForAllWavesDoesNotReplaceTheWaveChosenSince) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:premier", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/ALL_WAVES"));
    // All waves' variants come late: by then the user went back and chose Series 1.
    sandbox.HoldNext(SetCollectionService::VariantsOverallEndpoint);
    Tap(Term("Sets/ALL_WAVES"));
    // Going back before the request has reached the sandbox would leave nothing held, and the test
    // would pass without the race it is about.
    ASSERT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 1; }));
    Tap("SetBack");
    WaitFor("WaveRow");
    Tap("Series 1");
    WaitFor(Locator::Containing("Series 1 - "));
    // Row count and meter are noted while the answer for all waves is still held, so they describe
    // Series 1 alone.
    const int seriesRows = CountSeen("VariantRow");
    const QString meter = TextOf("SetCompletionCount");

    sandbox.ReleaseAnswers();
    // Released does not mean handled: once no answer is held, another second lets the app process
    // it, so that a wrong replacement would show in the checks below.
    ASSERT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 0; }));
    StepTime(1s);
    EXPECT_EQ(CountSeen("VariantRow"), seriesRows);
    EXPECT_FALSE(Sees(Locator::Containing(Term("Sets/ALL_WAVES_PREFIX") + " - ")))
        << "the rows are still those of Series 1";
    EXPECT_EQ(TextOf("SetCompletionCount"), meter);
}

TEST_F(SetDetail, ASingleWaveSetWithOneVariantOpensOnItsCardsAndAnUnknownSetSaysSo) {
    ASSERT_TRUE(OpensTheMatchdayBase());
    WaitFor("SetCardsTitle");
    // The title can appear before it has its text, so the text is polled instead of being compared
    // once.
    ASSERT_TRUE(StepUntil([&] { return TextOf("SetCardsTitle") == "Base"; }));
    EXPECT_TRUE(Sees("VariantAwards"));
    StepTime(1s);
    Screenshot("sets/detail-variant-awards");

    // Navigation to an unknown set must report failure to its caller and also tell the user on the
    // screen.
    EXPECT_FALSE(Await(DeepLinkManager::Navigate("sets:no-such-set", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Term("Sets/SET_NOT_FOUND"));
}

TEST_F(SetDetail, AnUpgradeableSetListsAWavesLevelsAndTitlesCardsWithTheWave) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets:ascension", DeepLinkSource::LINK_WIDGET)));
    // This set opens on its waves as well, but choosing one leads to levels, not to variants as in
    // the premier set.
    Tap("Wave 1");
    WaitFor("LevelRow");
    EXPECT_EQ(TextOf("SetListTitle"), Term("Sets/GROUPS"));
    EXPECT_TRUE(Sees("SetBack")) << "a wave of several leads back to the waves";
    EXPECT_TRUE(Sees(Term("Upgrades/NO_TRAIT")));
    StepTime(1s);
    Screenshot("sets/detail-levels");
    // Nth counts from 0, so this opens the second level in the list.
    Tap(Locator("LevelRow").Nth(1));
    WaitFor(Locator::Containing("Wave 1 - "));
    EXPECT_FALSE(Sees("SetHeader")) << "an upgradeable set's cards show without the set header";
    StepTime(1s);
    Screenshot("sets/detail-level-cards");
}

TEST_F(SetDetail, ClaimingACompletedVariantsAwardCelebratesAndMarksItClaimed) {
    ASSERT_TRUE(OpensTheMatchdayBase());
    WaitFor("ClaimAward");
    StepTime(1s);
    const auto activity = Activity::ActivityManager::Instance();
    const std::optional<int> badge = Await(activity->GetRoosterCount(ActivityType::Awards, true, {}));
    // An empty answer becomes 0 and fails here like a real 0. Past this line badge holds at least
    // 1, which the dereference near the end relies on.
    ASSERT_GT(badge.value_or(0), 0);
    // The search is limited to the awards of the variant, so a button of the same name elsewhere
    // on the screen is not tapped.
    Tap(Locator("ClaimAward").In("VariantAwards"));
    ASSERT_TRUE(StepUntil([&] { return !Requests("collections://set_award_instance/claim").empty(); }));
    const auto claim = Requests("collections://set_award_instance/claim").back().Json();
    EXPECT_FALSE(claim.at("set_award_instance_id").as_string().empty());
    // The celebration of the award card plays; leaving it returns to the set, redrawn.
    WaitFor("LooseCardsStep");
    StepTime(1s);
    EXPECT_EQ(TextOf("CardCount"), "1");
    EXPECT_TRUE(Sees(Term("Redemption/CARD"))) << "one card is not counted as cards";
    Screenshot("sets/award-celebration");
    // The number of steps in the celebration is not fixed here, so the loop taps only while it
    // shows and stops once the set says "Claimed". TapsToEnd bounds it; if that runs out, the wait
    // below fails the test.
    for (int step = 0; step < TapsToEnd && !Sees(Locator::Containing("Claimed")); ++step) {
        if (CelebrationShows()) {
            TapCelebration();
        }
        StepTime(1s);
    }
    WaitFor(Locator::Containing("Claimed"));
    EXPECT_EQ(Analytics().Count("sets.claim_award"), 1);
    EXPECT_EQ(Analytics().Count("sets.claim_award_success"), 1);
    // With a badge of 3 before the claim, 2 is expected now. Exactly one less also shows that no
    // other award was counted as claimed.
    EXPECT_EQ(Await(activity->GetRoosterCount(ActivityType::Awards, false, {})), *badge - 1)
        << "the awards badge drops by one";
    StepTime(1s);
    Screenshot("sets/detail-award-claimed");
}

// The set progress of the celebration leads to the set's screen: the award was delivered all the same, so
// nothing says that it went wrong, and the profile has what the award brought.
TEST_F(SetDetail, AnAwardWhoseCelebrationIsLeftForTheSetIsDeliveredWithoutAnError) {
    ASSERT_TRUE(OpensTheMatchdayBase());
    WaitFor("ClaimAward");
    StepTime(1s);
    // Reads the current profile anew on each call, so the values after the claim do not come from
    // a profile object kept from before it.
    const auto holdings = [] {
        const Profile::ProfileModelPtr profile = Profile::ProfileManager::CurrentProfile();
        return std::tuple(profile->Coins(), profile->Gems(), profile->TotalInstanceCollectibleCount());
    };
    const auto before = holdings();
    Tap(Locator("ClaimAward").In("VariantAwards"));
    // Unlike the test above, this one leaves the celebration midway, as soon as the button to the
    // set appears.
    for (int step = 0; step < TapsToEnd && !Sees("ViewSet"); ++step) {
        if (CelebrationShows()) {
            TapCelebration();
        }
        StepTime(1s);
    }
    Tap("ViewSet");
    // The checks belong to the set's screen, so the navigation started by the tap has to end
    // first.
    WaitUntilTrue("the set", [] { return !NavigationManager::Instance()->Navigating(); });
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("store.purchase.clicked_view_set_progress"), 1);
    EXPECT_FALSE(Sees(Term("Common/MSG_APP_ENCOUNTERED_ERROR")));
    // The tuples differ as soon as one of coins, gems or card count differs, so the test holds
    // whichever of them the award raises.
    EXPECT_NE(holdings(), before) << "the award's reward never reached the profile";
}

} // namespace
} // namespace Vexlin::Testing
