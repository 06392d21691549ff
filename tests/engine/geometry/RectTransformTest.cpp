/*
 * Checks where a rectangle placed by anchors, pivot, anchored position and size delta lands in its
 * parent, and how it behaves when the parent, the Qt item or the content changes. Each
 * RectTransformTest shows a small QML scene, takes a transform from it by name, changes it through
 * the transform or through the bare QQuickItem, and compares the outcome. PlaceOf counts from the
 * parent's top left corner with y downwards, while anchors, pivots and positions count y upwards,
 * so signs turn between input and expectation. The last test stands apart and checks a damped
 * motion without a scene.
 */
#include "engine/geometry/Canvas.h"
#include "engine/geometry/ScreenSpace.h"
#include "tests/support/engine/Pixels.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

class RectTransformTest : public ToolkitTest {
protected:
    /// Puts an item called "box" into a frame of 400 by 200.
    Ref<RectTransform> Box(const QString& properties) {
        // The frame stands away from the origin and "other" differs from it in place and size, so
        // a result measured against the wrong parent shows in the numbers. The properties are
        // pasted in as QML text.
        Show(
            "Item { objectName: 'frame'; x: 100; y: 50; width: 400; height: 200; Item { objectName: 'box'; " +
            properties + " } } Item { objectName: 'other'; width: 1000; height: 1000 }");
        return Named<RectTransform>("box");
    }
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndSizeDeltaThroughResizeAndReparenting) {
    // The first five values go in. The rectangles are the places expected in the frame at 400 by
    // 200, in the frame at 800 by 400 and in "other" at 1000 by 1000.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect inFrame, inLargerFrame, inOther;
    };
    // In the first case the pivot lies 10 right of and 20 above the frame's middle, at (210, 80)
    // from the top left; half of 100 by 40 taken off gives (160, 60). In the third the anchors
    // span 200 of the width, and 40 more makes 240. The pivot lies a quarter along that span, at
    // 150, and a quarter along the box, so the left edge is 150 - 60 = 90.
    const std::array cases{
        Case{{0.5, 0.5},
             {0.5, 0.5},
             {0.5, 0.5},
             {10, 20},
             {100, 40},
             {160, 60, 100, 40},
             {360, 160, 100, 40},
             {460, 460, 100, 40}},
        Case{{0, 1},
             {1, 1},
             {0.5, 1},
             {0, -30},
             {-20, 50},
             {10, 30, 380, 50},
             {10, 30, 780, 50},
             {10, 30, 980, 50}},
        Case{{0.25, 0},
             {0.75, 0.5},
             {0.25, 0},
             {0, 10},
             {40, 0},
             {90, 90, 240, 100},
             {190, 190, 440, 200},
             {240, 490, 540, 500}},
    };
    for (const Case& example : cases) {
        // No case expects a size of 7 by 9, so a size that is not applied would be noticed.
        const Ref<RectTransform> box = Box("width: 7; height: 9");
        box->SetAnchors(example.anchorMin, example.anchorMax);
        box->SetPivot(example.pivot);
        box->SetAnchoredPosition(example.position);
        box->SetSizeDelta(example.sizeDelta);
        EXPECT_EQ(PlaceOf("box"), example.inFrame);

        // Nothing is called on the box here: it has to follow its parent's new size by itself.
        Named("frame")->Item()->setSize({800, 400});
        EXPECT_EQ(PlaceOf("box"), example.inLargerFrame);

        // This way of changing the parent keeps the anchored position and lets the place change,
        // unlike SetParentKeepingPlace.
        box->Object()->SetParent(Named("other"));
        EXPECT_EQ(PlaceOf("box"), example.inOther);
        EXPECT_EQ(box->AnchoredPosition(), example.position);
    }
}

