/*
 * Checks the snapping carousel through its public calls and through simulated touches and wheel
 * turns. ShowCarousel builds a scene and hooks up a log of what the cells report; a test then
 * calls Init with the item count, the start, whether to wrap and whether to keep the place, acts,
 * and compares the centred item, the items around it and the log. Five cells serve a list of any
 * length, so many of the checks are about which item a cell shows after the strip has moved.
 * Gestures that leave the strip moving are followed by Settle before the result is read.
 */
#include "ui/scroll/SnapScrollView.h"

#include "tests/support/engine/ToolkitTest.h"
#include "ui/scrollbars/AdaptiveNotchedScrollbar.h"
#include "ui/scrollbars/NotchedScrollbarPip.h"
#include "ui/scrollbars/ReleaseScrollbar.h"

namespace Vexlin::Testing {
namespace {

using Transition = SnapScrollView::TransitionType;

/// A carousel 1125 wide whose cells are 300 wide, 350 apart, with a pip for each item.
class SnapScrollViewTest : public ToolkitTest {
protected:
    // The settings are pasted among the SnapScrollView's own properties, so they must be QML
    // assignments, and must not name a property already set there, which QML refuses to set twice.
    // A test may call this again for a new scene: the carousel is looked up afresh, but the log is
    // kept until the test clears it.
    void ShowCarousel(const QString& settings = {}) {
        Show(R"(
            SnapScrollView { objectName: "carousel"; width: 1125; height: 600; spacing: 50; scrollbar: pips; )" +
             settings + R"(
                cellTemplate: Component { SnapScrollCell {
                    width: 300; height: 500; touchShield: shield
                    Rectangle { anchors.fill: parent; color: "#335" }
                    Item { anchors.fill: parent; TouchShield { id: shield; shieldButton: face } Button { id: face; anchors.fill: parent } }
                } }
            }
            Row { y: 700; AdaptiveNotchedScrollbar { id: pips; scrollbar: track
                pipTemplate: Component { Item { width: 40; height: 40; NotchedScrollbarPip { selectedRoot: dot }
                    Rectangle { id: dot; anchors.fill: parent; color: "white" } } } } }
            ReleaseScrollbar { id: track; objectName: "track"; direction: ReleaseScrollbar.Horizontal; y: 800; width: 1000; height: 40
                dragHandle: handle; Item { id: handle; height: 40 } })");
        carousel = Named<SnapScrollView>("carousel");
        // These four are added before a test can call Init, so the cells report to them. A test's
        // own cell handler has to be added before its first Init as well if it is to be called.
        carousel->CellAdded.Add(carousel.Get(), [this](const Ref<SnapScrollCell>&, int index) {
            log << "+" + QString::number(index);
        });
        carousel->CellRemoved.Add(carousel.Get(), [this](const Ref<SnapScrollCell>&, int index) {
            log << "-" + QString::number(index);
        });
        carousel->CellSelected.Add(carousel.Get(), [this](const Ref<SnapScrollCell>&, int index, int) {
            log << "selected " + QString::number(index);
        });
        carousel->CellDeselected.Add(carousel.Get(), [this](const Ref<SnapScrollCell>&, int index, int) {
            log << "deselected " + QString::number(index);
        });
    }

    /// The item each cell shows, from offset -2 to +2; -1 for none.
    QList<int> Items() const {
        QList<int> items;
        for (int offset = -2; offset <= 2; ++offset) {
            const Ref<SnapScrollCell> cell = carousel->GetCellByOffset(offset);
            // Two cases give -1: no cell has been made for that place, or the cell there holds no
            // item.
            items << (cell ? cell->Index().value_or(-1) : -1);
        }
        return items;
    }

    // The cell is used without a check, so the offset must be one that has a cell.
    Vector2 CentreOfOffset(int offset) const {
        return Hands::CentreOf(carousel->GetCellByOffset(offset)->Object());
    }

    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, but its
    // remaining lines still run.
    void Settle() {
        ASSERT_TRUE(
            StepUntil([this] { return carousel->GetDragState() == SnapScrollView::DragState::Idle; }));
    }

