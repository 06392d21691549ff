#include "cards/collectibles/CollectibleManager.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/journeys/upgrades/StarterCrafting.h"

namespace Vexlin::Testing {
namespace {

using NewCollector = StarterCrafting;

// A newcomer's first crafting: the starter bundle brings the tokens of one upgrade and the cards to use; an
// upgrade spends them, a fusion recipe is started, skipped and claimed, and its reward is in the collection.
TEST_F(NewCollector, BuysTheStarterBundleUpgradesACardAndClaimsAFusionReward) {
    LaunchAsGuest();
    BuyTheStarterBundle();

    // The bar's crafting button opens the upgrades, where the bundle's set is chosen.
    OpenTheBundlesSet();
    WaitUntilTrue("the bundle's tokens", [this] { return TextOf("TokenBalance") == "25"; });
    StepTime(3s);
    Screenshot("upgrades/new-collector-set");
    UpgradeTheFirstCard();

    // On the fusion tab the silver recipe takes the bundle's silver copies.
    FuseTheSilverRecipe();
    Screenshot("upgrades/new-collector-skipped");
    ClaimTheFusion();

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
