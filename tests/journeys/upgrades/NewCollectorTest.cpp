#include "cards/collectibles/CollectibleManager.h"
#include "features/fusion/data/FusionService.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin::Testing {
namespace {

using NewCollector = CelebrationTaps;
using Fusion::FusionService;

// A newcomer's first crafting: the starter bundle brings the tokens of one upgrade and the cards to use; an
// upgrade spends them, a fusion recipe is started, skipped and claimed, and its reward is in the collection.
TEST_F(NewCollector, BuysTheStarterBundleUpgradesACardAndClaimsAFusionReward) {
    LaunchAsGuest();
    Tap(Term("NavMenu/STORE"));
    WaitFor("Offers");
    StepTime(1s);
    ScrollTo("Starter bundle", "StoreFront");
    Tap("Starter bundle");
    WaitFor("4 cards in this item");
    StepTime(2s);
    ScrollTo(Term("Store/BUY"), "ProductPage");
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the purchase", [this] { return Requests("store://purchase").size() == 1; });
    WaitFor(Locator::Containing("cards"));
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    PressBack();
    StepTime(1s);

    // The bar's crafting button opens the upgrades, where the bundle's set is chosen.
    Tap("More");
    Tap(Term("NavBar/CRAFTING"));
    WaitFor(Term("Upgrades/SELECT_SET"));
    Tap("ChooseSet");
    WaitFor("Ascension");
    StepTime(1s);
    Tap("Ascension");
    WaitFor("WavePage");
    Tap("Wave 1");
    Tap("WavesAccept");
    WaitFor("SetName");
    WaitUntilTrue("the bundle's tokens", [this] { return TextOf("TokenBalance") == "25"; });
    WaitUntilGone("SetsAccept");
    StepTime(3s);
    Screenshot("upgrades/new-collector-set");

    Tap(Locator("CollectibleThumbnail").Nth(0));
    Tap(Term("Upgrades/UPGRADE").toUpper());
    WaitUntilTrue("the card chosen", [this] { return TextOf("SelectedCount") == "1"; });
    Tap("Upgrade");
    Tap("ConfirmUpgrade");
    WaitUntilTrue("the upgrade sent", [this] { return !Requests(FusionService::UpgradeEndpoint).empty(); });
    EXPECT_EQ(Requests(FusionService::UpgradeEndpoint).back().status, 200);
    WaitFor(Locator::Containing("upgraded"));
    for (int taps = 0; CelebrationShows() && taps < TapsToEnd; ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }
    WaitUntilTrue("every token spent", [this] { return TextOf("TokenBalance") == "0"; });

    // On the fusion tab the silver recipe takes the bundle's silver copies.
    Tap(Term("Crafting/FUSION"));
    WaitFor("Silver Forge");
    StepTime(1s);
    Tap(Locator("FusionRecipeTap").Nth(0));
    WaitFor("AutoSelect");
    StepTime(2s);
    Tap("AutoSelect");
    StepTime(1s);
    Tap("AcceptSelection");
    Tap("FusionCraft");
    WaitUntilTrue("the start sent", [this] { return !Requests(FusionService::START_ENDPOINT).empty(); });
    EXPECT_EQ(Requests(FusionService::START_ENDPOINT).back().status, 200);
    StepTime(2s);
    ScrollTo(Locator("FusionSkip").Nth(0), "FusionRecipes");
    Tap(Locator("FusionSkip").Nth(0));
    WaitFor(Term("Common/SkipCraftingTitle"));
    Tap(Term("Common/Ok"));
    WaitUntilTrue("the skip sent", [this] { return !Requests(FusionService::SKIP_ENDPOINT).empty(); });
    EXPECT_EQ(Requests(FusionService::SKIP_ENDPOINT).back().status, 200);
    StepTime(2s);
    Screenshot("upgrades/new-collector-skipped");
    Tap(Locator("FusionClaim").Nth(0));
    WaitUntilTrue("the claim sent", [this] { return !Requests(FusionService::CLAIM_ENDPOINT).empty(); });
    EXPECT_EQ(Requests(FusionService::CLAIM_ENDPOINT).back().status, 200);
    for (int taps = 0; taps < TapsToEnd && (taps < 3 || CelebrationShows()); ++taps) {
        TapCelebration();
        StepTime(0.5s);
    }

    // The reward, a gold card, is now the collector's own.
    const auto owned = Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesAsync(
        ValueMap{{"parallel_id", "gold"}}, std::nullopt, "mine", QString(),
        Profile::ProfileManager::Instance()->ProfileId(), 1, 10));
    ASSERT_TRUE(owned);
    EXPECT_FALSE(owned->Cards.isEmpty());
    Tap("Collection");
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(2s);
    Screenshot("upgrades/new-collector-collection");
}

} // namespace
} // namespace Vexlin::Testing