// QML may give an item that code places another origin, and so another pivot: the item stays where it
// stands, its place is read from its new pivot, and what code changes next moves it from there.
TEST_F(RectTransformTest, AnOriginThatQmlChangesUnderCodesPlacingKeepsTheItemWhereItStands) {
    const Ref<RectTransform> box = Box("width: 100; height: 40");
    box->SetAnchoredPosition({10, 20});
    ASSERT_EQ(PlaceOf("box"), Rect(160, 60, 100, 40));

    // Set on the bare Qt item, past the transform, which has to notice it.
    box->Item()->setTransformOrigin(QQuickItem::TopLeft);
    EXPECT_EQ(PlaceOf("box"), Rect(160, 60, 100, 40));
    EXPECT_EQ(box->Pivot(), Vector2(0, 1));
    // The top left corner at (160, 60) lies 40 left of and 40 above the frame's middle at (200,
    // 100).
    EXPECT_EQ(box->AnchoredPosition(), Vector2(-40, 40));
    // With the pivot on the left edge, the 20 more in width go to the right and x stays 160.
    box->SetSize({120, 40});
    EXPECT_EQ(PlaceOf("box"), Rect(160, 60, 120, 40));

    // A pivot that code sets still keeps the anchored position, and moves the item.
    box->SetPivot({1, 1});
    // The pivot point stays at x 160 but is now the right edge, so the left edge goes to 160 - 120
    // = 40. Both pivots lie on the top edge, so y stays 60.
    EXPECT_EQ(box->AnchoredPosition(), Vector2(-40, 40));
    EXPECT_EQ(PlaceOf("box"), Rect(40, 60, 120, 40));
}

