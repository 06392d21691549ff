/*
 * Lays out the scroll views and their tools as whole screens, drives them with simulated touches
 * and takes screenshots at chosen moments. In each test the scene is shown first, then the
 * handlers that fill the cells are added, and only then is the view given its items. The first
 * test also checks the pull panel and the return to the top, while the second has no expectations
 * of its own and is there for its picture. Touch points are fixed coordinates with y growing
 * downwards, so they depend on the anchors and margins written in the scenes.
 */
#include "engine/objects/Engine.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scroll/AutoScrollView.h"
#include "ui/scroll/RecycleScrollView.h"
#include "ui/scroll/SnapScrollView.h"
#include "ui/scrollbars/PreviewScrollbar.h"
#include "ui/scrolltools/PullRefreshPanel.h"
#include "ui/scrolltools/ScrollJumpButton.h"

namespace Vexlin::Testing {
namespace {

/// Draws the scroll views and their tools as a screen would use them, for the eye.
class ScrollLookTest : public ToolkitTest {
protected:
    ScrollLookTest() { UseSettings(""); }

    // Indices count from 0 and titles from 1: index 0 reads "Card 1", and the grid's 50001 reads
    // "Card 50002".
    static QString TitleOf(int index) { return QString("Card %1").arg(index + 1); }
};

TEST_F(ScrollLookTest, ACarouselOverAListThatIsPulled) {
    Show(R"(
        Backdrop {}
        CarouselTemplate { id: carousel; objectName: "carousel"; y: 96; anchors.left: parent.left; anchors.right: parent.right }
        RecycleListTemplate { id: list; objectName: "list"; anchors { left: parent.left; right: parent.right; top: carousel.bottom; bottom: parent.bottom; margins: Theme.margin } }
        PullRefreshPanelTemplate { objectName: "pull"; anchors { left: list.left; right: list.right; top: list.top } scrollRect: list }
        ScrollJumpButtonTemplate { objectName: "jump"; anchors { right: list.right; bottom: list.bottom; margins: Theme.margin } scrollView: list })");
    const Ref<SnapScrollView> carousel = Named("carousel")->GetComponentInChildren<SnapScrollView>();
    // Added before Init, because the cells keep the handlers that the first Init finds.
    carousel->CellAdded.Add(carousel.Get(), [](const Ref<SnapScrollCell>& cell, int index) {
        cell->setProperty("title", TitleOf(index));
        cell->setProperty("detail", QString("Series %1").arg(index % 3 + 1));
        cell->setProperty("image", QUrl("qrc:/ui/design/images/card.png"));
    });
    carousel->Init(10, 0, true, false);

    const Ref<RecycleScrollView> list = Named<RecycleScrollView>("list");
    list->CanAddCell.Add(list.Get(), [&](int index) {
        // This test sets the list's length: 0 to 499 get a cell, while -1 or 500 add nothing,
        // which ends the list there.
        if (index >= 0 && index < 500) {
            list->AddCell(index);
        }
    });
    list->CellAdded.Add(list.Get(), [](const Ref<RecycleScrollCell>& cell, int index) {
        cell->setProperty("title", TitleOf(index));
        // Odd rows get a long text and even ones a single word, so that both lengths stand in one
        // picture.
        cell->setProperty("detail",
                          index % 2 ? QString("Traded for two commons and a rare foil from the spring series")
                                    : QString("New"));
    });
    list->Init(false, false, true);
    StepFrames(3);
    Screenshot("scroll/carousel-and-list");

    hands.Press(At(560, 1300));
    hands.MoveTo(At(560, 1700), 6);
    hands.MoveTo(At(560, 2300), 6);
    // Read with the finger still down, after a pull of 1000 from 1300 to 2300. The picture below
    // needs the hold too, so Release comes after it.
    EXPECT_EQ(Named<PullRefreshPanel>("pull")->Activation(), 1);
    StepTime(0.4s);
    Screenshot("scroll/pulled");
    hands.Release();
    StepTime(1s);

    hands.Fling(At(560, 2200), At(560, 1200), 4);
    hands.Press(At(560, 2200));
    hands.MoveTo(At(560, 1100), 10);
    hands.MoveTo(At(560, 1000), 2);
    StepTime(0.5s);
    Screenshot("scroll/jump-button");
    // Let go only after the picture, which shows the button over a list still held by the finger.
    hands.Release();
    StepTime(1s);

    // The owner takes the list back up when the button is tapped.
    const Ref<ScrollJumpButton> jump = Named<ScrollJumpButton>("jump");
    jump->JumpClicked.Add(list.Get(), [&] { list->ScrollContentToCell(0); });
    hands.Tap(Hands::CentreOf(Named("jump")));
    StepTime(1s);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollLookTest, AGridOfManyCardsWithItsHandleAndCategories) {
    Show(R"(
        Backdrop {}
        PreviewScrollbarTemplate { id: categories; objectName: "categories"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 } }
        AutoGridTemplate { objectName: "grid"; anchors { left: parent.left; right: parent.right; top: categories.bottom; bottom: parent.bottom; margins: Theme.margin } })");
    const Ref<AutoScrollView> grid = Named("grid")->GetComponentInChildren<AutoScrollView>();
    grid->CellAdded.Add(grid.Get(), [](const Ref<AutoScrollCell>& cell, int index) {
        cell->setProperty("title", TitleOf(index));
        cell->setProperty("image", QUrl("qrc:/ui/design/images/card.png"));
    });
    grid->Init(100000);
    const Ref<PreviewScrollbar> categories = Named<PreviewScrollbar>("categories");
    categories->Init(5,
                     {{"All cards", "All", ""},
                      {"Base set", "Base", "#4f8cff"},
                      {"Inserts", "Ins", "#ffb020"},
                      {"Parallels", "Par", "#c04cff"},
                      {"Autographs", "Auto", "#ff5a6a"}},
                     0);
    StepFrames(3);
    grid->ScrollToIndex(50001, true);
    StepTime(0.3s);
    // A preview scrollbar shows its preview only while it is held, so the picture is taken between
    // Press and Release.
    hands.Press(At(700, 366));
    hands.MoveTo(At(780, 366), 3);
    Screenshot("scroll/grid-and-categories");
    hands.Release();
}

} // namespace
} // namespace Vexlin::Testing
