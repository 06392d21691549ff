/*
 * Checks the helpers around a scroll list: arrows that tell where more content lies, a guide that
 * scrolls to a target, a button that tells a tap from a drag, and a rect that shifts when it
 * outgrows its viewport. ShowList puts the first three on one list, while the last test builds its
 * own scene. Positions are set directly on the content, except where the finger's path is itself
 * under test.
 */
#include "engine/controls/ScrollRect.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/scrolltools/ScrollRectButtonNoDrag.h"
#include "ui/scrolltools/ScrollRectExtension.h"

namespace Vexlin::Testing {
namespace {

/// A list 1000 high with 3000 of content, arrows on both ends, and a target 1500 down.
class ScrollRectToolsTest : public ToolkitTest {
protected:
    void ShowList(float contentHeight = 3000) {
        Show(QString(R"(
            ScrollRect { id: list; objectName: "list"; width: 1000; height: 1000
                Item { height: %1; Item { id: target; objectName: "target"; y: 1500; width: 200; height: 100 } }
                ScrollRectButtonNoDrag {} }
            Item { ScrollIndicator { scrollView: list; up: [upArrow]; down: [downArrow] } }
            Item { id: upArrow; objectName: "up" }
            Item { id: downArrow; objectName: "down" }
            Item { objectName: "guide"; ScrollRectExtension { scrollRect: list; targetElement: target; transitionTime: 0.5 } })")
                 .arg(contentHeight));
        list = Named<ScrollRect>("list");
    }

    float Offset() const { return list->Content()->AnchoredPosition().y; }
    bool Shows(const QString& name) const { return Named(name)->IsActive(); }

    Ref<ScrollRect> list;
};

TEST_F(ScrollRectToolsTest, ArrowsShowWhereMoreContentLies) {
    ShowList();
    EXPECT_FALSE(Shows("up"));
    EXPECT_TRUE(Shows("down"));
    // Three units are enough to bring up the upper arrow. The position is set directly, so a frame
    // has to pass before the arrows are read.
    list->Content()->SetAnchoredPosition({0, 3});
    StepFrames();
    EXPECT_TRUE(Shows("up"));
    EXPECT_TRUE(Shows("down"));

    // 600 of content fits into the viewport of 1000, so there is nothing more in either direction.
    ShowList(600);
    EXPECT_FALSE(Shows("up"));
    EXPECT_FALSE(Shows("down"));
}

TEST_F(ScrollRectToolsTest, AGuideBringsItsTargetIntoViewOverTimeOrAtOnce) {
    ShowList();
    const Ref<ScrollRectExtension> guide = Named<ScrollRectExtension>("guide");
    // Moves the list away from 0 first, since a list already at its origin would pass the next
    // check either way. The scroll then ends at 0.5 * 1500 = 750.
    list->Content()->SetAnchoredPosition({0, 700});
    guide->ScrollToPosition(0.5F);
    StepFrames();
    // A scroll starts from the content's origin.
    EXPECT_NEAR(Offset(), 0, 0.01);
    StepTime(0.2s);
    EXPECT_LT(Offset(), 750);
    StepTime(0.2s);
    EXPECT_NEAR(Offset(), 750, 0.01);

    // The jump lands within the call, so no frame is stepped before the check.
    guide->JumpToPosition();
    EXPECT_NEAR(Offset(), 1500, 0.01);
    // Within 10 units it stays.
    list->Content()->SetAnchoredPosition({0, 1495});
    guide->JumpToPosition();
    EXPECT_NEAR(Offset(), 1495, 0.01);
}

TEST_F(ScrollRectToolsTest, ATapClicksAndADragOnlyScrolls) {
    ShowList();
    int clicks = 0;
    Named<ScrollRectButtonNoDrag>("list")->onClick.Add(list.Get(), [&] { ++clicks; });
    // Both ends of the drag lie inside the list, so only the movement tells it from a tap. The
    // offset check proves that the drag reached the list and was not simply lost.
    hands.Drag(At(500, 800), At(500, 300));
    EXPECT_GT(Offset(), 400);
    EXPECT_EQ(clicks, 0);
    hands.Tap(At(500, 500));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectToolsTest, ATallRectShiftsByWhatItExceedsTheViewportFromWhereItFirstStood) {
    Show(R"(ScrollRect { width: 1000; height: 1000
        Item { width: 1000; height: 2000
            Item { objectName: "tall"; width: 1000; height: 900; ScrollRectOffSet {} } } })");
    const Ref<RectTransform> tall = RectTransform::Of(Named("tall"));
    tall->SetAnchoredPosition(Axis::Vertical, 10);
    const float start = tall->AnchoredPosition().y;
    // The shift is the height less the viewport: 1020 - 1000 = 20, then 1040 - 1000 = 40. Adding
    // the second shift to the first would give 60.
    tall->SetSize(Axis::Vertical, 1020);
    StepFrames(1);
    EXPECT_FLOAT_EQ(tall->AnchoredPosition().y, start + 20);
    tall->SetSize(Axis::Vertical, 1040);
    StepFrames(1);
    EXPECT_FLOAT_EQ(tall->AnchoredPosition().y, start + 40)
        << "shifted from where it first stood, not piled up";
}

} // namespace
} // namespace Vexlin::Testing
