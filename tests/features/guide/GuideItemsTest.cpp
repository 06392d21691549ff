#include "features/redemption/presentation/celebration/RedemptionCelebrationData.h"
#include "tests/features/guide/GuideTest.h"
#include "ui/guide/GuideInteractionItemBase.h"

namespace Vexlin::Testing {
namespace {

using RewardKind = GuideItemPorts::RewardKind;

/// Two reward cards, each with an item of the tracked claim step and a button that the step forces.
class GuideItemsTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Open();
        // The cards say what they hold by their names.
        GuideItemPorts::SpotlightRewardKind =
            [](const Ref<SceneObject>& object) -> std::optional<RewardKind> {
            for (Ref<SceneObject> at = object; at; at = at->Parent()) {
                if (at->Name() == "TimedCard") {
                    return RewardKind::TimedClaimable;
                }
                if (at->Name() == "BoxCard") {
                    return RewardKind::MysteryBox;
                }
            }
            return std::nullopt;
        };
        Show(R"(
            Column {
                anchors.centerIn: parent
                spacing: 200
                Repeater {
                    model: ["TimedCard", "BoxCard", "NoCard"]
                    Item {
                        objectName: modelData
                        width: 600; height: 300
                        GuideInteractionItem {
                            guideStepBlueprint: ["ProbeTrackedClaimStep"]
                            forceInteractElement: claim
                            tooltipPointerEventHandler: claim
                            tooltipAttachTransform: claim
                        }
                        PrimaryButton { id: claim; objectName: modelData + "Claim"; text: modelData; anchors.fill: parent }
                    }
                }
            })");
    }

    void TearDown() override {
        GuideItemPorts::SpotlightRewardKind = nullptr;
        GuideTest::TearDown();
    }

    Ref<GuideInteractionItem> Item(const QString& card) { return Find<GuideInteractionItem>(card); }
};

TEST_F(GuideItemsTest, AClaimStepShowsOnTheTimedRewardAloneAndEndsWithItsCelebration) {
    Reach("ProbeTracked");
    WaitFor(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
    StepTime(1s);
    Screenshot("guide/tracked-claim");
    EXPECT_TRUE(Item("TimedCard")->IsEnabled());
    EXPECT_FALSE(Item("BoxCard")->IsEnabled()) << "a mystery box does not take part in a claim step";
    EXPECT_TRUE(Item("NoCard")->IsEnabled()) << "an item that is on no card is left as it is";

    // The forced press closes the tooltip; the celebration it starts ends the step.
    // What the tooltip points at takes the touch through it.
    hands.Tap(hands.CentreOf(Find<QQuickItem>("TimedCardClaim")));
    WaitUntilGone(Locator::Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
    EXPECT_EQ(manager->CurrentStep(), 0);
    Bus().Dispatch(Redemption::RedemptionCelebrationCompletedEvent());
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));

    // An item shows a step once; the others wait on.
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeTrackedClaimStep");
    EXPECT_FALSE(
        step->TriggerTooltip.Contains(Item("TimedCard").Get(), &GuideInteractionItemBase::ShowTooltip));
    EXPECT_TRUE(step->TriggerTooltip.Contains(Item("BoxCard").Get(), &GuideInteractionItemBase::ShowTooltip));
}

} // namespace
} // namespace Vexlin::Testing
