/*
 * Exercises the slot panel's layouts, view reuse and taps, and the card panel's building and
 * opening of cards. The fixture instantiates a scene, finds the slot panel and records its three
 * events in lists. A slot test first calls Configure, which picks the visible layout, then hands
 * over cards through Put, which waits for their views to load. Results are read from the slot
 * pattern, the views kept for a card id, or the recorded events. The card panel tests build a
 * scene of their own beside the fixture's.
 */
#include "cards/panels/CollectibleSlotPanel.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/panels/CollectiblePanel.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"
#include "tests/cards/CatalogueCardTest.h"
#include "tests/support/engine/Hands.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

/// The slots of one side of a trade, and a titled card panel, with the sandbox's cards.
class CollectibleSlotPanelTest : public CatalogueCardTest {
protected:
    CollectibleSlotPanelTest() {
        root = Instantiate(R"(Canvas {
            CollectibleFactoryTemplate {}
            Backdrop {}
            CollectibleSlotPanelTemplate { objectName: "Slots"; anchors { fill: parent; margins: 48; topMargin: 300 } }
        })");
        StepFrames();
        panel = root->FindDescendant("Slots")->GetComponent<CollectibleSlotPanel>();
        panel->OnSlot.Add(root.Get(), [this](int index) { slotTaps.append(index); });
        panel->OnCollectible.Add(root.Get(), [this](int index) { cardTaps.append(index); });
        panel->OnSlotViewChanged.Add(root.Get(), [this](QString key) { layouts.append(key); });
    }

    // Fetches by a list of one id and picks that id from the result, so the id must exist in the
    // sandbox's catalogue.
    CollectibleModelPtr Card(const QString& id) {
        const auto cards = Await(manager->GetGroupedCollectiblesByIdAsync({id}, {}));
        return cards->At(id);
    }

    // The number beside a card is how many slots it takes. The wait covers the views of all given
    // cards; a card without views does not hold it up, since all_of is true for an empty list.
    void Put(const QList<std::pair<CollectibleModelPtr, int>>& cards) {
        panel->SetAndRefreshCollectiblesOrder(cards, false);
        EXPECT_TRUE(StepUntil([&] {
            return std::ranges::all_of(cards, [&](const auto& entry) {
                return std::ranges::all_of(panel->ViewsOf(entry.first->Id()),
                                           [](const auto& view) { return view->FinishedLoading(); });
            });
        }));
        // Loading can finish before the layout has caught up, so two more frames pass before a
        // test taps or takes a picture.
        StepFrames(2);
    }

    /// Which slots of the visible layout are shown: 'c' with a card, 'e' empty, '-' hidden.
    QString SlotsShown() const {
        // A hidden slot reads '-' even if it holds a card, because activity is tested first. One
        // card in a strip of six gives "ce----". A layout must be visible, so Configure has to
        // come first.
        QString shown;
        for (const Ref<CollectibleSlot>& slot : panel->VisibleView()->Slots()) {
            shown += !slot->Object()->IsActive() ? '-' : slot->IsFilled() ? 'c' : 'e';
        }
        return shown;
    }

    Ref<SceneObject> root;
    Ref<CollectibleSlotPanel> panel;
    Hands hands{*this};
    QList<int> slotTaps;
    QList<int> cardTaps;
    QStringList layouts;
};