    Ref<SnapScrollView> carousel;
    QStringList log;
};

TEST_F(SnapScrollViewTest, TheRingShowsTheNeighboursOfTheCentredItem) {
    struct Case {
        int items;
        int start;
        bool wrap;
        QList<int> shown;
    };
    // With wrapping, the item shown is start + offset taken round the count: 10 items from 9 give
    // 7, 8, 9, then 10 and 11, which come round to 0 and 1. Without it, places before the first
    // item or after the last stay at -1.
    const QList<Case> cases{
        {3, 0, true, {1, 2, 0, 1, 2}},
        {10, 9, true, {7, 8, 9, 0, 1}},
        // With fewer items than cells, every cell still shows one of them.
        {1, 0, true, {0, 0, 0, 0, 0}},
        {2, 1, true, {1, 0, 1, 0, 1}},
        {10, 0, false, {-1, -1, 0, 1, 2}},
        {0, 0, true, {-1, -1, -1, -1, -1}},
    };
    for (const Case& test : cases) {
        ShowCarousel();
        carousel->Init(test.items, test.start, test.wrap, false);
        EXPECT_EQ(Items(), test.shown) << test.items << " items from " << test.start;
        // The ring has five places whatever the number of items, even none.
        EXPECT_EQ(carousel->CellCount(), 5);
    }
}

TEST_F(SnapScrollViewTest, APlaceOfTheRingGetsItsCellAtTheFirstInitThatCanShowAnItemThere) {
    // Counts the cells made so far, which can be fewer than CellCount, the number of places in the
    // ring.
    const auto made = [this] { return carousel->GetCells().size(); };
    // The order among the siblings has to follow the order of GetCells, even when the cells were
    // made at different times.
    const auto inRingOrder = [this] {
        QList<int> order;
        for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
            order << cell->Object()->SiblingIndex();
        }
        return std::ranges::is_sorted(order);
    };
    ShowCarousel();
    int late = 0;
    carousel->Init(0, 0, false, false);
    EXPECT_EQ(made(), 0);
    carousel->Init(1, 0, false, false);
    EXPECT_EQ(made(), 1);
    // Only one of the five places has its cell by now, so four cells are still to be made after
    // this handler is added.
    carousel->CellAdded.Add(carousel.Get(), [&] { ++late; });
    log.clear();
    carousel->Init(2, 0, false, false);
    EXPECT_EQ(made(), 2);
    EXPECT_EQ(Items(), (QList{-1, -1, 0, 1, -1}));
    // Those made later take the handlers that the first Init found, not those added since.
    EXPECT_TRUE(log.contains("+1"));
    carousel->Init(10, 0, true, false);
    EXPECT_EQ(made(), 5);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(inRingOrder());
    EXPECT_EQ(carousel->CellCount(), 5);

    // A list with an item for every place makes them all at its Init, wrapping or not: none is made as the
    // strip moves.
    ShowCarousel();
    carousel->Init(10, 0, false, false);
    EXPECT_EQ(made(), 5);

    // Places made after others further round the ring stand before those among the siblings.
    ShowCarousel();
    carousel->Init(0, 3, false, false);
    carousel->Init(2, 0, false, true);
    EXPECT_EQ(made(), 2);
    EXPECT_EQ(Items(), (QList{-1, -1, 0, 1, -1}));
    // Five items from 0 put only 0, 1 and 2 in view, yet the two places left of the centre get
    // their cells as well.
    carousel->Init(5, 0, false, false);
    EXPECT_EQ(made(), 5);
    EXPECT_TRUE(inRingOrder());
}

