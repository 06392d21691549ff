#include "ui/scroll/AutoScrollView.h"

#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

class AutoScrollViewTest : public ToolkitTest {
protected:
    /// A view 1000 by 1000 of cells 300 wide and 200 high, unless `cell` says otherwise.
    void ShowView(const QString& settings, int items,
                  const QString& cell = "AutoScrollCell { width: 300; height: 200 }") {
        Show(R"(AutoScrollView { objectName: "view"; width: 1000; height: 1000; )" + settings +
             "\ncellTemplate: Component { " + cell + " }\nItem {} }");
        view = Named<AutoScrollView>("view");
        view->CellAdded.Add(view.Get(), [this](const Ref<AutoScrollCell>&, int index) {
            events << "added " + QString::number(index);
        });
        view->CellRemoved.Add(view.Get(), [this](const Ref<AutoScrollCell>&, int index) {
            events << "removed " + QString::number(index);
        });
        view->CellActivated.Add(view.Get(), [this](const Ref<AutoScrollCell>&, int index) {
            events << "activated " + QString::number(index);
        });
        view->CellDeactivated.Add(view.Get(), [this](const Ref<AutoScrollCell>&, int index) {
            events << "deactivated " + QString::number(index);
        });
        view->Init(items);
        StepFrames();
    }

    /// A grid of a hundred cells that draw red, `height` high and a row of buffer beyond each end. Without a
    /// clip only the culling keeps the buffer's rows below the viewport off the screen.
    void ShowRedCellsUnclipped(int height) {
        Show(QString(R"(AutoScrollView { objectName: "view"; width: 1000; height: %1; clip: false; buffer: 200
                cellTemplate: Component { AutoScrollCell { width: 300; height: 200
                    Rectangle { anchors { fill: parent; margins: 10 } color: "red" } } }
                Item {} })")
                 .arg(height));
        view = Named<AutoScrollView>("view");
        view->Init(100);
        StepFrames();
    }

    int ActiveCells() const {
        return int(std::ranges::count_if(view->Cells(),
                                         [](const Ref<AutoScrollCell>& cell) { return cell->IsActive(); }));
    }

    Ref<AutoScrollView> view;
    QStringList events;
};

TEST_F(AutoScrollViewTest, ThePoolHoldsTheVisibleRowsAndAMargin) {
    struct Case {
        QString settings;
        int columns;
        int cells;
    };
    const QList<Case> cases{
        {"layout: AutoScrollView.VerticalList", 1, 6},
        {"layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(20, 0)", 3, 18},
        {"layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(800, 0)", 1, 6},
        {"layout: AutoScrollView.HorizontalGrid", 5, 25},
    };
    for (const Case& test : cases) {
        ShowView(test.settings, 100000);
        EXPECT_EQ(view->PersistentColumnCount(), test.columns) << test.settings.toStdString();
        EXPECT_EQ(view->Cells().size(), test.cells) << test.settings.toStdString();
    }
}

TEST_F(AutoScrollViewTest, AShortLastRowLeavesItsOtherCellsEmpty) {
    ShowView("layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(20, 10)", 10);
    EXPECT_EQ(view->Content()->Height(), 4 * 210 - 10);
    EXPECT_EQ(ActiveCells(), 10);
    EXPECT_EQ(events.filter("added").size(), 10);
}

TEST_F(AutoScrollViewTest, ScrollingHandsCellsOverFromOneItemToAnother) {
    ShowView("layout: AutoScrollView.VerticalList", 500);
    events.clear();
    view->ScrollToIndex(2);
    EXPECT_EQ(view->VisibleItemIndices()->First, 2);
    EXPECT_EQ(view->VisibleItemIndices()->Last, 7);
    EXPECT_EQ(events, (QStringList{"deactivated 0", "removed 0", "activated 6", "added 6", "deactivated 1",
                                   "removed 1", "activated 7", "added 7"}));

    // Placing a cell again on its own item says nothing.
    events.clear();
    view->ScrollToIndex(2);
    EXPECT_TRUE(events.isEmpty());
}

