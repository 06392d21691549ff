#include "cards/items/DisplayableItemLayer.h"
#include "features/heatindex/business/HeatIndexManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using HeatBadge = Journey;

// A card's boost badge takes its colour from the heat tiers that start-up fetched, and shows none for a tier
// the app does not hold.
TEST_F(HeatBadge, TheBoostLayerColoursItsBadgeFromTheTiersHeldInMemory) {
    LaunchBare({.settings = "[FeatureStates]\nHeatIndex = On\n"});
    SignInAs();
    const auto& tierColor = DisplayableItems::DisplayableItemBoostLayer::HeatTierColor;
    ASSERT_TRUE(tierColor);
    SingletonRef<HeatIndex::HeatIndexManager> heat = HeatIndex::HeatIndexManager::Create();
    EXPECT_FALSE(tierColor("1-on-fire"));

    ASSERT_TRUE(Await(heat->StartupAsync()));
    const std::optional<Color> hottest = tierColor("1-on-fire");
    ASSERT_TRUE(hottest);
    EXPECT_EQ(QColor(*hottest).name(), "#ff5a36");
    EXPECT_FALSE(tierColor("heat-unknown"));
    EXPECT_FALSE(tierColor(""));
}

} // namespace
} // namespace Vexlin::Testing
