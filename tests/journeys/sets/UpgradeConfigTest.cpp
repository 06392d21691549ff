/*
 * Checks that a card of an upgradeable set can name its upgrade level and trait. The test picks a
 * level-two variant from the sets service, loads one of its cards through the collectible manager,
 * and loads the upgrade configuration through the port. Only then does it ask the card for the
 * names.
 */
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleManager.h"
#include "features/sets/data/SetCollectionService.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::CardPorts;
using Collectibles::CollectibleManager;
using Sets::SetCollectionService;
using UpgradeConfig = Journey;

// The card data learns level and trait names from the sets feature through its port.
TEST_F(UpgradeConfig, AnUpgradedCardNamesItsLevelAndTrait) {
    LaunchSignedIn();
    std::optional<SetCollectionService::VariantList> variants;
    SetCollectionService::Instance()->GetAllVariants({.set_id = "ascension"},
                                                     [&](auto list) { variants = std::move(list); });
    // The list arrives through the callback, so nothing may read variants before it has a value.
    ASSERT_TRUE(StepUntil([&] { return variants.has_value(); }));
    // A variant without cards is skipped, because its first card id is taken below.
    const auto levelTwo = std::ranges::find_if(
        *variants, [](const auto& variant) { return variant->sortKey == 2 && !variant->cardIds.isEmpty(); });
    const auto base =
        std::ranges::find_if(*variants, [](const auto& variant) { return variant->sortKey == 1; });
    ASSERT_NE(levelTwo, variants->end());
    ASSERT_NE(base, variants->end());

    const QString cardId = (*levelTwo)->cardIds.first();
    const auto cards = Await(CollectibleManager::Instance()->GetCollectiblesByIdAsync(
        {cardId}, CardPorts::ProfileId(), "", {}, false));
    ASSERT_TRUE(cards && cards->Find(cardId));
    const auto card = *cards->Find(cardId);
    ASSERT_EQ(card->CurrentUpgradeLevel(), 2);

    const size_t before = Requests(SetCollectionService::SetsContextEndpoint).size();
    // The configuration is asked for with the base variant's id although the card is of level two:
    // one group covers both levels.
    const auto [config, error] =
        Await(CardPorts::UpgradeConfigs->GetGroupedSetVariantConfigAsync((*base)->id, {}));
    ASSERT_TRUE(config) << error.toStdString();
    EXPECT_EQ(card->CurrentUpgradeLevelName(), "Aura");
    EXPECT_EQ(card->CurrentUpgradeTraitName(), (*levelTwo)->name);
    // Loading the configuration may cost one request, or none if it is already there. Reading the
    // two names must add no more.
    EXPECT_LE(Requests(SetCollectionService::SetsContextEndpoint).size(), before + 1);
}

} // namespace
} // namespace Vexlin::Testing