// Moving on by rows moves only the cells that change rows; every cell must still sit where its item's row and
// column put it, whichever way the grid went and however far.
TEST_F(AutoScrollViewTest, EveryCellSitsAtItsItemsPlaceWhereverTheGridMoves) {
    struct Case {
        QString settings;
        bool vertical;
    };
    const QList<Case> cases{
        {"layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(20, 10)", true},
        {"layout: AutoScrollView.HorizontalGrid; spacing: Qt.vector2d(15, 25)", false},
    };
    for (const Case& test : cases) {
        ShowView(test.settings, 1000);
        const int columns = view->PersistentColumnCount();
        const QPointF pitch = test.vertical ? QPointF(320, 210) : QPointF(315, 225);
        for (const int index : {0, columns, 2 * columns, 7 * columns, 6 * columns, 40 * columns, 0}) {
            view->ScrollToIndex(index);
            const QString where = test.settings + " at " + QString::number(index);
            QPointF origin;
            for (const Ref<AutoScrollCell>& cell : view->Cells()) {
                if (cell->Index() == 0 || cell->Index() == index) {
                    const int row = cell->Index() / columns;
                    origin = cell->Item()->position() -
                             (test.vertical ? QPointF(0, row * pitch.y()) : QPointF(row * pitch.x(), 0));
                }
            }
            for (const Ref<AutoScrollCell>& cell : view->Cells()) {
                if (!cell->IsActive()) {
                    continue;
                }
                const int row = cell->Index() / columns;
                const int column = cell->Index() % columns;
                const QPointF expected =
                    origin + (test.vertical ? QPointF(column * pitch.x(), row * pitch.y())
                                            : QPointF(row * pitch.x(), column * pitch.y()));
                EXPECT_EQ(cell->Item()->position(), expected)
                    << where.toStdString() << ", item " << cell->Index();
            }
        }
    }
}

// A cell that keeps its item as the grid moves on or lays out again is placed again all the same, whatever
// else moved it: its rect says where it stands, not the item it had.
TEST_F(AutoScrollViewTest, ACellThatKeepsItsItemIsPlacedAgainWhateverMovedIt) {
    ShowView("layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(20, 10)", 1000);
    const int columns = view->PersistentColumnCount();
    const auto expectPlaced = [&](QPointF pitch, const char* where) {
        for (const Ref<AutoScrollCell>& cell : view->Cells()) {
            if (!cell->IsActive()) {
                continue;
            }
            const double across = cell->Index() % columns - (columns - 1) / 2.0;
            const double pivot = RectTransform::Of(cell)->Pivot().x;
            const QPointF place(view->Content()->Width() / 2 - cell->Item()->width() * pivot +
                                    across * pitch.x(),
                                cell->Index() / columns * pitch.y());
            EXPECT_EQ(cell->Item()->position(), place) << where << ", item " << cell->Index();
        }
    };
    expectPlaced({320, 210}, "at the top");

    const auto moved = std::ranges::find_if(
        view->Cells(), [&](const Ref<AutoScrollCell>& cell) { return cell->Index() == 2 * columns + 1; });
    ASSERT_NE(moved, view->Cells().end());
    (*moved)->Item()->setPosition((*moved)->Item()->position() + QPointF(7, 9));
    view->ScrollToIndex(columns);
    expectPlaced({320, 210}, "a row on, after something else moved a cell");

    // QML gives a cell that keeps its row another origin, and so another pivot.
    const auto turned = std::ranges::find_if(
        view->Cells(), [&](const Ref<AutoScrollCell>& cell) { return cell->Index() == 3 * columns + 1; });
    ASSERT_NE(turned, view->Cells().end());
    (*turned)->Item()->setTransformOrigin(QQuickItem::TopLeft);
    view->ScrollToIndex(2 * columns);
    expectPlaced({320, 210}, "a row on, after QML gave a cell another origin");

    view->setProperty("spacing", QVariant::fromValue(Vector2(40, 30)));
    view->Init(1000);
    expectPlaced({340, 230}, "laid out with new spacing");
}

// A new cell is the grid's to place even where Qt's own placing already put it: the binding that placed it
// gives way, as it does for every other cell.
TEST_F(AutoScrollViewTest, ANewCellThatAlreadyStandsInPlaceIsTakenOver) {
    // One row as wide as the content: Qt's own placing puts it where the grid would.
    ShowView("layout: AutoScrollView.VerticalList", 1,
             "AutoScrollCell { property real shift: 0; x: shift; width: 1000; height: 200 }");
    const Ref<AutoScrollCell> first = view->Cells().first();
    ASSERT_EQ(first->Index(), 0);
    const QPointF place = first->Item()->position();
    first->Item()->setProperty("shift", 10);
    EXPECT_EQ(first->Item()->position(), place);
}

