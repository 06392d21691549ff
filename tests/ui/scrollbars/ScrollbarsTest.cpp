/*
 * Checks three kinds of scrollbar by themselves, without a scroll view: one dragged along a track,
 * one with a pip for each item, and one that previews the node under the finger. Each test writes
 * a small scene with fixed places and sizes, so that the touch points can be worked out from it.
 * They set the bar from code and by touch, and compare its state with what its handlers were told.
 * Setting a bar from code and choosing by hand are told apart throughout.
 */
#include "engine/typography/TextItem.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scrollbars/NotchedScrollbar.h"
#include "ui/scrollbars/NotchedScrollbarPip.h"
#include "ui/scrollbars/PreviewScrollbar.h"
#include "ui/scrollbars/ReleaseScrollbar.h"

#include <QJSValue>

namespace Vexlin::Testing {
namespace {

using ScrollbarsTest = ToolkitTest;

TEST_F(ScrollbarsTest, TheReleaseBarPlacesItsHandleAndReportsOnlyOnRelease) {
    Show(
        R"(ReleaseScrollbar { objectName: "bar"; x: 100; y: 100; width: 40; height: 500; dragHandle: handle; dragMarker: marker
            Item { id: handle; objectName: "handle"; width: 40 }
            Item { id: marker; objectName: "marker"; width: 40 } })");
    const Ref<ReleaseScrollbar> bar = Named<ReleaseScrollbar>("bar");
    const Ref<RectTransform> handle = RectTransform::Of(Named("handle"));
    // A fifth of the track's 500 is 100, which leaves the handle 400 to travel: 200 either way
    // from the middle, with 1 at the top.
    bar->SetDragHandleSize(0.2F);
    bar->SetNormalizedPosition(0.5F);
    EXPECT_NEAR(handle->AnchoredPosition().y, 0, 0.01);
    bar->SetNormalizedPosition(1);
    EXPECT_NEAR(handle->AnchoredPosition().y, 200, 0.01);

    QList<float> reported;
    bar->OnValueChanged.Add(bar.Get(), [&](float position) { reported << position; });
    // The track runs from 100 to 600 on the screen. A handle 100 long cannot be centred on 590, so
    // it stops at the lower end, which is 0.
    hands.Press(At(120, 590));
    EXPECT_TRUE(Named("marker")->IsActive());
    EXPECT_NEAR(bar->NormalizedPosition(), 0, 0.01);
    // While the finger holds the bar, a place set from code is passed over.
    bar->SetNormalizedPosition(0.7F);
    EXPECT_NEAR(bar->NormalizedPosition(), 0, 0.01);
    hands.MoveTo(At(120, 100), 4);
    hands.Release();
    // One entry: neither the places set from code, the press nor the move was reported.
    EXPECT_EQ(reported, QList{1.0F});
    EXPECT_FALSE(Named("marker")->IsActive());

    // A handle as long as the track stays where it is.
    bar->SetDragHandleSize(1);
    // With a shorter handle this tap would give 0, as the press above did.
    hands.Tap(At(120, 590));
    EXPECT_EQ(reported.last(), 1.0F);
}

/// A coasting list places the handle every frame: what the bar's look binds to its hold and its place is
/// worked out again only when they change.
TEST_F(ScrollbarsTest, TheReleaseBarsBindingsHearOfItsHoldAndPlaceOnlyAsTheyChange) {
    Show(R"(ReleaseScrollbar { objectName: "bar"; x: 100; y: 100; width: 40; height: 500; dragHandle: handle
            id: bar
            property var reads: ({ held: 0, place: 0 })
            readonly property bool seenHeld: { bar.reads.held += 1; return bar.held }
            readonly property real seenPlace: { bar.reads.place += 1; return bar.normalizedPosition }
            Item { id: handle; width: 40 } })");
    const Ref<ReleaseScrollbar> bar = Named<ReleaseScrollbar>("bar");
    const auto reads = [&](const char* what) {
        return bar->property("reads").value<QJSValue>().property(what).toInt();
    };
    bar->SetDragHandleSize(0.2F);
    // The bindings have already run while the scene was built, so the checks compare with these
    // counts and not with 0.
    const int held = reads("held");
    const int placed = reads("place");

    for (int frame = 0; frame < 3; ++frame) {
        bar->SetNormalizedPosition(0.5F);
    }
    EXPECT_EQ(reads("held"), held);
    // Three frames set the same place, and only the first of them changes it.
    EXPECT_EQ(reads("place"), placed + 1);
    EXPECT_NEAR(bar->property("seenPlace").toFloat(), 0.5F, 0.001F);