TEST_F(CollectibleSlotPanelTest, TheStripShowsItsCardsAndOneEmptySlotUnlessLocked) {
    panel->Configure("horizontalScroll", CollectibleSlotPanel::SortMode::Default,
                     {"horizontalScroll", "grid"});
    StepFrames();
    EXPECT_EQ(SlotsShown(), "e-----") << "with no card, the first slot shows";
    // With no card to show, locking keeps the empty slot; compare the end of this test, where a
    // card is present.
    panel->SetIsLocked(true);
    EXPECT_EQ(SlotsShown(), "e-----");
    panel->SetIsLocked(false);

    Put({{Card("card-8"), 1}});
    EXPECT_EQ(SlotsShown(), "ce----");
    Screenshot("cards/slot-panel-strip");
    // Slot 1 is the empty one, so its tap arrives through OnSlot with index 1. The filled slot 0
    // reports through OnCollectible with index 0.
    hands.Tap(panel->VisibleView()->Slots()[1]->Object());
    EXPECT_EQ(slotTaps, QList<int>{1});
    hands.Tap(panel->VisibleView()->Slots()[0]->Object());
    EXPECT_EQ(cardTaps, QList<int>{0});

    // Now that a card is shown, locking hides the empty slot and "ce----" becomes "c-----".
    panel->SetIsLocked(true);
    EXPECT_EQ(SlotsShown(), "c-----");
}

TEST_F(CollectibleSlotPanelTest, RefreshingTheSameCardsReusesTheirViewsAndACardTwiceGetsTwo) {
    panel->Configure("grid", CollectibleSlotPanel::SortMode::Default, {"grid", "bulk"});
    const CollectibleModelPtr card = Card("card-8");
    Put({{card, 2}, {Card("card-2"), 1}});
    // Two copies and one single card fill three slots. Unlike the strip, the grid shows its three
    // remaining slots as empty.
    EXPECT_EQ(SlotsShown(), "ccceee");
    const QList<Ref<CollectibleController>> first = panel->ViewsOf("card-8");
    ASSERT_EQ(first.size(), 2);
    Put({{card, 2}, {Card("card-2"), 1}});
    // Compares the references in order, so equal views in swapped places would fail too.
    EXPECT_EQ(panel->ViewsOf("card-8"), first);
    Screenshot("cards/slot-panel-grid");

    // Taking the first cards out moves the last one's view into the first slot.
    const Ref<CollectibleController> second = panel->ViewsOf("card-2").first();
    Put({{Card("card-2"), 1}});
    EXPECT_EQ(SlotsShown(), "ceeeee");
    // The same controller now serves slot 0 instead of slot 2, so the move did not rebuild it.
    EXPECT_EQ(panel->ViewsOf("card-2").first(), second);
    EXPECT_TRUE(panel->ViewsOf("card-8").isEmpty());
    Screenshot("cards/slot-panel-moved");

    // The cards are unchanged here; the argument alone makes the panel drop views it would
    // otherwise reuse.
    panel->RefreshCollectibles(true);
    StepFrames();
    EXPECT_NE(panel->ViewsOf("card-2").first(), second) << "a forced refresh builds every view anew";
}

TEST_F(CollectibleSlotPanelTest, TheToggleCyclesTheLayoutsAndShowsTheNextOnesPicture) {
    panel->Configure("single", CollectibleSlotPanel::SortMode::Default,
                     {"single", "bulk", "listing", "horizontalScroll", "grid"});
    Put({{Card("card-8"), 1}, {Card("card-2"), 1}});
    // The panel starts on "single", so the first tap leads to "bulk" and the fifth wraps round
    // from "grid" to the start.
    const QStringList expected{"bulk", "listing", "horizontalScroll", "grid", "single"};
    for (const QString& key : expected) {
        hands.Tap(root->FindDescendant("SlotLayout"));
        // A new layout may have to load its views, so each round waits again before checking and
        // taking its picture.
        EXPECT_TRUE(StepUntil([&] {
            return std::ranges::all_of(panel->ViewsOf("card-8"),
                                       [](const auto& view) { return view->FinishedLoading(); });
        }));
        StepFrames(2);
        EXPECT_EQ(panel->VisibleKey(), key);
        Screenshot("cards/slot-panel-" + key);
        if (key == "listing") {
            // The listing names each card's parallel under it; its empty slots name none.
            const QList<Ref<CollectibleSlot>> slotList = panel->VisibleView()->Slots();
            // Slot 1 holds card-2, the second card put in; slot 2 is the first empty one.
            const Ref<SceneObject> named = slotList[1]->Object()->FindDescendant("SlotParallel");
            // Stops the test here if the label is missing, since the next lines go through the
            // pointer.
            ASSERT_TRUE(named);
            EXPECT_TRUE(named->IsActive());
            EXPECT_EQ(named->FindDescendant("ParallelName")->GetComponent<TextItem>()->Text(),
                      Card("card-2")->Parallel()->Name());
            EXPECT_FALSE(slotList[2]->Object()->FindDescendant("SlotParallel")->IsActive());
        }
    }
    // Exact equality shows one report per tap, and also that choosing the starting layout in
    // Configure is not reported.
    EXPECT_EQ(layouts, expected);
}

