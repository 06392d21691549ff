/*
 * Checks that one shared selection keeps the counts for every view shown with it, and that the
 * selection behaves when it is driven without views. The view tests build items from the inherited
 * factory, press the layer's buttons and read the counts back from the layers or the selection.
 * The selection belongs to the test and outlives the views, so a count survives its view being
 * destroyed. The remaining tests call the selection directly and compare counts, order and events.
 */
#include "tests/cards/items/ItemProbeStage.h"

namespace Vexlin::Testing {
namespace {

class DisplayableItemSelectionTest : public ItemProbeStage {
protected:
    // Declaring Show here would hide the inherited overloads, so the using-declaration below
    // brings them back. The item is built with the Selection layer alone, which is the one LayerOf
    // looks for.
    Ref<ItemProbeController> Show(const std::shared_ptr<ItemProbeModel>& model,
                                  const std::shared_ptr<DisplayableItemSelectionController>& selection) {
        auto data = std::make_shared<DisplayableItemCreationData>();
        data->LayerTypes = {LayerType::Selection};
        const Ref<ItemProbeController> item = factory->Create(model, data, root, selection);
        StepFrames();
        return item;
    }
    using ToolkitTest::Show;

    static Ref<DisplayableItemSelectionLayer> LayerOf(const Ref<ItemProbeController>& item) {
        return item->LayerController()->GetLayer<DisplayableItemSelectionLayer>();
    }

    static QList<int> Counts(const DisplayableItemSelectionController& selection) {
        QList<int> counts;
        for (const auto& [model, count] : selection.GetSelectedModels()) {
            counts.append(count);
        }
        return counts;
    }

