/*
 * Plays the owner of a RecycleScrollView and checks which rows live, where they stand and how
 * their cells are reused. The view asks for an index through CanAddCell, the fixture answers with
 * AddCell if the item exists, and the CellAdded listener gives the row its height. Tests call
 * ShowList, which connects the listeners, and then Start, since the first questions come once the
 * list is initialised. Index ranges run from the first living row to one past the last, so (0, 9)
 * means rows 0 to 8.
 */
#include "ui/scroll/RecycleScrollView.h"

#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

/// An owner of a list of `count` items whose rows are 100, 150 or 200 high by turns.
class RecycleScrollViewTest : public ToolkitTest {
protected:
    // Three rows together make 450, so item 3 starts at 450 and item 6 at 900.
    static float HeightOf(int item) { return 100 + float(item % 3) * 50; }

    // Clears the records for the new list but leaves `rowHeight` alone, so a test can set that
    // beforehand.
    void ShowList(int items, const QString& settings = {}) {
        count = items;
        asked.clear();
        added.clear();
        removed.clear();
        history.clear();
        Show(R"(RecycleScrollView { objectName: "list"; width: 1000; height: 1000; cellWindow: window; )" +
             settings +
             R"(
                cellTemplate: Component { RecycleScrollCell { anchors.left: parent.left; anchors.right: parent.right } }
                Item { Item { id: window } } })");
        list = Named<RecycleScrollView>("list");
        list->CanAddCell.Add(list.Get(), [this](int index) {
            asked << index;
            // The question is noted even when it gets no answer. Leaving an index outside the list
            // unanswered is how the owner says that the list has ended.
            if (index >= 0 && index < count) {
                list->AddCell(index);
            }
        });
        list->CellAdded.Add(list.Get(), [this](const Ref<RecycleScrollCell>& cell, int index) {
            // The template anchors only the sides of a row, so its height has to come from here.
            cell->Item()->setHeight(rowHeight ? rowHeight(index) : HeightOf(index));
            added << std::pair(cell.Get(), index);
            history << std::tuple('+', cell.Get(), index);
        });
        list->CellRemoved.Add(list.Get(), [this](const Ref<RecycleScrollCell>& cell, int index) {
            removed << std::pair(cell.Get(), index);
            history << std::tuple('-', cell.Get(), index);
        });
    }

    void Start() {
        list->Init(false, false, true);
        StepFrames();
    }

    // Grows as the content moves up, that is, as the user goes further down the list.
    float Offset() const { return list->Content()->AnchoredPosition().y; }

    /// Moves the content as a finger would, a little every frame.
    void ScrollTo(float offset, float step = 40) {
        const float start = Offset();
        // Going from 0 to 1000 by 40 takes 25 steps. With no distance to go there are none, so the
        // loop and its division are skipped and a single frame passes.
        const int steps = int(std::ceil(std::abs(offset - start) / step));
        for (int i = 1; i <= steps; ++i) {
            // Each place is worked out from the start, not from the step before, so rounding does
            // not add up.
            list->Content()->SetAnchoredPosition(Axis::Vertical,
                                                 start + (offset - start) * float(i) / float(steps));
            StepFrames();
        }
        StepFrames();
    }

    /// How far the top of each living row lies above the top of the viewport, with its height.
    QList<std::pair<float, float>> RowSpans() const {
        QList<std::pair<float, float>> spans;
        for (const Ref<RecycleScrollCell>& cell : list->GetVisibleCells()) {
            const Ref<RectTransform> rect = cell->GetRectTransform();
            // Local y grows upwards, so the top edge is at the rect's maximum.
            const Vector2 top = rect->LocalToScreen({0, rect->GetRect().Max().y});
            const Vector2 viewTop =
                list->GetRectTransform()->LocalToScreen({0, list->GetRectTransform()->GetRect().Max().y});
            // A row that starts 300 below the top of the viewport gives -300.
            spans << std::pair(top.y - viewTop.y, rect->Height());
        }
        return spans;
    }

    // Turns the view's range into a pair that EXPECT_EQ can compare, and gives nullopt while no
    // row lives.
    std::optional<std::pair<int, int>> Indices() const {
        const auto range = list->VisibleItemIndices();
        return range ? std::optional(std::pair(range->First, range->Last)) : std::nullopt;
    }

    Ref<RecycleScrollView> list;
    int count = 0;
    // Replaces HeightOf when set. It is read anew for each added row, so a change applies to the
    // rows that follow.
    std::function<float(int)> rowHeight;
    QList<int> asked;
    QList<std::pair<RecycleScrollCell*, int>> added;
    QList<std::pair<RecycleScrollCell*, int>> removed;
    // Additions and removals in one sequence, which the separate lists cannot give: '+' for a cell
    // taken into use, '-' for one released.
    QList<std::tuple<char, RecycleScrollCell*, int>> history;
};

