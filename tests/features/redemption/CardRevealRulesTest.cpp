/*
 * Checks how the card and title reveal parts answer a value of the wrong kind and an empty set of
 * cards. The fixture puts two list sequences, the field that feeds each and a slot controller on
 * one object. The tests pass values in through the fields or Init, start Execute where there is
 * something to play, and step frames before they read the result.
 */
#include "features/redemption/presentation/reveal/CollectibleRedemptionListSequence.h"
#include "features/redemption/presentation/reveal/CollectibleRedemptionSlotSequence.h"
#include "features/redemption/presentation/titles/UserTitleRedemptionListSequence.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Redemption;

/// The reveal's parts on their own, without cards to draw.
class CardRevealRules : public EngineTest {
protected:
    void SetUp() override {
        // Each id ties a field to the list it fills. The tests fetch the parts with GetComponent
        // on this root, so they have to stay directly on it.
        root = Instantiate<SceneObject>(R"(Item {
            CollectibleRedemptionListSequence { id: list }
            CollectibleRedemptionListPropertyField { list: list }
            CollectibleRedemptionSlotSequenceController {}
            UserTitleRedemptionListSequence { id: titles }
            UserTitleRedemptionListPropertyField { list: titles }
        })");
        StepFrames();
    }

    Ref<SceneObject> root;
};

TEST_F(CardRevealRules, AFieldRefusesAValueOfAnotherKindAndLeavesItsListAlone) {
    const auto field = root->GetComponent<CollectibleRedemptionListPropertyField>();
    const auto titles = root->GetComponent<UserTitleRedemptionListPropertyField>();
    const Value notACard = Value(QString("card-1"));
    // A refusal comes back as an outcome with an error text, so awaiting it does not throw.
    const TaskOutcome cards = Await(field->SetValue(notACard));
    EXPECT_FALSE(cards.success);
    EXPECT_EQ(cards.error, "Invalid list of CollectibleModels");
    const TaskOutcome titleOutcome = Await(titles->SetValue(notACard));
    EXPECT_FALSE(titleOutcome.success);
    EXPECT_EQ(titleOutcome.error, "Invalid array of user titles!");
    EXPECT_EQ(root->GetComponent<UserTitleRedemptionListSequence>()->SlotCount(), 0);
}

TEST_F(CardRevealRules, ContainersAndDriversWithoutCardsFinishAtOnce) {
    const auto list = root->GetComponent<CollectibleRedemptionListSequence>();
    // A container with no cards is still the right kind of value, so the field accepts it where it
    // refused the string.
    const auto empty = std::make_shared<ContainerRedemptionSequenceData>(
        QList<Collectibles::CollectibleModelPtr>{}, "Pack", "", "");
    EXPECT_TRUE(Await(root->GetComponent<CollectibleRedemptionListPropertyField>()->SetValue(empty)).success);
    const Task<bool> reveal = list->Execute();
    StepFrames(2);
    // Asserted, not expected: the Result call below needs a task that has ended.
    ASSERT_FALSE(reveal.IsRunning());
    EXPECT_TRUE(reveal.Result());
    // An index of -1 says that no slot was ever entered.
    EXPECT_EQ(list->CurrentSlotIdx(), -1);
    EXPECT_TRUE(list->PreparedIndexes().isEmpty());

    const auto controller = root->GetComponent<CollectibleRedemptionSlotSequenceController>();
    // The controller gets its empty list through Init, without a field, and must be initialised
    // before Execute.
    EXPECT_TRUE(Await(controller->Init(std::make_shared<QList<Collectibles::CollectibleModelPtr>>(), {})));
    const Task<bool> played = controller->Execute();
    StepFrames(2);
    ASSERT_FALSE(played.IsRunning());
    EXPECT_TRUE(played.Result());
    EXPECT_FALSE(controller->CanShowNext());
}

} // namespace
} // namespace Vexlin::Testing