    hands.Press(At(120, 590));
    EXPECT_TRUE(bar->property("seenHeld").toBool());
    hands.MoveTo(At(120, 100), 4);
    hands.Release();
    EXPECT_FALSE(bar->property("seenHeld").toBool());
    // Once for the press and once for the release; the moves in between do not touch the hold.
    EXPECT_EQ(reads("held"), held + 2);
}

TEST_F(ScrollbarsTest, ANotchedBarHasAPipForEachItem) {
    Show(R"(Row { objectName: "bar"; NotchedScrollbar { pipTemplate: Component { Item { width: 20; height: 20
            NotchedScrollbarPip { selectedRoot: dot } Item { id: dot } } } } })");
    const Ref<NotchedScrollbar> bar = Named<NotchedScrollbar>("bar");
    bar->Init(7, 2, {});
    EXPECT_EQ(bar->PipCount(), 7);
    bar->Init(3, 1, {});
    EXPECT_EQ(bar->PipCount(), 3);
    // The pips went from seven to three. PipCount follows at once, while the items are counted
    // after a frame.
    StepFrames();
    // The bar is a component of the Row itself and not a child of it, so the children are the pips
    // alone.
    EXPECT_EQ(Named("bar")->ChildCount(), 3);
    const auto pips = root->GetComponentsInChildren<NotchedScrollbarPip>();
    EXPECT_TRUE(pips[1]->IsSelected());
    EXPECT_FALSE(pips[0]->IsSelected());

    ExpectProblem("Invalid scrollbar index");
    // Three pips take indices 0 to 2. The bar reports 3 as a problem and keeps its selection.
    bar->SetIndex(3);
    EXPECT_TRUE(pips[1]->IsSelected());
}

TEST_F(ScrollbarsTest, APreviewBarHighlightsTheNodeUnderTheFinger) {
    Show(
        R"(PreviewScrollbar { objectName: "bar"; x: 100; y: 300; width: 1000; height: 80; dragIndicator: indicator; indexText: index
            previewText: name; previewWindows: [preview]
            nodeTemplate: Component { Item { PreviewScrollbarNode {} } }
            Item { id: indicator; width: 100; height: 80 }
            Item { id: preview; objectName: "preview"; Text { id: name; objectName: "name" } }
            Text { id: index; objectName: "index" } })");
    const Ref<PreviewScrollbar> bar = Named<PreviewScrollbar>("bar");
    bar->Init(
        4,
        {{"Bases", "B", "#3366ff"}, {"Inserts", "", ""}, {"Parallels", "P", ""}, {"Autographs", "A", "nope"}},
        0);
    QList<int> chosen;
    bar->ValueChanged.Add(bar.Get(), [&](int index) { chosen << index; });

    // The bar starts at 100 and each of its four nodes takes 250. A press at 900 is 800 along, and
    // 800 / 250 = 3.2 falls in node 3, which the text counts from one as 4/4.
    hands.Press(At(900, 340));
    EXPECT_EQ(bar->HighlightedIndex(), 3);
    EXPECT_TRUE(Named("preview")->IsActive());
    EXPECT_EQ(Named<TextItem>("index")->Text(), "4/4");
    EXPECT_EQ(Named<TextItem>("name")->Text(), "Autographs");
    // Left of the bar's start at 100, so the highlight stays on the first node.
    hands.MoveTo(At(20, 340), 3);
    EXPECT_EQ(bar->HighlightedIndex(), 0);
    hands.Release();
    // Released on node 0, which was selected from the start, so no change is reported.
    EXPECT_EQ(chosen, QList<int>());
    hands.Tap(At(400, 340));
    EXPECT_EQ(chosen, QList{1});
    EXPECT_FALSE(Named("preview")->IsActive());

    // The second argument keeps the change quiet: the selection moves to 2 and ValueChanged is not
    // raised.
    bar->SetValue(2, true);
    EXPECT_EQ(bar->SelectedIndex(), 2);
    EXPECT_EQ(chosen, QList{1});

    // One node standing on both ends.
    Show(R"(PreviewScrollbar { objectName: "bar"; width: 1000; height: 80; useEndValues: true
            nodeTemplate: Component { Item { PreviewScrollbarNode {} } } })");
    Named<PreviewScrollbar>("bar")->Init(1, {{"All", "", ""}}, 0);
    // A single node leaves no gap between nodes to measure the finger against, and a tap in the
    // middle must still come out as node 0.
    hands.Tap(At(500, 40));
    EXPECT_EQ(Named<PreviewScrollbar>("bar")->HighlightedIndex(), 0);
}

} // namespace
} // namespace Vexlin::Testing