TEST_F(AutoScrollViewTest, PositionsAreClampedAndShortContentDoesNotMove) {
    ShowView("layout: AutoScrollView.VerticalList", 500);
    view->ScrollToPosition(-0.5F);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
    view->ScrollToPosition(1.7F);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);

    ShowView("layout: AutoScrollView.VerticalList", 3);
    float reported = -1;
    view->ScrolledEvent.Add(view.Get(), [&](float position) { reported = position; });
    view->ScrollToIndex(2);
    EXPECT_EQ(view->Content()->AnchoredPosition().y, 0);
    EXPECT_EQ(reported, 1);
}

TEST_F(AutoScrollViewTest, ClearEmptiesEveryCell) {
    ShowView("layout: AutoScrollView.VerticalList", 500);
    events.clear();
    view->Clear();
    EXPECT_EQ(events.filter("removed").size(), 6);
    EXPECT_EQ(ActiveCells(), 0);
}

TEST_F(AutoScrollViewTest, AHundredThousandCardsScrollWithTheSameCells) {
    ShowView("layout: AutoScrollView.VerticalGrid; spacing: Qt.vector2d(20, 20)", 100000);
    const qsizetype cells = view->Cells().size();
    hands.Fling(At(500, 900), At(500, 100), 4);
    StepTime(2s);
    view->ScrollToPosition(0);
    StepFrames();
    EXPECT_EQ(view->Cells().size(), cells);
    EXPECT_GE(view->VisibleItemIndices()->Last, 99999);

    view->SmoothScrollToIndex(99999);
    StepTime(1s);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001);
}

TEST_F(AutoScrollViewTest, ASmoothScrollRunsOverTheDriversAndEndsAtTheListsEnd) {
    ShowView("layout: AutoScrollView.HorizontalList", 50);
    view->SetupEnhanceables();
    ExpectProblem("Enhanceables already assigned. Aborting.");
    view->SetupEnhanceables();
    bool completed = false;
    view->SmoothScrollToIndex(49, {Lifetime::Forever(), [&] { completed = true; }});
    StepTime(0.2s);
    EXPECT_FALSE(completed);
    StepTime(1s);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 1, 0.001);
}

TEST_F(AutoScrollViewTest, CellsInTheBufferAreDrawnOnlyOnceTheyComeIntoView) {
    ShowRedCellsUnclipped(1000);
    QImage picture = Grab();
    EXPECT_EQ(ColorAt(picture, At(500, 500)), Qt::red);
    EXPECT_EQ(ColorAt(picture, At(500, 1100)), Qt::black);

    // One row up: row 5, held back below the viewport, now shows in its last row, and row 6 is held back.
    view->ScrollToIndex(3);
    StepFrames();
    picture = Grab();
    EXPECT_EQ(ColorAt(picture, At(500, 500)), Qt::red);
    EXPECT_EQ(ColorAt(picture, At(500, 900)), Qt::red);
    EXPECT_EQ(ColorAt(picture, At(500, 1100)), Qt::black);

    // A taller viewport shows row 6 as well.
    view->Item()->setHeight(1200);
    StepFrames();
    EXPECT_EQ(ColorAt(Grab(), At(500, 1100)), Qt::red);
}

TEST_F(AutoScrollViewTest, TheCellsThatATallerViewportTakesAreHeldBackAsTheFirstOnesAre) {
    ShowRedCellsUnclipped(400);
    const qsizetype first = view->Cells().size();
    // Rows 0 to 5 have cells once the viewport is 600 high: 3 shown, and 3 more below, held back.
    view->Item()->setHeight(600);
    StepFrames();
    ASSERT_GT(view->Cells().size(), first);
    const auto shownRows = [this] {
        const QImage picture = Grab();
        QList<bool> rows;
        for (int row = 0; row < 6; ++row) {
            rows << (ColorAt(picture, At(500, float(row * 200 + 100))) == Qt::red);
        }
        return rows;
    };
    EXPECT_EQ(shownRows(), (QList{true, true, true, false, false, false}));
    // A row down, the cells of every row come into view and go out of it as before.
    view->ScrollToIndex(3);
    StepFrames();
    EXPECT_EQ(shownRows(), (QList{true, true, true, false, false, false}));
}

} // namespace
} // namespace Vexlin::Testing