TEST_F(CollectibleSlotPanelTest, AConfigurationThatNamesNoLayoutIsRefused) {
    // The expected problem is announced before the call that raises it; the same order is kept
    // below.
    ExpectProblem("Invalid slot panel config!");
    // The starting key is not in the list of layouts, so nothing becomes visible.
    panel->Configure("nowhere", CollectibleSlotPanel::SortMode::Default, {"grid"});
    EXPECT_FALSE(panel->VisibleView());
    // An unknown key later in the list does not stop the configuration as long as the start is
    // valid. It sits between two real layouts so that the tap below has something to step over.
    panel->Configure("grid", CollectibleSlotPanel::SortMode::Default, {"grid", "missing", "single"});
    ExpectProblem("Slot panel has not been configured for given mode!");
    // Asking for the unknown layout directly is a problem, and the panel stays on "grid".
    panel->SetSlotMode("missing");
    EXPECT_EQ(panel->VisibleKey(), "grid");
    // The position that names no layout is passed over.
    hands.Tap(root->FindDescendant("SlotLayout"));
    EXPECT_EQ(panel->VisibleKey(), "single");
}

// The panel gets a place for its cards but none for a title, although SetCollectibles still passes
// one. The controller is expected at once, without waiting for loading.
TEST_F(CollectibleSlotPanelTest, ACardPanelWithoutATitleBuildsItsCards) {
    const Ref<SceneObject> shown = Instantiate(
        R"(Canvas { Row { id: row; CollectiblePanel { objectName: "Bare"; collectibleAttach: row } } })");
    const auto cards = shown->GetComponentInChildren<CollectiblePanel>();
    ASSERT_TRUE(cards);
    cards->SetCollectibles({Card("card-8")}, "Picked for you");
    EXPECT_EQ(cards->Controllers().size(), 1);
}

TEST_F(CollectibleSlotPanelTest, ACardPanelOpensTheTappedCard) {
    const Ref<SceneObject> shown = Instantiate(R"(Canvas {
        CollectiblePanelTemplate { objectName: "Picks"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 } }
    })");
    const auto cards = shown->FindDescendant("Picks")->GetComponent<CollectiblePanel>();
    QList<int> opened;
    // This hook is static and the lambda refers to a local list, so it is cleared again at the end
    // of the test.
    CollectiblePanel::OpenCardDetail = [&](QList<CollectibleModelPtr>, int index) { opened.append(index); };
    cards->SetCollectibles({Card("card-8"), Card("card-2")}, "Picked for you");
    EXPECT_TRUE(StepUntil([&] {
        return std::ranges::all_of(cards->Controllers(),
                                   [](const auto& view) { return view->FinishedLoading(); });
    }));
    StepFrames(2);
    // Guards the index 1 used for the tap.
    ASSERT_EQ(cards->Controllers().size(), 2);
    Screenshot("cards/card-panel");
    hands.Tap(cards->Controllers()[1]->Object());
    // The hook receives the position of the tapped card in the list, so the second card gives 1.
    EXPECT_EQ(opened, QList<int>{1});
    CollectiblePanel::OpenCardDetail = nullptr;
}

} // namespace
} // namespace Vexlin::Testing
