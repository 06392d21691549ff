/*
 * Runs the card picker with its selection bar but no grid, and checks what counts as a change,
 * when accepting is possible and how a picking ends. A test starts a picking, alters the selection
 * through the picker's data controller, and reads the outcome from the returned task. That task
 * completes on acceptance, on cancellation or when another picking starts. One picker serves
 * several pickings in a row, so each must begin clean of the last.
 */
#include "cards/collectibles/CollectibleModel.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "features/collection/presentation/selection/CollectiblesSelectionController.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collection;
using Collectibles::CollectibleModel;
using Collectibles::CollectibleModelPtr;

// Every call makes a new model, so two cards with the same id are different objects. Owning three
// copies by default leaves room for the largest pick in these tests, which is 3.
CollectibleModelPtr Card(const QString& id, int owned = 3) {
    auto dto = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    dto->Id = id;
    dto->OwnedCount = owned;
    return std::make_shared<CollectibleModel>(dto, "me");
}

/// The picker with its bar, without a grid: the rules of one picking.
class CardPickerRules : public EngineTest {
protected:
    CardPickerRules() {
        // The allowance is made before the template is created, so that it already covers the
        // set-up.
        AllowProblem("has invalid");
        root = Instantiate(R"(Canvas {
            CollectiblesSelectionBarTemplate { id: bar; width: 1000 }
            Item { objectName: "Picker"; CollectiblesSelectionController { selectionView: bar.controller } }
        })");
        StepFrames();
        picker = root->FindDescendant("Picker")->GetComponent<CollectiblesSelectionController>();
    }

    // An argument left out stays empty, which differs from zero: no limit, no minimum or no
    // starting selection.
    static CollectiblesSelectionDataPtr Picking(std::optional<int> selectCount = {},
                                                std::optional<int> minimum = {},
                                                std::optional<CollectibleSelection> start = {}) {
        auto data = std::make_shared<CollectiblesSelectionData>();
        data->SelectCount = selectCount;
        data->MinimumSelectCount = minimum;
        data->SelectedCollectibles = std::move(start);
        return data;
    }

    bool AcceptUsable() const {
        return root->FindDescendant("AcceptSelection")->GetComponent<Button>()->IsInteractable();
    }

    // Takes the place of a tap on the missing grid by handing the selection controller one card
    // with the number of copies to add.
    void Pick(const CollectibleModelPtr& card, int change) {
        const auto controller = picker->DataController().selectionController;
        controller->SelectItems(
            DisplayableItems::DisplayableItemSelectionController::Selection{{card, change}});
    }

    Ref<SceneObject> root;
    Ref<CollectiblesSelectionController> picker;
    CollectibleModelPtr a = Card("a");
    CollectibleModelPtr b = Card("b");
};

TEST_F(CardPickerRules, ChangesCountAgainstTheStartByCardId) {
    picker->SelectCollectiblesAsync(Picking(std::nullopt, std::nullopt, CollectibleSelection{{a, 2}}), true);
    // A second object with a's id. Comparing by pointer would call the first case changed although
    // it matches the start.
    const CollectibleModelPtr sameAsA = Card("a");
    // Two copies of b have the same total as the start, so comparing totals would miss that
    // change. An empty selection and an absent one both count as changed, since the start held two
    // copies.
    const struct {
        std::optional<CollectibleSelection> selection;
        bool changed;
    } cases[] = {
        {CollectibleSelection{{sameAsA, 2}}, false},
        {CollectibleSelection{{a, 1}}, true},
        {CollectibleSelection{{a, 2}, {b, 1}}, true},
        {CollectibleSelection{{b, 2}}, true},
        {CollectibleSelection{}, true},
        {std::nullopt, true},
    };
    for (const auto& [selection, changed] : cases) {
        EXPECT_EQ(picker->HasChanges(selection), changed) << TotalCount(selection);
    }
    // Without a start, the comparison is against nothing, so an empty selection is no change and a
    // single copy is one.
    picker->SelectCollectiblesAsync(Picking(), true);
    EXPECT_FALSE(picker->HasChanges(CollectibleSelection{}));
    EXPECT_TRUE(picker->HasChanges(CollectibleSelection{{a, 1}}));
}