TEST_F(RecycleScrollViewTest, ALongListKeepsOnlyTheRowsNearTheViewportAndReusesTheOldestCells) {
    ShowList(500);
    Start();
    // Rows are added until they reach 200 past the viewport, 1200 in all: eight rows make 1150,
    // which falls short, and the ninth brings them to 1350.
    ASSERT_EQ(Indices(), std::pair(0, 9));

    const auto expectRowsNearTheViewport = [this] {
        for (const auto& [top, height] : RowSpans()) {
            // The bottom of a row may lie at most 200 above the viewport, and its top at most 200
            // below the viewport's lower edge, which is at -1000. The extra 0.01 allows for
            // rounding.
            EXPECT_LE(top - height, 200.01F);
            EXPECT_GE(top, -1200.01F);
        }
    };
    for (float offset = 0; offset < 6000; offset += 1000) {
        ScrollTo(offset);
        expectRowsNearTheViewport();
    }
    EXPECT_LE(list->CellCount(), 12);

    // Every cell taken back from the pool is the one that has waited there longest.
    QList<RecycleScrollCell*> pool;
    // Replays the history with `pool` as a queue. A cell seen for the first time is new and says
    // nothing about reuse; one seen before must be the head of the queue.
    QSet<RecycleScrollCell*> made;
    int reused = 0;
    for (const auto& [kind, cell, item] : history) {
        if (kind == '-') {
            pool << cell;
        } else if (made.contains(cell)) {
            ASSERT_FALSE(pool.isEmpty());
            EXPECT_EQ(pool.takeFirst(), cell) << "item " << item;
            ++reused;
        }
        made.insert(cell);
    }
    // Keeps the replay from passing merely because no cell was ever reused.
    EXPECT_GT(reused, 25);

    ScrollTo(0);
    expectRowsNearTheViewport();
    EXPECT_EQ(list->TopIndex(), 0);
    ASSERT_FALSE(list->GetVisibleCells().isEmpty());
    EXPECT_NEAR(RowSpans().first().first, 0, 0.01);
    // The item that holds the rows must be back at 0 too, with no shift left over from the way
    // down and up.
    EXPECT_EQ(list->GetVisibleCells().first()->Item()->parentItem()->y(), 0);
}

TEST_F(RecycleScrollViewTest, ShortAndEmptyListsAskOnceAtTheirEnd) {
    ShowList(0);
    Start();
    // Comparing the whole list shows that index 0 was asked for once and that the missing answer
    // was not followed by another question.
    EXPECT_EQ(asked, QList{0});
    EXPECT_EQ(Indices(), std::nullopt);
    EXPECT_EQ(list->Content()->Height(), 0);

    ShowList(3);
    Start();
    // Pushes the first row partly out of view. The rows make only 450, and none may be released
    // for it.
    list->Content()->SetAnchoredPosition(Axis::Vertical, 60);
    StepFrames();
    EXPECT_EQ(Indices(), std::pair(0, 3));
    EXPECT_EQ(list->Content()->Height(), 450);
    EXPECT_TRUE(removed.isEmpty());
}

TEST_F(RecycleScrollViewTest, RowsWithoutHeightDoNotLoadTheWholeList) {
    // Rows of no height never fill the viewport, so a view that asked until it was full would go
    // through all 100000 items.
    rowHeight = [](int) { return 0.0F; };
    ShowList(100000);
    Start();
    StepFrames(3);
    EXPECT_LT(added.size(), 5);

    // Once the rows have their height, the list fills the viewport and stops.
    rowHeight = [](int) { return 100.0F; };
    // The rows already there were given 0 when they were added, so they must be resized by hand;
    // later ones get 100 from `rowHeight`.
    for (const Ref<RecycleScrollCell>& cell : list->GetVisibleCells()) {
        cell->Item()->setHeight(100);
    }
    StepFrames();
    // Twelve rows of 100 reach exactly 1200, the viewport and its margin of 200.
    EXPECT_EQ(Indices(), std::pair(0, 12));
}

TEST_F(RecycleScrollViewTest, RefreshReleasesEveryRowLastFirstAndRefillsWhereTheUserWas) {
    ShowList(500);
    Start();
    ScrollTo(3000);
    const auto before = Indices();
    ASSERT_TRUE(before);
    removed.clear();
    added.clear();

    list->Refresh();
    StepFrames();
    QList<int> released;
    for (const auto& [cell, item] : removed) {
        released << item;
    }
    QList<int> expected;
    // The range ends one past the last row, hence the -1: (5, 8) expects 7, 6, 5.
    for (int item = before->second - 1; item >= before->first; --item) {
        expected << item;
    }
    EXPECT_EQ(released, expected);
    EXPECT_EQ(Indices(), before);
    EXPECT_NEAR(Offset(), 3000, 0.01);
}

TEST_F(RecycleScrollViewTest, ClearEmptiesTheListAndOptionallyReturnsToTheTop) {
    ShowList(500);
    Start();
    ScrollTo(2000);
    list->Clear(false);
    // Read without stepping a frame, so Clear must have emptied the list by the time it returns.
    EXPECT_EQ(Indices(), std::nullopt);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->Content()->Height(), 0);
    list->Init(false, false, true);
    StepFrames(30);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Indices(), std::pair(0, 9));
}