TEST_F(RectTransformTest, ReadsQtAnchorsAndTakesThemOverOneAxisAtATime) {
    const Ref<RectTransform> box = Box(
        "anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 } height: 50");
    // Qt anchors on both sides read as a stretch from 0 to 1; the bottom anchor alone reads as 0
    // for both vertical anchors.
    EXPECT_EQ(box->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(box->AnchorMax(), Vector2(1, 0));
    EXPECT_EQ(box->OffsetMin(), Vector2(10, 10));
    // Each offset counts from its own anchor: the right edge lies 10 inside the right side, and
    // the top edge lies 10 + 50 above the bottom.
    EXPECT_EQ(box->OffsetMax(), Vector2(-10, 60));

    // Only the vertical axis passes to code. Across, the Qt margins of 10 still hold in the new
    // parent, giving 1000 - 20 = 980. Upwards, the box's middle lies 100 above the bottom, at 900
    // from the top, so its top edge is at 875.
    box->SetAnchoredPosition(Axis::Vertical, 100);
    box->Object()->SetParent(Named("other"));
    EXPECT_EQ(PlaceOf("box"), Rect(10, 875, 980, 50));

    // The place in the window is kept, so the frame's own (100, 50) is taken off, and the width
    // stays 980 in a frame of 400.
    box->SetParentKeepingPlace(Named("frame"));
    EXPECT_EQ(PlaceOf("box"), Rect(-90, 825, 980, 50));
}

TEST_F(RectTransformTest, ASizeThatCodeLeavesAloneFollowsItsContentAroundThePivot) {
    // The height comes from the implicit height alone, and the pivot is the middle of the bottom
    // edge.
    const Ref<RectTransform> box = Box("width: 100; implicitHeight: 40; transformOrigin: Item.Bottom");
    int resizes = 0;
    box->Resized.Add(box.Get(), [&] { ++resizes; });
    box->SetAnchoredPosition({0, 0});
    // Placing the box must not count as a resize.
    EXPECT_EQ(resizes, 0);

    box->Item()->setImplicitHeight(70);
    // The bottom edge stays on the frame's middle line at 100 while the height goes from 40 to 70,
    // so the top edge rises from 60 to 30.
    EXPECT_EQ(PlaceOf("box"), Rect(150, 30, 100, 70));
    EXPECT_EQ(box->SizeDelta(), Vector2(100, 70));
    EXPECT_EQ(resizes, 1);
}

TEST_F(RectTransformTest, AStretchedItemFillsItsParentFromWhereverItStoodAndFollowsIt) {
    // The three starts are a plain size, a place with another pivot, and Qt anchors with margins.
    for (const QString properties :
         {"width: 7; height: 9", "x: 30; y: 40; width: 50; height: 60; transformOrigin: Item.TopLeft",
          "anchors { left: parent.left; bottom: parent.bottom; margins: 10 } width: 30; height: 20"}) {
        const Ref<RectTransform> box = Box(properties);
        // Leftovers that Stretch has to clear, as the zero position and size delta below show.
        box->SetSizeDelta({15, -5});
        box->SetAnchoredPosition({3, 4});
        box->Stretch();
        EXPECT_EQ(PlaceOf("box"), Rect(0, 0, 400, 200)) << qPrintable(properties);
        EXPECT_EQ(box->AnchorMin(), Vector2(0, 0));
        EXPECT_EQ(box->AnchorMax(), Vector2(1, 1));
        EXPECT_EQ(box->AnchoredPosition(), Vector2());
        EXPECT_EQ(box->SizeDelta(), Vector2());

        Named("frame")->Item()->setSize({800, 400});
        EXPECT_EQ(PlaceOf("box"), Rect(0, 0, 800, 400)) << qPrintable(properties);
    }
}

TEST_F(RectTransformTest, AStretchedItemStopsFollowingItsContentEvenWhenTheContentWasTheParentsSize) {
    // The content is the frame's size when the item is stretched, and changes after.
    for (const QString properties : {"implicitWidth: 400; implicitHeight: 200",
                                     "anchors.horizontalCenter: parent.horizontalCenter; implicitWidth: 400; "
                                     "implicitHeight: 200",
                                     "property real wide: 400; width: wide; height: 200"}) {
        const Ref<RectTransform> box = Box(properties);
        // The box already has the size that Stretch asks for. Were that taken for no change, the
        // implicit size or the binding to "wide" would stay in charge and shrink the box below.
        box->Stretch();
        EXPECT_EQ(PlaceOf("box"), Rect(0, 0, 400, 200)) << qPrintable(properties);

        box->Item()->setImplicitWidth(100);
        box->Item()->setImplicitHeight(50);
        // The third scene alone binds its width to this property; on the other two it drives
        // nothing.
        box->Item()->setProperty("wide", 100);
        EXPECT_EQ(PlaceOf("box"), Rect(0, 0, 400, 200)) << qPrintable(properties);
        Named("frame")->Item()->setSize({800, 400});
        EXPECT_EQ(PlaceOf("box"), Rect(0, 0, 800, 400)) << qPrintable(properties);
    }
}

TEST_F(RectTransformTest, ATiltOrAStretchIsDrawnAsLastSetWhetherItChangedOrNot) {
    Show("Rectangle { objectName: 'box'; x: 100; y: 50; width: 100; height: 40; color: 'red' }");
    const Ref<RectTransform> box = Named<RectTransform>("box");
    // Turned 60 degrees about y, the box is drawn half as wide about its middle.
    struct Step {
        Vector3 tilt;
        Vector2 scale;
        // The points lie level with the box's middle at x 150. At its plain width the box reaches
        // from 100 to 200, so it covers 110 but not 60.
        const char *at60, *at110, *at150;
    };
    // At double width the box spans 50 to 250, with the tilt 100 to 200, and at plain width with
    // the tilt 125 to 175. Turned by 90 degrees it is as wide as its height of 40, from 130 to
    // 170. Repeated steps set equal values again, which must not lose what is drawn.
    const std::array steps{
        Step{{0, 60, 0}, {1, 1}, "black", "black", "red"},
        Step{{0, 60, 0}, {1, 1}, "black", "black", "red"},
        Step{{0, 60, 0}, {2, 1}, "black", "red", "red"},
        Step{{0, 60, 0}, {2, 1}, "black", "red", "red"},
        Step{{}, {2, 1}, "red", "red", "red"},
        // Only the turn changes: the stretch goes with it, along the box's own length.
        Step{{0, 0, 90}, {2, 1}, "black", "black", "red"},
        Step{{}, {1, 1}, "black", "red", "red"},
        Step{{}, {1, 1}, "black", "red", "red"},
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        // Both setters run in every step, so neither may undo what the other has set.
        box->SetLocalEulerAngles(step.tilt);
        box->SetLocalScale(step.scale);
        StepFrames();
        const QImage drawn = Grab();
        EXPECT_THAT(ColorAt(drawn, At(60, 70)), LooksLike(step.at60)) << "step " << index;
        EXPECT_THAT(ColorAt(drawn, At(110, 70)), LooksLike(step.at110)) << "step " << index;
        EXPECT_THAT(ColorAt(drawn, At(150, 70)), LooksLike(step.at150)) << "step " << index;
    }
}

TEST_F(RectTransformTest, ConvertsBetweenSpacesWhateverTheWindowSize) {
    const Ref<RectTransform> box = Box("width: 100; height: 40");
    Engine::Window()->SetSize({225, 500});
    // At takes distances from the top left corner and gives a screen position, whose y counts
    // upwards.
    box->SetPosition(At(300, 100));
    // The frame's middle is at (300, 150) from the top left, so the box stands 50 above it.
    EXPECT_EQ(box->LocalPosition(), Vector2(0, 50));
    // A screen rectangle starts at its lower left corner: 300 - 50 across and 100 + 20 down.
    EXPECT_EQ(box->ScreenRect(), Rect(At(250, 120), {100, 40}));
    // In a window 225 wide, one window unit is 5 on the screen: 60 becomes 300 and 20 becomes 100.
    EXPECT_EQ(ScreenSpace::FromWindow({60, 20}), At(300, 100));

    box->SetLocalScale({2, 1});
    box->SetRotation(90);
    // The 50 along the box's own length is doubled by the scale, and the turn points it upwards,
    // from 100 to 0. The tolerance allows for rounding in the turn.
    EXPECT_LT(Vector2::Distance(box->LocalToScreen({50, 0}), At(300, 0)), 0.01);
    // The box now covers 280 to 320 across and 0 to 200 down, so 315 is inside and 325 outside.
    EXPECT_TRUE(box->ContainsScreenPoint(At(315, 190)));
    EXPECT_FALSE(box->ContainsScreenPoint(At(325, 100)));
}

TEST_F(RectTransformTest, AnOffscreenCanvasIsAScreenOfItsOwnWhileItIsOne) {
    Show("Item { x: 100; y: 50; width: 400; height: 200; Canvas { objectName: 'sheet'; x: 30; y: 20; "
         "width: 200; height: 100; Item { objectName: 'box'; x: 10; y: 5; width: 20; height: 10 } } }");
    const Ref<Canvas> sheet = Named<Canvas>("sheet");
    const Ref<RectTransform> box = Named<RectTransform>("box");
    // From the window's corner: 100 + 30 + 10 across, and 50 + 20 + 5 + 10 down to the lower edge.
    const Rect onStage(At(140, 85), {20, 10});
    // On the sheet's own screen, 100 high, the lower edge lies 15 from the top and so 85 from the
    // bottom. At does not apply here, as it counts from the top of the window's screen.
    const Rect onSheet({10, 85}, {20, 10});
    EXPECT_EQ(box->ScreenRect(), onStage);

    sheet->SetOffscreen(true);
    EXPECT_EQ(box->ScreenRect(), onSheet);
    EXPECT_EQ(ScreenSpace::RootOf(box->Item()), sheet.Get());
    sheet->SetOffscreen(false);
    EXPECT_EQ(box->ScreenRect(), onStage);

    // A canvas made off-screen and then destroyed leaves no trace in the walks of later items.
    for (int round = 0; round < 3; ++round) {
        Show("Canvas { objectName: 'sheet'; offscreen: true; width: 200; height: 100; "
             "Item { objectName: 'box'; x: 10; y: 5; width: 20; height: 10 } }");
        EXPECT_EQ(Named<RectTransform>("box")->ScreenRect(), onSheet);
        Destroy(root);
        StepFrames();
        // A plain item now bears the same name, so the box must be measured on the window's screen
        // again.
        Show("Item { objectName: 'sheet'; width: 200; height: 100; "
             "Item { objectName: 'box'; x: 10; y: 5; width: 20; height: 10 } }");
        EXPECT_EQ(Named<RectTransform>("box")->ScreenRect(), Rect(At(10, 15), {20, 10}));
        Destroy(root);
        StepFrames();
    }
}

/// The second item's own scale, rotation and transforms (of "right" and "deep") are left out of where its
/// position alone places its pivot.
TEST_F(RectTransformTest, TwoPositionsAtOnceAreTheTwoPositionsAndThePlaceOfTheSecondsPosition) {
    Show("Item { objectName: 'outer'; x: 13.5; y: 7.25; width: 400; height: 300; scale: 0.8; rotation: 7; "
         "  Item { objectName: 'left'; x: 20; y: 30; width: 100; height: 50; "
         "    Item { objectName: 'deep'; x: 3.3; y: 4.1; width: 10; height: 10; rotation: -31 } } "
         "  Item { objectName: 'right'; x: 200; y: 10; width: 80; height: 60; scale: 1.7; "
         "    transform: Translate { x: 2.5; y: -1.5 } } } "
         "Canvas { objectName: 'sheet'; offscreen: true; width: 200; height: 100; "
         "  Item { objectName: 'onSheet'; x: 10; y: 5; width: 20; height: 10 } }");
    // The pairs cover separate branches, an item with one that holds it in both orders, an item
    // with itself, and items on two different screens.
    const std::array<std::pair<const char*, const char*>, 6> pairs{{{"deep", "right"},
                                                                    {"right", "deep"},
                                                                    {"deep", "outer"},
                                                                    {"outer", "deep"},
                                                                    {"left", "left"},
                                                                    {"deep", "onSheet"}}};
    for (const auto& [first, second] : pairs) {
        const Ref<RectTransform> one = Named<RectTransform>(first);
        const Ref<RectTransform> other = Named<RectTransform>(second);
        // Set before any point is read, since a new pivot moves the item. Where both names are
        // "left", it changes the second item too.
        one->SetPivot({0.3F, 0.9F});
        const QQuickItem* const item = other->Item();
        const ScreenSpace::PlacedPoints points =
            ScreenSpace::FromItemsPlaced(one->Item(), one->PivotInItem(), item, other->PivotInItem());
        EXPECT_EQ(points.first, one->Position()) << first << " with " << second;
        EXPECT_EQ(points.second, other->Position()) << second << " with " << first;
        // Mapping the pivot through the parent brings in the scale and turn of "outer" but none of
        // the second item's own.
        const Vector2 placed =
            ScreenSpace::FromItem(item->parentItem(), item->position() + other->PivotInItem());
        EXPECT_NEAR(points.secondPlaced.x, placed.x, 1e-3F) << second << " with " << first;
        EXPECT_NEAR(points.secondPlaced.y, placed.y, 1e-3F) << second << " with " << first;
    }
}

TEST(MathsTest, SmoothDampArrivesWithoutOvershooting) {
    float value = 100;
    // At this speed a frame covers about 33, so the 90 left to go would be passed within three
    // frames if nothing held the value back.
    float velocity = -2000;
    // Sixty frames make one second, five times the 0.2 given for smoothing.
    for (int frame = 0; frame < 60; ++frame) {
        value = Maths::SmoothDamp(value, 10, velocity, 0.2F, 1.0F / 60);
        ASSERT_GE(value, 10);
    }
    EXPECT_NEAR(value, 10, 0.1);
}

} // namespace
} // namespace Vexlin::Testing
