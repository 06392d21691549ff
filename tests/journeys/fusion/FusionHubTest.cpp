#include "features/activity/business/ActivityManager.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/data/FusionService.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using FusionHub = CelebrationTaps;
using Fusion::FusionService;

TEST_F(FusionHub, TheFusionTabListsTheGroupsAndARecipeIsStartedSkippedAndClaimed) {
    LaunchSignedIn();
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    Tap(Term("Crafting/FUSION"));
    WaitFor("Silver Forge");
    StepTime(1s);
    Screenshot("fusion/hub");
    ASSERT_FALSE(Requests(FusionService::MY_CRAFTS_ENDPOINT).empty());
    EXPECT_EQ(TextOf("FusionGroups"), Term("Crafting/ALL_CRAFTS"));

    // A ready run's reward opens its preview over the list.
    Tap(Locator("FusionRewardTap").Nth(0));
    WaitFor("FusionRewardsOk");
    StepTime(1s);
    Screenshot("fusion/rewards");
    Tap("FusionRewardsOk");
    WaitUntilGone("FusionRewardsOk");

    // A parallel recipe asks for its cards first, then shows its detail.
    Tap(Locator("FusionRecipeTap").Nth(0));
    WaitFor("AutoSelect");
    StepTime(2s);
    Tap("AutoSelect");
    StepTime(1s);
    Screenshot("fusion/selection");
    Tap("AcceptSelection");
    WaitFor("FusionCraft");
    StepTime(1s);
    Screenshot("fusion/detail");
    // The recipe's reward previews over the detail screen, which stays as it was once the preview closes.
    Tap("FusionDetailRewardTap");
    WaitFor("FusionRewardsOk");
    StepTime(1s);
    Screenshot("fusion/detail-rewards");
    Tap("FusionRewardsOk");
    WaitUntilGone("FusionRewardsOk");
    WaitFor("FusionCraft");
    // A chosen card's cross opens the choice again with the others still chosen; cancelling it keeps all
    // three.
    Tap(Locator("Remove").In("FusionDetailInputs").Nth(0));
    WaitFor("CancelSelection");
    WaitUntilTrue("the two cards left chosen", [this] { return TextOf("SelectedCount").startsWith("2"); });
    StepTime(2s);
    Screenshot("fusion/selection-after-remove");
    Tap("CancelSelection");
    StepTime(1s);
    Screenshot("fusion/after-cancel");
    WaitFor("FusionCraft");
    StepTime(1s);
    EXPECT_EQ(CountSeen(Locator("Remove").In("FusionDetailInputs")), 3);
    Tap("FusionCraft");
    WaitUntilTrue("the start sent", [this] { return !Requests(FusionService::START_ENDPOINT).empty(); });
    StepTime(2s);
    ScrollTo(Locator("FusionSkip").Nth(0), "FusionRecipes");
    StepTime(1s);
    Screenshot("fusion/started");

    // Skipping asks first, debits the gems and turns the run claimable without a fetch.
    const size_t fetches = Requests(FusionService::MY_CRAFTS_ENDPOINT).size();
    Tap(Locator("FusionSkip").Nth(0));
    WaitFor(Term("Common/SkipCraftingTitle"));
    Screenshot("fusion/skip-question");
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the skip sent", [this] { return !Requests(FusionService::SKIP_ENDPOINT).empty(); });
    StepTime(2s);
    EXPECT_EQ(Requests(FusionService::MY_CRAFTS_ENDPOINT).size(), fetches);
    Screenshot("fusion/skipped");

    // Its claim celebrates and unlocks the recipe after it, all without a fetch.
    Tap(Locator("FusionClaim").Nth(1));
    WaitUntilTrue("the claim sent", [this] { return !Requests(FusionService::CLAIM_ENDPOINT).empty(); });
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    StepTime(1s);
    EXPECT_EQ(Requests(FusionService::MY_CRAFTS_ENDPOINT).size(), fetches);
    Screenshot("fusion/claimed");
}

TEST_F(FusionHub, ARunThatEndsHasTheNextReadOfTheFusionBadgeAskTheServer) {
    LaunchSignedIn();
    const auto asked = [this] { return Requests(FusionService::CLAIMABLE_CRAFTS_ENDPOINT).size(); };
    const auto badge = [this] {
        return Await(Activity::ActivityManager::Instance()->GetRoosterCount(ActivityType::Fusion, false, {}));
    };
    ASSERT_TRUE(Await(Fusion::FusionManager::Instance()->GetHubFromServer()));
    EXPECT_EQ(badge(), 1);
    size_t before = asked();
    EXPECT_EQ(badge(), 1);
    EXPECT_EQ(asked(), before) << "a count nothing has changed comes from the fusion manager's cache";

    // The demo collector's matched pair ends within the half hour; its end marks the count stale.
    StepTime(26min, 1min);
    before = asked();
    EXPECT_EQ(badge(), 2) << "the run that ended is counted";
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(badge(), 2);
    EXPECT_EQ(asked(), before + 1) << "the read cleared the mark";
}

} // namespace
} // namespace Vexlin::Testing