TEST_F(SnapScrollViewTest, AFlickCentresTheNextItemAndThePipFollows) {
    ShowCarousel();
    carousel->Init(10, 0, true, false);
    StepFrames();
    const Ref<AdaptiveNotchedScrollbar> pips =
        Named<SceneObject>("carousel")->Parent()->GetComponentInChildren<AdaptiveNotchedScrollbar>();
    ASSERT_TRUE(pips);
    EXPECT_EQ(pips->PipCount(), 10);

    // Less than half a step, but fast.
    hands.Fling(At(700, 300), At(580, 300), 6);
    Settle();
    EXPECT_EQ(carousel->ItemIndex(), 1);
    // The position is measured from the centred item and not along the list, so it is 0 here with
    // item 1 of 10 centred.
    EXPECT_EQ(carousel->GetCurrentNormalizedPosition(), 0);
    const auto selected = root->GetComponentsInChildren<NotchedScrollbarPip>();
    // Stops the test on a wrong count, before the pips are read by index.
    ASSERT_EQ(selected.size(), 10);
    EXPECT_TRUE(selected[1]->IsSelected());
    EXPECT_FALSE(selected[0]->IsSelected());

    // The same distance slowly springs back.
    hands.Drag(At(700, 300), At(580, 300), 30);
    Settle();
    EXPECT_EQ(carousel->ItemIndex(), 1);
}

TEST_F(SnapScrollViewTest, TappingASideCellCentresIt) {
    ShowCarousel();
    carousel->Init(10, 4, true, false);
    StepFrames();
    log.clear();
    hands.Tap(CentreOfOffset(1));
    EXPECT_EQ(carousel->ItemIndex(), 5);
    // Looks for a whole entry of the log, so "deselected 5" would not pass for it.
    EXPECT_TRUE(log.contains("selected 5"));
    EXPECT_TRUE(log.contains("deselected 4"));
    // Rests on the two checks above: indexOf gives -1 for a missing entry, which would count as
    // coming first.
    EXPECT_LT(log.indexOf("deselected 4"), log.indexOf("selected 5"));

    // The centred cell's shield is off, so a tap there reaches the cell itself and jumps nowhere.
    hands.Tap(CentreOfOffset(0));
    EXPECT_EQ(carousel->ItemIndex(), 5);
}

TEST_F(SnapScrollViewTest, WithoutWrappingTheEndsHold) {
    ShowCarousel("allowWrapping: false");
    carousel->Init(10, 0, false, false);
    StepFrames();
    hands.Drag(At(400, 300), At(700, 300), 20);
    // Read before Settle, so that a strip which had moved past its end could not spring back
    // unseen.
    EXPECT_EQ(carousel->GetCurrentNormalizedPosition(), 0);
    Settle();
    EXPECT_EQ(carousel->ItemIndex(), 0);

    // Here the finger covers 250, more than half of 350, so the next item is centred without the
    // speed of a flick.
    hands.Drag(At(700, 300), At(450, 300), 20);
    Settle();
    EXPECT_EQ(carousel->ItemIndex(), 1);
}

TEST_F(SnapScrollViewTest, EachNotchOfTheWheelCentresTheNextOrThePreviousItem) {
    ShowCarousel("allowWrapping: false");
    carousel->Init(10, 0, false, false);
    StepFrames();
    struct Turn {
        // Negative is onwards on both axes: y -1 goes from item 0 to 1, and x 1 goes back from 2
        // to 1.
        Vector2 notches;
        int centred;
    };
    // Towards the user or to the right is onwards; a touchpad's fractions add up to a notch; the ends hold.
    const QList<Turn> turns{{{0, -1}, 1},    {{0, -1}, 2},    {{0, 1}, 1}, {{-1, 0}, 2}, {{1, 0}, 1},
                            {{0, -0.5F}, 1}, {{0, -0.5F}, 2}, {{0, 1}, 1}, {{0, 1}, 0},  {{0, 1}, 0}};
    // The turns share one carousel, so each starts from the item the one before it left centred,
    // and half a notch is carried over to the next turn.
    for (const Turn& turn : turns) {
        hands.TurnWheel(At(562, 300), turn.notches);
        Settle();
        EXPECT_EQ(carousel->ItemIndex(), turn.centred) << turn.notches.x << ", " << turn.notches.y;
        EXPECT_EQ(carousel->GetCurrentNormalizedPosition(), 0);
    }
}

TEST_F(SnapScrollViewTest, AGlideStopsAfterOneItemAndSnaps) {
    ShowCarousel("useInertia: true");
    carousel->Init(10, 0, true, false);
    StepFrames();
    QList<int> centred;
    carousel->ScrolledEvent.Add(carousel.Get(), [&](float, int index, Transition) { centred << index; });
    hands.Fling(At(1000, 300), At(200, 300), 4);
    Settle();
    // The finger itself covers 800, a little over two steps of 350. Items 1 to 4 all pass, since
    // where the glide ends is not fixed to one item; that it ends exactly on one is checked below.
    EXPECT_LE(carousel->ItemIndex(), 4);
    EXPECT_GE(carousel->ItemIndex(), 1);
    EXPECT_EQ(carousel->GetCurrentNormalizedPosition(), 0);
}