    // Ids come from the list size before each append, so {5, 3} gives i0 owning 5 and i1 owning 3.
    // Distinct ids matter because counts are looked up by id.
    static QList<DisplayableItemModelPtr> Owned(QList<int> counts) {
        QList<DisplayableItemModelPtr> items;
        for (const int count : counts) {
            items.append(std::make_shared<ItemProbeModel>("i" + QString::number(items.size()), count));
        }
        return items;
    }
};

TEST_F(DisplayableItemSelectionTest, AFullSelectionLocksEveryItemAndAScrolledBackItemKeepsItsCount) {
    // Each item owns 5 copies but the selection takes 3 in total, so a lock here can come only
    // from the total.
    auto selection =
        std::make_shared<DisplayableItemSelectionController>(3, QList<DisplayableItemModelPtr>{});
    const auto a = std::make_shared<ItemProbeModel>("a", 5);
    const auto b = std::make_shared<ItemProbeModel>("b", 5);
    const Ref<ItemProbeController> viewA = Show(a, selection);
    const Ref<ItemProbeController> viewB = Show(b, selection);
    QStringList heard;
    selection->OnItemCountChanged.Add(Lifetime::Forever(), [&](DisplayableItemModelPtr model, int delta) {
        heard << model->Id() + " by " + QString::number(delta);
    });
    selection->OnSelectionChanged.Add(
        Lifetime::Forever(), [&](QString id, DisplayableItemModelPtr, int count, int total) {
            heard << id + " at " + QString::number(count) + " of " + QString::number(total);
        });

    // Each step reports the item's change first and then its new count with the new total. The
    // last step therefore ends in "b at 1 of 3": b has one copy, a has two.
    LayerOf(viewA)->Add();
    LayerOf(viewA)->OnIncrement();
    LayerOf(viewB)->Add();
    EXPECT_EQ(heard,
              QStringList({"a by 1", "a at 1 of 1", "a by 1", "a at 2 of 2", "b by 1", "b at 1 of 3"}));
    EXPECT_TRUE(selection->GetIsAtMaxCount());
    for (const auto& view : {viewA, viewB}) {
        EXPECT_TRUE(LayerOf(view)->IncrementLocked());
    }

    // A scrolls away: its view goes back to the pool and comes back for it.
    factory->Destroy(viewA);
    const Ref<ItemProbeController> again = Show(a, selection);
    EXPECT_EQ(LayerOf(again)->CurrentCount(), 2);
    EXPECT_TRUE(LayerOf(again)->IncrementLocked());

    // Going from 3 to 2 must unlock viewB as well, although nothing touched that view.
    LayerOf(again)->OnDecrement();
    EXPECT_EQ(selection->GetSelectedCount(), 2);
    for (const auto& view : {again, viewB}) {
        EXPECT_FALSE(LayerOf(view)->IncrementLocked());
    }
    EXPECT_EQ(selection->GetSelectedCount("a"), 1);
    // An id that was not selected gives no value, which differs from a count of 0.
    EXPECT_EQ(selection->GetSelectedCount("never"), std::nullopt);
}

TEST_F(DisplayableItemSelectionTest, TwoViewsOfOneItemShowOneCount) {
    auto selection =
        std::make_shared<DisplayableItemSelectionController>(std::nullopt, QList<DisplayableItemModelPtr>{});
    const auto card = std::make_shared<ItemProbeModel>("c", 4);
    const Ref<ItemProbeController> first = Show(card, selection);
    const Ref<ItemProbeController> second = Show(card, selection);
    LayerOf(first)->Add();
    LayerOf(second)->OnIncrement();
    EXPECT_EQ(LayerOf(first)->CurrentCount(), 2);
    EXPECT_EQ(LayerOf(second)->CurrentCount(), 2);
    EXPECT_EQ(selection->GetSelectedCount(), 2);
}

TEST_F(DisplayableItemSelectionTest, AutoSelectLevelsTheCopiesLeftOver) {
    struct Case {
        QList<int> owned;
        std::optional<int> required;
        QList<int> selected;
    };
    // Copies are taken where the most are left. For {5, 3, 3, 1} and 6, the first item drops to 3,
    // then each of the three drops to 2, then the first to 1: 4, 1 and 1 taken, leaving {1, 2, 2,
    // 1}. Items that give nothing do not appear in the result.
    const QList<Case> cases{
        {{5, 3, 3, 1}, 6, {4, 1, 1}},
        {{1, 3, 2}, 3, {2, 1}},
        {{2, 1}, 10, {2, 1}},
        {{}, 3, {}},
    };
    for (const Case& test : cases) {
        DisplayableItemSelectionController selection(std::nullopt, QList<DisplayableItemModelPtr>{});
        selection.AutoSelect(Owned(test.owned), test.required);
        EXPECT_EQ(Counts(selection), test.selected) << test.owned.size();
    }
    // Asked directly for more than is owned, the scan stops at the end of the list.
    DisplayableItemSelectionController selection(std::nullopt, QList<DisplayableItemModelPtr>{});
    // The list is changed in place: each copy taken lowers its entry, here from 1 to 0 for both
    // items.
    QList<int> left{1, 1};
    selection.AutoSelectByQuorrin(Owned({1, 1}), 5, left);
    EXPECT_EQ(Counts(selection), QList<int>({1, 1}));
    EXPECT_EQ(left, QList<int>({0, 0}));
}

TEST_F(DisplayableItemSelectionTest, ReadBackKeepsTheOrderAndResetTellsOfEveryItem) {
    const QList<DisplayableItemModelPtr> items = Owned({2, 2, 2});
    // Naming items[1] twice selects two copies of it, not two entries.
    DisplayableItemSelectionController selection(std::nullopt, {items[0], items[1], items[1]});
    EXPECT_EQ(Counts(selection), QList<int>({1, 2}));
    // A newly selected item takes the place of the one removed last.
    selection.SelectItems(DisplayableItemSelectionController::Selection{{items[0], 0}, {items[2], 3}});
    EXPECT_EQ(selection.GetFlattenedSelectedModels(),
              QList<DisplayableItemModelPtr>({items[2], items[2], items[2], items[1], items[1]}));

    int events = 0;
    selection.OnSelectionChanged.Add(Lifetime::Forever(), [&](QString, DisplayableItemModelPtr, int, int) {
        // A listener that selects during a reset does not make the reset walk further.
        if (++events == 1) {
            selection.SelectItems({std::make_shared<ItemProbeModel>("late", 1)});
        }
    });
    selection.Reset();
    // One for each of the three items the reset began with, and one for the late one.
    EXPECT_EQ(events, 4);
    EXPECT_EQ(selection.GetSelectedCount("late"), 1);
}

TEST_F(DisplayableItemSelectionTest, UnknownIdsChangeNothing) {
    DisplayableItemSelectionController selection(std::nullopt, QList<DisplayableItemModelPtr>{});
    ExpectProblem("DisplayableItemSelectionController.ApplySelectionChange : selection data not found!");
    EXPECT_FALSE(selection.ApplySelectionChange("ghost", 1));
    ExpectProblem("DisplayableItemSelectionController.ApplySelectionChange : selection data could be found "
                  "for invalid id=null");
    // The null id is reported with a message of its own, but like an unknown id it returns false
    // and selects nothing.
    EXPECT_FALSE(selection.ApplySelectionChange({}, 1));
    EXPECT_FALSE(selection.HasSelection());
}

} // namespace
} // namespace Vexlin::Testing
