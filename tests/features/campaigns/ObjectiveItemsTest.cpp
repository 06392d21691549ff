/*
 * Loads small scenes that hold either a tier body or a tray's details, shows the same
 * two-objective tier in them and inspects the objective items that result. The tier comes from
 * JSON, as a definition and an instance that are joined by their ids. Each test builds its scene
 * first, then shows the tier, and steps time before it reads anything back.
 */
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/campaigns/presentation/objectives/ObjectiveItem.h"
#include "features/campaigns/presentation/objectives/RequirementPanels.h"
#include "features/campaigns/presentation/tier/TierViews.h"
#include "features/campaigns/presentation/tray/PCMTray.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;

/// A tier body without an objective selector, whose objectives area shows an item for each objective.
struct ObjectiveItems : ToolkitTest {
    // One claim button serves as both the button and its root, and it starts hidden. The items go
    // under the stack named Items, where the test looks for them. The result can be empty if the
    // scene fails to load, so the caller asserts it before use.
    Ref<TierController> ShowBody() {
        Show(R"(Item { objectName: "Probe"; width: 1029; height: 2400
                 VStack {
                     width: parent.width
                     TierController { tierView: view; objectivesController: objectives }
                     TierView { id: view; claimObjectiveRewardsButton: claim; claimObjectiveRewardsRoot: claim }
                     ObjectivesController {
                         id: objectives
                         objectivesAttachPoint: items
                         objectiveTemplate: ObjectiveItemTemplate {}
                         redeemablePanelTemplate: JourneyRedeemablesViewTemplate {}
                         redeemableAttachPoint: rewards
                     }
                     VStack { id: items; objectName: "Items" }
                     VStack { id: rewards }
                     ClaimButton { id: claim; visible: false }
                 } })");
        return Named("Probe")->GetComponentInChildren<TierController>(Inactive::Include);
    }

    // Objective a is partly done, with 3 of 5 on r1 and 2 of 2 on r2, and has no title. Objective
    // b has a title and an instance, but no progress is recorded for its requirement.
    static TierModelPtr Tier() {
        const auto definition = std::make_shared<TierDefinitionDTO>(FromJson<TierDefinitionDTO>(R"({
            "id": "t", "objectives": [
              {"id": "a", "sort_key": 0, "requirements": [
                {"id": "r1", "sub_type": "generic_counter", "tracked_type": "pack", "required_count": 5},
                {"id": "r2", "sub_type": "generic_counter", "tracked_type": "trade_sent", "required_count": 2}]},
              {"id": "b", "title": "Shopper", "sort_key": 1, "requirements": [
                {"id": "r3", "sub_type": "generic_counter", "tracked_type": "product", "required_count": 1}]}]})"));
        const auto instance = std::make_shared<TierInstanceDTO>(FromJson<TierInstanceDTO>(R"({
            "id": "ti", "status": "in_progress", "objective_instances": [
              {"id": "ai", "objective_id": "a", "requirement_instances": [
                {"requirement_id": "r1", "completed_count": 3}, {"requirement_id": "r2", "completed_count": 2}]},
              {"id": "bi", "objective_id": "b"}]})"));
        return std::make_shared<TierModel>(definition, instance);
    }
};

TEST_F(ObjectiveItems, EachObjectiveIsABlockNumberedWhenUntitledAndAnUnmetOneIgnoresItsClaim) {
    const Ref<TierController> body = ShowBody();
    ASSERT_TRUE(body);
    body->Show(Tier(), true, "CampaignHub", false);
    StepTime(1s);
    const QList<Ref<ObjectiveItem>> items =
        Named("Items")->GetComponentsInChildren<ObjectiveItem>(Inactive::Include);
    ASSERT_EQ(items.size(), 2);
    const auto title = [](const Ref<ObjectiveItem>& item) {
        return item->Object()->Find("ObjectiveTitle")->GetComponent<TextItem>()->PlainText();
    };
    // Objective a has no title in the JSON, so the item makes one from its place, counted from
    // one.
    EXPECT_EQ(title(items[0]), "Objective 1");
    EXPECT_EQ(title(items[1]), "Shopper");

    int claims = 0;
    items[0]->ClaimRewardsAction.Add(items[0].Get(), [&](const QString&) { ++claims; });
    // Calling the handler directly goes past the button, so the refusal has to come from the item
    // itself. One finished requirement is not enough: r2 is full, but r1 still lacks 2.
    items[0]->HandleClaimRewardsAction();
    EXPECT_EQ(claims, 0) << "5 of 7 counted";
    Screenshot("campaigns/objective-items");
}

// A tray item's details without a place for copies are shown by its own objectives controller, which then
// lists the last objective shown; no copy is made, so the details count as not showing.
TEST_F(ObjectiveItems, TrayDetailsWithoutAnAttachPointAreShownInTheirOwnController) {
    // The details get a template for copies and a controller of their own, but no attach point to
    // put copies under.
    Show(R"(Item { objectName: "Probe"; width: 1029; height: 2400
             VStack {
                 width: parent.width
                 PopupTray { id: tray }
                 PCMTierController {
                     objectivesControllerTemplate: PCMObjectivesTemplate { tray: tray }
                     objectivesController: own.controller
                 }
                 PCMObjectivesTemplate { id: own; objectName: "Own"; tray: tray; visible: false }
             } })");
    const Ref<PCMTierController> details =
        Named("Probe")->GetComponentInChildren<PCMTierController>(Inactive::Include);
    ASSERT_TRUE(details);
    StepFrames(2);
    details->Show(Tier());
    StepTime(1s);
    // Own is declared with visible: false, so finding it active shows that Show switched it on.
    EXPECT_TRUE(Named("Own")->IsActive());
    EXPECT_FALSE(details->IsShowing());
    // Inactive objects are searched too, so a count of 1 proves that no copy was made from the
    // template, not even a hidden one.
    EXPECT_EQ(Named("Probe")->GetComponentsInChildren<PCMObjectivesController>(Inactive::Include).size(), 1);
    // Objective a has two requirements and b has one. A count of 2 would mean that a was left
    // showing, and 3 that the lists had piled up.
    EXPECT_EQ(Named("Own")->GetComponentsInChildren<RequirementComplexItem>().size(), 1)
        << "objective b's one";
}

} // namespace
} // namespace Vexlin::Testing