TEST_F(CardPickerRules, TheMinimumIsCappedByTheLimitAndAcceptWaitsForAChange) {
    // The picked number is copies of a single card, so the minimum counts copies and not different
    // cards: two copies of a satisfy a minimum of 2.
    const struct {
        std::optional<int> selectCount;
        std::optional<int> minimum;
        int picked;
        bool usable;
    } cases[] = {
        {3, 5, 2, false},
        {3, 5, 3, true}, // the minimum is the limit of 3
        {std::nullopt, 2, 1, false},
        {std::nullopt, 2, 2, true},
        {3, std::nullopt, 1, true}, // no minimum at all
    };
    for (const auto& [selectCount, minimum, picked, usable] : cases) {
        // Starting a picking anew drops what the case before it chose, which the check that
        // follows confirms.
        picker->SelectCollectiblesAsync(Picking(selectCount, minimum), true);
        EXPECT_FALSE(AcceptUsable()) << "nothing chosen yet";
        Pick(a, picked);
        // A missing minimum is printed as -1 in the failure message.
        EXPECT_EQ(AcceptUsable(), usable) << picked << " of minimum " << minimum.value_or(-1);
    }

    // An unchanged start is accepted only where any choice may be.
    auto unchanged = Picking(std::nullopt, std::nullopt, CollectibleSelection{{a, 2}});
    picker->SelectCollectiblesAsync(unchanged, true);
    EXPECT_FALSE(AcceptUsable());
    unchanged = Picking(std::nullopt, std::nullopt, CollectibleSelection{{a, 2}});
    // The start is the same two copies as before, so this flag alone makes the difference.
    unchanged->AcceptOnAnyCollectible = true;
    picker->SelectCollectiblesAsync(unchanged, true);
    EXPECT_TRUE(AcceptUsable());
}

TEST_F(CardPickerRules, EveryPickingEndsOnceAndANewOneCancelsTheOld) {
    Task<CollectiblesSelectionResult> first = picker->SelectCollectiblesAsync(Picking(), true);
    Task<CollectiblesSelectionResult> second = picker->SelectCollectiblesAsync(Picking(), true);
    // The task must be done as soon as the second picking starts. Asserting it first means that
    // the await below has nothing to wait for.
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(Await(first).code, GeneralResponseCode::CANCELLED);
    EXPECT_EQ(Await(first).message, "Cancelled");

    picker->AcceptSelection();
    const CollectiblesSelectionResult empty = Await(second);
    EXPECT_EQ(empty.code, GeneralResponseCode::CANCELLED) << "accepting nothing cancels";
    // A cancelled result holds no selection at all, rather than an empty one.
    EXPECT_FALSE(empty.selection);

    CancellationSource source;
    auto withToken = Picking(3);
    withToken->CancellationToken = source.Token();
    withToken->AcceptOnAnyCollectible = true;
    Task<CollectiblesSelectionResult> third = picker->SelectCollectiblesAsync(withToken, true);
    // A copy is picked first, so there is a choice to lose when the token is cancelled.
    Pick(a, 1);
    source.Cancel();
    ASSERT_TRUE(third.IsCompleted()) << "the token cancels without asking";
    EXPECT_EQ(Await(third).code, GeneralResponseCode::CANCELLED);
    EXPECT_FALSE(root->FindDescendant("Picker")->IsActive()) << "a forced cancel hides the picker";

    // The picker was hidden by the forced cancel, and this picking shows that it can be used again
    // afterwards.
    Task<CollectiblesSelectionResult> fourth = picker->SelectCollectiblesAsync(Picking(3), true);
    Pick(a, 2);
    picker->RemoveItem("a");
    EXPECT_EQ(picker->SelectedCount(), 1) << "removing takes one copy";
    picker->AcceptSelection();
    const CollectiblesSelectionResult chosen = Await(fourth);
    EXPECT_EQ(chosen.code, GeneralResponseCode::SUCCESS);
    ASSERT_TRUE(chosen.selection);
    // The size counts pairs of card and number, not copies: after 2 picked and 1 removed, a single
    // pair with the number 1 remains.
    EXPECT_EQ(chosen.selection->size(), 1);
    EXPECT_EQ(chosen.selection->at(0).second, 1);
}

TEST_F(CardPickerRules, TheContractNeedsAPickingAndThePreviewOpensAtTheTappedCard) {
    ExpectProblem("CollectiblesSelectionController in not initialized");
    // No picking has been started in this test, so the call reports the problem and selects
    // nothing, and the count below stays 0.
    picker->SetSelectedItems(CollectibleSelection{{a, 1}});
    picker->SetBlockedItems(StringMap<int>());
    EXPECT_EQ(picker->SelectedCount(), 0);

    const CollectibleModelPtr c = Card("c");
    const CollectibleModelPtr d = Card("d");
    const QList<CollectibleModelPtr> four{a, b, c, d};
    // The card at the given index comes first and those before it move to the end in order. Index
    // 4 equals the size, so it is past the last card and leaves the list as it was.
    EXPECT_EQ(RotatedFrom(four, 2), (QList<CollectibleModelPtr>{c, d, a, b}));
    EXPECT_EQ(RotatedFrom(four, 0), four);
    EXPECT_EQ(RotatedFrom(four, 4), four);
    // Each card is repeated as often as it was chosen, in the order of the selection.
    EXPECT_EQ(Flatten(CollectibleSelection{{a, 2}, {b, 1}}), (QList<CollectibleModelPtr>{a, a, b}));
}

} // namespace
} // namespace Vexlin::Testing