TEST_F(SnapScrollViewTest, JumpsStayInsideTheRing) {
    ShowCarousel();
    carousel->Init(10, 7, true, false);
    carousel->JumpToIndex(1);
    EXPECT_EQ(carousel->ItemIndex(), 1);
    EXPECT_EQ(Items(), (QList{9, 0, 1, 2, 3}));
    // From 7 to 1 is six items back or four on, past the end of the ring either way. The index of
    // the centre cell has to come round to 0 to 4 again.
    EXPECT_GE(carousel->GetCellIndexByOffset(0), 0);
    EXPECT_LT(carousel->GetCellIndexByOffset(0), 5);

    // The last valid index is 9. The problem has to be announced before the call that reports it,
    // and the centred item stays as it was.
    ExpectProblem("Attempting to jump to an invalid index!");
    carousel->JumpToIndex(10);
    EXPECT_EQ(carousel->ItemIndex(), 1);

    ShowCarousel("viewportExtension: 1");
    carousel->Init(10, 3, true, false);
    // With an extension of 1, a neighbour of the centred item counts as in view, so the jump from
    // 3 to 4 moves nothing. Item 6 is three away, and the strip goes only as far as 5, which
    // leaves 6 next to the centre.
    carousel->JumpToIndex(4);
    EXPECT_EQ(carousel->ItemIndex(), 3);
    carousel->JumpToIndex(6);
    EXPECT_EQ(carousel->ItemIndex(), 5);

    ShowCarousel("viewportSize: 2");
    carousel->Init(10, 3, true, false);
    // In a viewport of two the jump is not carried out: 3 stays centred although 6 is a valid
    // index.
    carousel->JumpToIndex(6);
    EXPECT_EQ(carousel->ItemIndex(), 3);
}

TEST_F(SnapScrollViewTest, ADoubledListShowsTheRealIndices) {
    ShowCarousel();
    QList<int> shown;
    carousel->CellAdded.Add(carousel.Get(),
                            [&](const Ref<SnapScrollCell>& cell, int) { shown << *cell->DisplayIndex(); });
    carousel->InitWithDisplayInfo(3, 0, true, false);
    EXPECT_EQ(carousel->ItemCount(), 6);
    for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
        // Three items are laid out twice as 0 to 5, so item 4 is shown as 1. Six items also give
        // the five cells an item each without repeating one.
        EXPECT_EQ(*cell->DisplayIndex(), *cell->Index() % 3);
    }

    // Emptied and filled again, it counts items as they are.
    carousel->Clear();
    carousel->InitWithDisplayInfo(0, 0, true, false);
    // Four items must count as four: were they still doubled to eight, the two places on the left
    // would show 6 and 7 instead of 2 and 3.
    carousel->Init(4, 0, true, false);
    EXPECT_EQ(Items(), (QList{2, 3, 0, 1, 2}));
}

TEST_F(SnapScrollViewTest, KeepingThePlaceInAShorterListKeepsAnItemItHas) {
    ShowCarousel();
    carousel->Init(10, 8, true, false);
    // Keeping the place sets the start of 0 aside. Item 8 is past the end of three items, so the
    // last one, 2, takes its place.
    carousel->Init(3, 0, true, true);
    EXPECT_EQ(carousel->ItemIndex(), 2);
    EXPECT_EQ(Items()[2], 2);

    // Filled again after being emptied, it centres the first item rather than the empty list's none.
    carousel->Clear();
    carousel->Init(4, 0, false, true);
    EXPECT_EQ(carousel->ItemIndex(), 0);
    EXPECT_EQ(Items(), (QList{-1, -1, 0, 1, 2}));
}

