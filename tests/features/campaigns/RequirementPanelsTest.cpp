/*
 * Turns requirement models built from short JSON into count panel rows and checks which kind of
 * row comes out, if any. It also checks the button texts found by route and the reward total of a
 * whole journey. The functions under test are called directly on data, so no scene is built.
 */
#include "features/campaigns/presentation/objectives/RequirementPanels.h"
#include "engine/records/Json.h"
#include "features/campaigns/presentation/journey/JourneyController.h"
#include "features/store/presentation/counts/CollectibleCountPanel.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;

using RequirementPanels = EngineTest;

// The first arg call fills %1 and %2 together and the second fills %3. Every requirement tracks
// the single id thing-1, which a specific row then carries as its ItemId.
RequirementModel Requirement(const QString& counter, const QString& tracked, int required, int completed) {
    return RequirementModel(std::make_shared<RequirementDTO>(FromJson<RequirementDTO>(
                                QString(R"({"sub_type": "%1", "tracked_type": "%2", "required_count": %3,
                                           "tracked_ids": ["thing-1"]})")
                                    .arg(counter, tracked)
                                    .arg(required)
                                    .toUtf8())),
                            std::make_shared<RequirementInstanceDTO>(FromJson<RequirementInstanceDTO>(
                                QString(R"({"completed_count": %1})").arg(completed).toUtf8())));
}

TEST_F(RequirementPanels, EachKindOfRequirementBecomesItsOwnRowOrNone) {
    // With 7 completed of 5 required, the row's count is capped at the total, so it reads 5 of 5.
    const auto generic = RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(
        Requirement("generic_counter", "pack", 5, 7));
    // The cast gives null when the row is of another kind or there is no row, so it checks the
    // kind as well as giving access to the fields. The assertion must come before the fields are
    // read.
    const auto* text = dynamic_cast<Store::TextCountPanelData*>(generic.get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->CurrentCount, 5);
    EXPECT_EQ(text->TotalCount, 5);
    EXPECT_EQ(text->TextToDisplay, "Open 5 packs");
    EXPECT_EQ(text->Deeplink, "store");

    const auto product = RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(
        Requirement("specific_counter", "product", 1, 0));
    ASSERT_TRUE(dynamic_cast<Store::ProductCountPanelData*>(product.get()));
    EXPECT_FALSE(dynamic_cast<Store::ProductCountPanelData*>(product.get())->EnableTapToProductDetails);
    EXPECT_EQ(product->ItemId, "thing-1");

    const auto burn = RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(
        Requirement("specific_counter", "fusion_burn", 2, 1));
    ASSERT_TRUE(dynamic_cast<Store::SetTokensCountPanelData*>(burn.get()));
    EXPECT_EQ(dynamic_cast<Store::SetTokensCountPanelData*>(burn.get())->Upgrading,
              Store::UpgradingType::BURN);

    EXPECT_TRUE(dynamic_cast<Store::CollectibleCountPanelData*>(
        RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(
            Requirement("specific_counter", "collectible", 3, 1))
            .get()));
    // Pack gives a row under generic_counter but none under specific_counter, so the tracked type
    // alone does not decide the row; the sub type counts too.
    for (const QString& kind : {"pack", "mystery_box", "contest", "parallel"}) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_FALSE(RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(
            Requirement("specific_counter", kind, 1, 0)));
    }
    EXPECT_FALSE(
        RequirementsCriteriaPanel::CreateCountPanelDataForRequirement(Requirement("", "pack", 1, 0)));

    // The list form keeps the order and drops what gives no row, a missing requirement included.
    const QList<Store::CountPanelDataPtr> rows =
        RequirementsCriteriaPanel::CreateCountPanelDataForRequirements(
            {std::make_shared<RequirementModel>(Requirement("specific_counter", "product", 1, 0)), nullptr,
             std::make_shared<RequirementModel>(Requirement("specific_counter", "pack", 1, 0)),
             std::make_shared<RequirementModel>(Requirement("generic_counter", "pack", 5, 7))});
    // Four entries go in. The null one and the specific pack drop out, which leaves the product
    // first and the generic pack second.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(dynamic_cast<Store::ProductCountPanelData*>(rows[0].get()));
    EXPECT_TRUE(dynamic_cast<Store::TextCountPanelData*>(rows[1].get()));

    // A card the item form tracks keeps its uncapped count.
    const auto card =
        RequirementComplexItem::InitCollectible(Requirement("specific_counter", "collectible", 5, 7));
    ASSERT_TRUE(card);
    // The same 7 of 5 that a generic row shows as 5 stays 7 here, so code that reads this count
    // must expect it to exceed the requirement.
    EXPECT_EQ(card->CurrentCount, 7);
}

TEST_F(RequirementPanels, ARequirementsButtonIsNamedByItsRoute) {
    DeepLinkTextLookup* lookup = RequirementDeepLinkTextLookup::Instance();
    // The two routes are compared with each other rather than with a fixed text, so only their
    // sharing one label is required.
    EXPECT_EQ(lookup->GetText("crafting2"), lookup->GetText("fusion"));
    // The id after the colon must not keep the product route from being recognised.
    EXPECT_EQ(lookup->GetText("product:thing-1"), "Collect");
    EXPECT_EQ(lookup->GetText("wheel"), "Spin");
}

TEST_F(RequirementPanels, TheInfoPopupAddsUpEveryObjectivesRewardWithoutTouchingThem) {
    // The first tier holds objective a, the second b and c. Objective c has no reward, so the sum
    // has to cope with an objective that adds nothing.
    const JourneyModel journey(std::make_shared<JourneyOverviewDTO>(FromJson<JourneyOverviewDTO>(R"({
        "journey": {"tiers": [
          {"objectives": [{"id": "a", "reward": {"coins": 100, "packs": {"p": 1}, "vip": 4,
                                                 "customization_unlocks": {"avatar": ["x"]}}}]},
          {"objectives": [{"id": "b", "reward": {"coins": 50, "packs": {"p": 2, "q": 1},
                                                 "customization_unlocks": {"avatar": ["y"]}}},
                          {"id": "c"}]}]}})")));
    const Redemption::RedeemableDataPtr summary = JourneyController::SumObjectiveRewards(journey);
    EXPECT_EQ(summary->Coins, 150);
    // Objective a's reward has a vip of 4, yet the summary stays at 0: this value is not part of
    // the sum.
    EXPECT_EQ(summary->VIP, 0);
    // Pack counts add up by key: p is 1 from a plus 2 from b, while q comes from b alone.
    EXPECT_EQ(summary->Packs->Get("p"), 3);
    EXPECT_EQ(summary->Packs->Get("q"), 1);
    EXPECT_EQ(summary->CustomizationUnlocks->Get("avatar"), QStringList({"x", "y"}));
    // The first reward is read again after the sum. Had the totals been gathered in its own maps,
    // avatar would now hold x and y, and p would be 3.
    const auto firstReward = journey.Tiers->first()->Objectives->first()->RedeemableData();
    EXPECT_EQ(firstReward->CustomizationUnlocks->Get("avatar"), QStringList({"x"}));
    EXPECT_EQ(firstReward->Packs->Get("p"), 1);
}

} // namespace
} // namespace Vexlin::Testing