TEST_F(RecycleScrollViewTest, JumpingToAnItemAsksForEachRowUpToItAndStopsAtTheLast) {
    ShowList(500);
    Start();
    list->ScrollContentToCell(40);
    StepFrames();
    ASSERT_TRUE(Indices());
    EXPECT_LE(Indices()->first, 40);
    // The living cells are numbered from the top one, so item 40 is found by taking TopIndex off.
    const int row = 40 - list->TopIndex();
    const Ref<RectTransform> rect = list->GetVisibleCells()[row]->GetRectTransform();
    EXPECT_NEAR(RowSpans()[row].first, 0, 0.01);
    static_cast<void>(rect);

    ShowList(10);
    Start();
    list->ScrollContentToCell(40);
    StepFrames();
    EXPECT_EQ(Indices()->second, 10);
    EXPECT_TRUE(std::ranges::all_of(added, [](const auto& entry) { return entry.second < 10; }));
}

TEST_F(RecycleScrollViewTest, AnAnswerThatNoLongerFitsIsRefused) {
    ShowList(500);
    Start();
    // Rows 0 to 8 stand, so 4 falls among them. Neither it nor -1 may change the range.
    ExpectProblem("Attempting to add a cell in the middle! index : 4");
    list->AddCell(4);
    list->AddCell(-1);
    EXPECT_EQ(Indices(), std::pair(0, 9));
}

TEST_F(RecycleScrollViewTest, WhileScrollingIsOffTheRowsStay) {
    ShowList(500);
    Start();
    list->ScrollEnabled = false;
    ScrollTo(2000);
    EXPECT_EQ(Indices(), std::pair(0, 9));
    list->ScrollEnabled = true;
    // One more step of 40 with scrolling on again is enough for the rows to catch up.
    ScrollTo(2040);
    EXPECT_GT(Indices()->second, 9);
}

TEST_F(RecycleScrollViewTest, AFirstRowThatGrowsAboveTheViewportKeepsTheRestInPlace) {
    ShowList(500, "adaptivePositionOnResize: true");
    Start();
    ScrollTo(1000);
    const QList<Ref<RecycleScrollCell>> cells = list->GetVisibleCells();
    ASSERT_GE(cells.size(), 3);
    const float secondTop = RowSpans()[1].first;
    cells.first()->Item()->setHeight(cells.first()->Item()->height() + 50);
    StepFrames();
    // Without a correction of the content's place, the second row would have moved down by the 50
    // that the first one grew.
    EXPECT_NEAR(RowSpans()[1].first, secondTop, 0.01);
}

TEST_F(RecycleScrollViewTest, APagedOwnerShowsTheLoadingRowWhileItFetches) {
    // ShowList is not used here: this owner answers on its own terms, the template sets the
    // height, and nothing is recorded.
    count = 0;
    Show(
        R"(RecycleScrollView { objectName: "list"; width: 1000; height: 1000; cellWindow: window; loadingCell: loading
            cellTemplate: Component { RecycleScrollCell { anchors.left: parent.left; anchors.right: parent.right; height: 100 } }
            Item { Item { id: window; RecycleScrollCell { id: loading; objectName: "loading"; anchors.left: parent.left; anchors.right: parent.right; height: 150 } } } })");
    list = Named<RecycleScrollView>("list");
    // Pages of 8 arrive a second after they are asked for, up to 20 items.
    int loaded = 0;
    bool fetching = false;
    list->CanAddCell.Add(list.Get(), [&](int index) {
        if (index < loaded) {
            list->AddCell(index);
        } else if (!fetching && index < 20) {
            fetching = true;
            list->ShowLoading();
        }
    });
    Start();
    EXPECT_EQ(Indices(), std::nullopt);
    EXPECT_TRUE(Named("loading")->IsActive());
    EXPECT_EQ(list->Content()->Height(), 150);

    const auto arrive = [&] {
        loaded = std::min(loaded + 8, 20);
        // Reset before AddCell, because the added row leads to further questions at once, and the
        // one for index 8 must be able to start the next fetch.
        fetching = false;
        list->HideLoading();
        // Only the first waiting row is added by hand; the view then asks for the others itself.
        list->AddCell(list->VisibleItemIndices() ? list->VisibleItemIndices()->Last : 0);
    };
    arrive();
    EXPECT_EQ(Indices(), std::pair(0, 8));
    EXPECT_TRUE(Named("loading")->IsActive());
    // Eight rows of 100 and the loading row of 150, which stands right below them at -800.
    EXPECT_EQ(list->Content()->Height(), 950);
    EXPECT_NEAR(RectTransform::Of(Named("loading"))->AnchoredPosition().y, -800, 0.01);

    arrive();
    // Sixteen items are loaded now, but twelve fill the 1200, so item 16 is not asked for and the
    // loading row stays hidden.
    EXPECT_EQ(Indices(), std::pair(0, 12));
    EXPECT_FALSE(Named("loading")->IsActive());
    EXPECT_EQ(list->Content()->Height(), 1200);
}

} // namespace
} // namespace Vexlin::Testing
