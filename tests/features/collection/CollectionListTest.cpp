/*
 * Checks that a CollectionListView and a ReleaseScrollbar follow each other until the bar is
 * removed. The fixture sets up a list of 90 beside the bar, joins the two through SetScrollbar and
 * steps frames before a test reads any position. Positions are normalised: 1 is the top and 0 the
 * end.
 */
#include "features/collection/presentation/CollectionInitializationData.h"
#include "features/collection/presentation/CollectionListView.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scrollbars/ReleaseScrollbar.h"

namespace Vexlin::Testing {
namespace {

using namespace Collection;

/// A category page's grid of empty cells beside the collection's scroll bar.
class CollectionListTest : public ToolkitTest {
protected:
    CollectionListTest() {
        Show(R"(
            Item {
                objectName: "Page"; x: 0; y: 200; width: 1000; height: 1200
                CollectionListView { scrollView: grid }
                AutoScrollView {
                    id: grid
                    anchors.fill: parent
                    layout: AutoScrollView.VerticalGrid
                    cellTemplate: CollectionCardCellTemplate {}
                    permanentReleaseScrollbar: true
                    Item {}
                }
            }
            ReleaseScrollbar {
                objectName: "Bar"; x: 1040; y: 200; width: 60; height: 1200; dragHandle: handle; dragMarker: marker
                Item { id: handle; width: 60 }
                Item { id: marker; width: 60 }
            })");
        list = Named("Page")->GetComponent<CollectionListView>();
        bar = Named<ReleaseScrollbar>("Bar");
        list->Init(90, NoScrollPosition);
        list->SetScrollbar(bar);
        StepFrames(2);
    }

    Ref<CollectionListView> list;
    Ref<ReleaseScrollbar> bar;
};

TEST_F(CollectionListTest, DraggingTheBarScrollsTheGridAndScrollingTheGridMovesTheBar) {
    ASSERT_NEAR(list->GetNormalizedPosition(), 1, 0.01) << "the grid opens at its top";
    EXPECT_NEAR(bar->NormalizedPosition(), 1, 0.01);

    // The bar spans y 200 to 1400, so the press lands 10 below its top and the drag stops 10 short
    // of its bottom.
    hands.Press(At(1070, 210));
    hands.MoveTo(At(1070, 1390), 6);
    hands.Release();
    StepFrames(2);
    EXPECT_NEAR(list->GetNormalizedPosition(), 0, 0.01) << "the bar let go at its end";

    // Index 40 of 90 lies well away from both ends, so a bar stuck at 0 or 1 could not pass for
    // one that follows.
    list->ScrollToIndex(40);
    StepFrames(2);
    const float shown = list->GetNormalizedPosition();
    EXPECT_GT(shown, 0.05);
    EXPECT_LT(shown, 0.95);
    EXPECT_NEAR(bar->NormalizedPosition(), shown, 0.01);

    // The grid then goes to its top, where a bar still joined would read 1 instead of the earlier
    // value in shown.
    list->RemoveScrollbar(bar);
    list->ScrollToTop();
    StepFrames(2);
    EXPECT_NEAR(bar->NormalizedPosition(), shown, 0.01) << "a removed bar no longer follows";
}

} // namespace
} // namespace Vexlin::Testing
