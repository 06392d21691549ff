/*
 * Shows guide items on mock reward cards and checks which of them take part in a step, how a step
 * ends and what it reports. A card's kind comes from its object name through the static port
 * GuideItemPorts::SpotlightRewardKind, which SetUp fills before the scene is shown and TearDown
 * clears. The first fixture tries a claim step on three cards; the second derives from it, swaps
 * in its own scene and follows the notifications question. Both read the outcome from the guide
 * manager, the step blueprint or the recorded reports.
 */
#include "features/guide/presentation/GuideSceneItems.h"
#include "features/redemption/business/RedemptionCelebrationData.h"
#include "tests/features/guide/GuideTest.h"
#include "ui/guide/GuideInteractionItemBase.h"

namespace Vexlin::Testing {
namespace {

using RewardKind = GuideItemPorts::RewardKind;

/// Two reward cards, each with an item of the tracked claim step and a button that the step forces.
class GuideItemsTest : public GuideTest {
protected:
    /// The cards say what they hold by their names.
    static std::optional<RewardKind> CardKind(const Ref<SceneObject>& object) {
        // Starts at the object itself and climbs through its parents, so anything inside a card
        // gets the card's kind. Reaching the top without a known name gives no kind, which is not
        // the same as a kind that is refused.
        for (Ref<SceneObject> at = object; at; at = at->Parent()) {
            if (at->Name() == "TimedCard") {
                return RewardKind::TimedClaimable;
            }
            if (at->Name() == "BoxCard") {
                return RewardKind::MysteryBox;
            }
        }
        return std::nullopt;
    }

    void SetUp() override {
        GuideTest::SetUp();
        // The guide is opened and the port filled before Show, so the kind of a card can already
        // be asked when its items come into being.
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
        // One template is repeated for three names. "NoCard" matches neither known name, so its
        // item has no reward kind and covers the third case. Each button is named after its card,
        // as in "TimedCardClaim", so a test can press a particular one.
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
        // The port is static and would otherwise carry this fixture's card names into later tests.
        // The derived fixture relies on this as well, since it has no TearDown of its own.
        GuideItemPorts::SpotlightRewardKind = nullptr;
        GuideTest::TearDown();
    }

    // Looks the item up by the name of its card, as the items have no names themselves.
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
    // The tooltip is gone but the step is still the first one: the press alone does not complete
    // it.
    EXPECT_EQ(manager->CurrentStep(), 0);
    // The test sends the event itself instead of playing a celebration, and the closing tooltip
    // then shows that the guide moved on.
    Bus().Dispatch(Redemption::RedemptionCelebrationCompletedEvent());
    WaitFor(Locator::Term("FTUE/GUIDE_CLOSING_TITLE"));

    // An item shows a step once; the others wait on.
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("ProbeTrackedClaimStep");
    // The step's trigger lists the items still waiting to show it. The timed card's item has shown
    // its tooltip and dropped out, while the box's item was disabled, never showed it and is still
    // listed.
    EXPECT_FALSE(
        step->TriggerTooltip.Contains(Item("TimedCard").Get(), &GuideInteractionItemBase::ShowTooltip));
    EXPECT_TRUE(step->TriggerTooltip.Contains(Item("BoxCard").Get(), &GuideInteractionItemBase::ShowTooltip));
}

class NotificationButtonsTest : public GuideItemsTest {
protected:
    void SetUp() override {
        // Calls the SetUp of GuideTest and skips that of its direct base, which would put up the
        // three claim cards. The port therefore has to be filled again here.
        GuideTest::SetUp();
        Open();
        GuideItemPorts::SpotlightRewardKind = CardKind;
        // Both cards carry the buttons item for the same step, so only the kind of card can make a
        // difference between them. The box also holds the item that starts the guide: its tooltip
        // attaches to the whole box, while the press goes to the details button inside.
        Show(R"(
            Column {
                anchors.centerIn: parent
                spacing: 200
                Item {
                    id: box
                    objectName: "BoxCard"
                    width: 600; height: 300
                    GuideInteractionItem {
                        discoverableGuide: "NotificationGuide"
                        guideStepBlueprint: ["NotificationOptInStep"]
                        forceInteractElement: details
                        tooltipPointerEventHandler: details
                        tooltipAttachTransform: box
                    }
                    GuidePushNotificationButtonsItem { guideStepBlueprint: "NotificationOptInStep" }
                    PrimaryButton { id: details; objectName: "BoxDetails"; text: "Details"; anchors.fill: parent }
                }
                Item {
                    objectName: "TimedCard"
                    width: 600; height: 300
                    GuidePushNotificationButtonsItem { guideStepBlueprint: "NotificationOptInStep" }
                }
            })");
    }
};

TEST_F(NotificationButtonsTest, TheMysteryBoxStartsTheNotificationsGuideAndItsButtonsNameTheAnswer) {
    EXPECT_TRUE(Find<GuidePushNotificationButtonsItem>("BoxCard")->IsEnabled());
    EXPECT_FALSE(Find<GuidePushNotificationButtonsItem>("TimedCard")->IsEnabled())
        << "only the mystery box asks";
    // No step is reached beforehand; pressing the button is what sets the discoverable guide
    // going.
    Tap("BoxDetails");
    WaitFor(Locator::Term("FTUE/GUIDE_NOTIFICATION_TITLE"));
    EXPECT_TRUE(manager->InProgress());
    StepTime(1s);
    Screenshot("guide/notifications");
    Tap(Locator::Term("FTUE/GUIDE_NOTIFICATION_OPT_IN"));
    // The answer ends the guide, and the reports are read only after that.
    WaitUntilTrue("the guide ends", [&] { return !manager->InProgress(); });
    StepTime(1s);
    // Asserted rather than expected, because the next line reads the first report and needs it to
    // exist.
    ASSERT_EQ(Reports().size(), 1u);
    // The report carries the answer as its step name, not the name of the blueprint.
    EXPECT_EQ(Reports().at(0).at("step_name"), GuidePushNotificationButtonsItem::PUSH_NOTIFICATION_OPT_IN);

    // The first button says no.
    const Ref<GuideBlueprintSO> step = GuideAssets::Step("NotificationOptInStep");
    // The guide has ended, so the other answer is given on the step's data instead of on a
    // tooltip.
    const TooltipData data = step->GetData();
    // The buttons must be the third block of the step and "no" the first button. The cast result
    // is used unchecked, so reordering the blocks breaks this line.
    qobject_cast<TooltipButtonBlockData*>(data.GenerationData.at(2).BlockData.Get())->buttonData[0]->Click();
    // The click alone changes the event name that the step gives, replacing the opt-in that was
    // reported above.
    EXPECT_EQ(step->AnalyticsActionEvent(), GuidePushNotificationButtonsItem::PUSH_NOTIFICATION_OPT_OUT);
}

} // namespace
} // namespace Vexlin::Testing