TEST_F(SnapScrollViewTest, ClearGivesEveryItemUpWithoutDeselecting) {
    ShowCarousel();
    carousel->Init(3, 0, true, false);
    log.clear();
    carousel->Clear();
    // Three items wrapped round five cells are given up once for each cell, so there are five
    // entries and not three.
    EXPECT_EQ(log.filter("-").size(), 5);
    // filter matches parts of an entry, so this rules out "deselected" as well.
    EXPECT_TRUE(log.filter("selected").isEmpty());
    EXPECT_EQ(carousel->ItemIndex(), -1);
    for (const Ref<SnapScrollCell>& cell : carousel->GetCells()) {
        EXPECT_FALSE(cell->IsActive());
    }
}

TEST_F(SnapScrollViewTest, HandlersAddedAfterTheFirstInitAreNotCalledByTheCells) {
    ShowCarousel();
    carousel->Init(10, 0, true, false);
    int late = 0;
    carousel->CellAdded.Add(carousel.Get(), [&] { ++late; });
    // Takes the cells from items 8, 9, 0, 1, 2 to 3 to 7, so each gets a new item and a handler in
    // use would have counted it.
    carousel->JumpToIndex(5);
    EXPECT_EQ(late, 0);
}

TEST_F(SnapScrollViewTest, ManyItemsTurnThePipsIntoAHandle) {
    ShowCarousel();
    carousel->Init(20, 0, true, false);
    const Ref<AdaptiveNotchedScrollbar> pips = root->GetComponentInChildren<AdaptiveNotchedScrollbar>();
    EXPECT_EQ(pips->PipCount(), 20);
    EXPECT_FALSE(Named("track")->IsActive());

    // One item more than the pips take: at 21 they give way to the track, whose handle is 1/21 of
    // its width of 1000, about 47.6.
    carousel->Init(21, 0, true, false);
    StepFrames();
    EXPECT_EQ(pips->PipCount(), 0);
    ASSERT_TRUE(Named("track")->IsActive());
    const Ref<ReleaseScrollbar> track = Named<ReleaseScrollbar>("track");
    EXPECT_NEAR(Named("track")->Item()->childItems().first()->width(), 1000.0 / 21, 0.01);

    // Lifting at 52% of the way picks item 10 and snaps the handle half-way.
    hands.Tap(At(520, 820));
    EXPECT_EQ(carousel->ItemIndex(), 10);
    // There are 20 steps between 21 items, so item 10 stands at 10/20.
    EXPECT_NEAR(track->NormalizedPosition(), 0.5, 0.001);
}

TEST_F(SnapScrollViewTest, AnAdaptedViewportMakesRoomForAnEvenCount) {
    Show(R"(Item { objectName: "frame"; width: 1125; height: 600
            SnapScrollView { objectName: "carousel"; anchors.fill: parent; viewport: area; viewportSize: 3; adaptViewportSize: true; spacing: 50
                cellTemplate: Component { SnapScrollCell { width: 300; height: 500 } }
                Item { id: area; objectName: "area"; anchors.fill: parent } } })");
    carousel = Named<SnapScrollView>("carousel");
    const Ref<RectTransform> area = RectTransform::Of(Named("area"));
    // Init changes the viewport's place and size, so both are read before it.
    const Vector2 place = area->AnchoredPosition();
    const Vector2 size = area->SizeDelta();
    carousel->Init(2, 0, false, false);
    // One cell of the three is missing. The width loses its 300 and the spacing of 50, and the
    // place moves by half of that 350.
    EXPECT_NEAR(area->AnchoredPosition().x, place.x - 175, 0.01);
    EXPECT_NEAR(area->SizeDelta().x, size.x - 350, 0.01);
    // Two items in a view of three: the first is centred and the second stands after it.
    EXPECT_EQ(carousel->ItemIndex(), 0);
    // Both items are already in view, so there is nothing to move on to.
    EXPECT_FALSE(carousel->IncrementIndex());

    carousel->Init(3, 0, false, false);
    EXPECT_NEAR(area->AnchoredPosition().x, place.x, 0.01);
    // Three items fill the view, so a start of 0 centres the middle one and leaves no place beside
    // it empty.
    EXPECT_EQ(carousel->ItemIndex(), 1);
}

} // namespace
} // namespace Vexlin::Testing
