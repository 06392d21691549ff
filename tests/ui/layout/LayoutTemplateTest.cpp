/*
 * Shows a template of three stacked windows and checks how they resize, hide and carry panels that
 * live on other canvases. SetPanelDisplayMode and SetPanelVisible change a window's minimum height
 * over time, and the column then gives the middle window whatever the others leave. Panels copy
 * the screen rectangle of the window they follow, so tests step time for the animation and frames
 * for the panels to catch up. Heights are compared with the template's own sizes: 500, 200 or 0
 * for the top, 300 for the bottom and none for the middle.
 */
#include "ui/layout/LayoutTemplate.h"

#include "engine/geometry/CanvasGroup.h"
#include "engine/geometry/LayoutElement.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/layout/panels/LayoutTemplatePanel.h"
#include "ui/layout/panels/LayoutWindow.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

/// A template of three windows in a column, as the layout scene has them.
constexpr auto Template = R"(
    LayoutTemplate {
        templateWindows: [top, middle, bottom]
        windowLayouts: [topLayout, null, bottomLayout]
        displayModeSizes: [DisplayModeSize { size: [500, 200, 0] }, DisplayModeSize {}, DisplayModeSize { size: [300] }]
        canvasGroups: [null, null, bottomGroup]
    }
    VerticalLayoutGroup { anchors.fill: parent
        Item { id: top; objectName: "top"; LayoutWindow {} LayoutElement { id: topLayout; minHeight: 500 } }
        Item { id: middle; objectName: "middle"; LayoutWindow {} LayoutElement { flexibleHeight: 1 } }
        Item { id: bottom; objectName: "bottom"; LayoutWindow {} LayoutElement { id: bottomLayout; minHeight: 300 }
            CanvasGroup { id: bottomGroup } } }
)";

// Counts how often a resize is reported. It is a LifetimeOwner because it is registered together
// with its member function.
struct Listener : LifetimeOwner {
    void OnResized(const Ref<RectTransform>& /*window*/) { ++calls; }

    int calls = 0;
};

struct Panels : ToolkitTest {
    Panels() {
        Show(Template);
        // The windows need a layout pass before their heights and rectangles can be compared.
        StepFrames();
    }

    Ref<LayoutTemplate> Layout() const { return LayoutTemplate::Instance(); }
    float ScreenHeight() const { return RectTransform::Of(root)->Height(); }
    Ref<LayoutElement> ElementOf(const QString& name) const { return Named<LayoutElement>(name); }
};

TEST_F(Panels, AHeightEasesOverAFifthOfASecondAndTheNewestRequestWins) {
    Layout()->SetPanelDisplayMode(PanelType::Top, DisplayMode::Small);
    // The call only starts the change, so the old height still stands until time passes.
    EXPECT_EQ(ElementOf("top")->MinHeight(), 500);
    StepTime(0.1s);
    // Half of the fifth of a second has gone by, so the height lies strictly between 500 and 200.
    // The exact value depends on the easing and is left open.
    const float halfway = ElementOf("top")->MinHeight();
    EXPECT_GT(halfway, 200);
    EXPECT_LT(halfway, 500);

    // Starts from where the first one got to.
    Layout()->SetPanelDisplayMode(PanelType::Top, DisplayMode::Full);
    StepFrames();
    // The first request was heading down to 200. Already being above the halfway height shows that
    // it no longer pulls on the window.
    EXPECT_GT(ElementOf("top")->MinHeight(), halfway);
    StepTime(0.3s);
    EXPECT_EQ(ElementOf("top")->MinHeight(), 500);
}

TEST_F(Panels, HidingAPanelFadesItOutAndShowingBringsItBack) {
    Layout()->SetPanelVisible(PanelType::Bottom, false, DisplayMode::Full);
    StepTime(0.3s);
    // The bottom's size list holds just 300, so the 0 comes from hiding, not from a display mode.
    // The middle window takes over the freed space, and only the top's 500 is missing from its
    // height.
    EXPECT_EQ(ElementOf("bottom")->MinHeight(), 0);
    EXPECT_EQ(Named<CanvasGroup>("bottom")->Alpha(), 0);
    EXPECT_EQ(PlaceOf("middle").height, ScreenHeight() - 500);

    Layout()->SetPanelVisible(PanelType::Bottom, true, DisplayMode::Full);
    StepTime(0.3s);
    EXPECT_EQ(ElementOf("bottom")->MinHeight(), 300);
    EXPECT_EQ(Named<CanvasGroup>("bottom")->Alpha(), 1);
}

TEST_F(Panels, AModeWithoutAHeightOrAPanelWithoutALayoutChangesNothing) {
    // The bottom has one size, for Full, so Small finds no height. The middle has no layout
    // element in the template, so neither call can resize it.
    Layout()->SetPanelDisplayMode(PanelType::Bottom, DisplayMode::Small);
    Layout()->SetPanelDisplayMode(PanelType::Middle, DisplayMode::Hidden);
    Layout()->SetPanelVisible(PanelType::Middle, false, DisplayMode::Full);
    StepTime(0.3s);
    EXPECT_EQ(ElementOf("bottom")->MinHeight(), 300);
    // Both outer windows keep their full height: 500 + 300 = 800.
    EXPECT_EQ(PlaceOf("middle").height, ScreenHeight() - 800);
}

TEST_F(Panels, WithoutAResizeTimeTheHeightChangesInsideTheCall) {
    Layout()->setProperty("resizeTime", 0);
    Layout()->SetPanelDisplayMode(PanelType::Top, DisplayMode::Hidden);
    // Read without stepping time or frames, so the height must be set before the call returns.
    EXPECT_EQ(ElementOf("top")->MinHeight(), 0);
}

TEST_F(Panels, APanelFollowsItsWindowAndHearsOfItsChangesOnceAFrame) {
    // The bar and the tray sit on canvases of their own, outside the template's column. They can
    // match a window only by following its place on the screen.
    const Ref<QObject> bar = Instantiate<QObject>(
        R"(Canvas { Item { objectName: "bar"; width: 10; height: 10; LayoutTemplatePanel { panelType: LayoutModes.Bottom } } })");
    const Ref<QObject> tray = Instantiate<QObject>(
        R"(Canvas { Item { objectName: "tray"; width: 10; height: 10; FloatingLayoutTemplatePanel {} } })");
    StepFrames(2);
    // Looks inside the given canvas, where the fixture's own lookup by name would search the
    // template's scene.
    const auto placeOf = [](const Ref<QObject>& canvas, const QString& name) {
        return RectTransform::Of(SceneObject::Of(canvas)->FindDescendant(name))->ScreenRect();
    };
    EXPECT_EQ(placeOf(bar, "bar"), Named<LayoutWindow>("bottom")->GetRectTransform()->ScreenRect());
    // A tray reaches from the top of the middle window down to the bottom of the screen.
    EXPECT_EQ(placeOf(tray, "tray").height, ScreenHeight() - 500);
    // Screen rectangles count y upwards from the bottom edge: 0 with a height of the screen less
    // 500 means that the tray ends just below the top window.
    EXPECT_EQ(placeOf(tray, "tray").y, 0);

    Listener listener;
    Layout()->RegisterForPanelResize(PanelType::Middle, &listener, &Listener::OnResized);
    Layout()->SetPanelVisible(PanelType::Bottom, false, DisplayMode::Full);
    StepTime(0.3s);
    EXPECT_EQ(placeOf(bar, "bar").height, 0);
    // The middle window grows downwards into the freed space and its top stays put, so the tray's
    // height does not change while the bar shrinks to 0.
    EXPECT_EQ(placeOf(tray, "tray").height, ScreenHeight() - 500);
    EXPECT_GE(listener.calls, 1);
    // The animation is over, so quiet frames must not add calls. How many came during it depends
    // on the frames stepped, which is why only a lower bound is checked.
    const int during = listener.calls;
    StepFrames(3);
    EXPECT_EQ(listener.calls, during);
}

/// A screen's transition holds its panel off the window by an offset of its own, which no move undoes: the
/// panel stays placed on the window, off by the offset, and follows each move of the window or the offset.
TEST_F(Panels, APanelHeldOffItsWindowByItsOwnOffsetStaysPlacedOnItAndFollowsItsMoves) {
    const Ref<QObject> canvas = Instantiate<QObject>(R"(Canvas {
        Item { objectName: "screen"; width: 10; height: 10; transform: Translate { objectName: "offset"; x: -240 }
            LayoutTemplatePanel { panelType: LayoutModes.Middle } } })");
    StepFrames(2);
    const Ref<RectTransform> screen = RectTransform::Of(SceneObject::Of(canvas)->FindDescendant("screen"));
    const Ref<RectTransform> window = Named<LayoutWindow>("middle")->GetRectTransform();
    auto* const offset = screen->Item()->findChild<QObject*>("offset");
    ASSERT_NE(offset, nullptr);
    // Checks that the panel has the window's size and height on the screen and is shifted sideways
    // by the given amount. The small tolerance absorbs rounding in the mapping to screen
    // coordinates.
    const auto expectOffBy = [&](float shift) {
        const Rect shown = screen->ScreenRect();
        const Rect followed = window->ScreenRect();
        EXPECT_NEAR(shown.x, followed.x + shift, 0.02F);
        EXPECT_NEAR(shown.y, followed.y, 0.02F);
        EXPECT_NEAR(shown.width, followed.width, 0.02F);
        EXPECT_NEAR(shown.height, followed.height, 0.02F);
    };
    expectOffBy(-240);
    // The item's position leaves out the Translate. If the panel tried to close the gap of 240 to
    // its window, this position would change from frame to frame.
    const QPointF placed = screen->Item()->position();
    StepFrames(3);
    EXPECT_EQ(screen->Item()->position(), placed);

    // The window moves: the top panel shrinks, the middle one grows upwards.
    Layout()->SetPanelDisplayMode(PanelType::Top, DisplayMode::Small);
    // First the animation has to finish, then the panel needs frames to take up the window's last
    // place.
    StepTime(0.3s);
    StepFrames(2);
    expectOffBy(-240);

    // The offset changes, and then goes: the panel stands on the window again.
    offset->setProperty("x", 120);
    StepFrames(2);
    expectOffBy(120);
    offset->setProperty("x", 0);
    StepFrames(2);
    expectOffBy(0);
}

TEST_F(Panels, ATrayGivenARectangleFollowsItAloneHoweverOftenItFollowedTheMiddleBefore) {
    const Ref<QObject> canvas = Instantiate<QObject>(R"(Canvas {
        Item { objectName: "tray"; width: 10; height: 10; FloatingLayoutTemplatePanel {} }
        Item { objectName: "slot"; x: 100; y: 900; width: 400; height: 300 } })");
    StepFrames(2);
    const Ref<SceneObject> shown = SceneObject::Of(canvas);
    const auto tray = shown->FindDescendant("tray")->GetComponent<FloatingLayoutTemplatePanel>();
    const Ref<RectTransform> slot = RectTransform::Of(shown->FindDescendant("slot"));
    // Without a target the tray follows the middle window. Asking for that twice must not leave a
    // second subscription behind, which setting the slot would then fail to remove.
    tray->SetTarget(nullptr);
    tray->SetTarget(nullptr);
    tray->SetTarget(slot);
    StepFrames(2);
    // It takes the rectangle's top and width, and reaches down to the bottom of the screen.
    const Rect followed = RectTransform::Of(tray->Object())->ScreenRect();
    const Rect target = slot->ScreenRect();
    EXPECT_EQ(followed.x, target.x);
    EXPECT_EQ(followed.width, target.width);
    // With y counted upwards, y plus height is the top edge, so this compares the two tops.
    EXPECT_EQ(followed.y + followed.height, target.y + target.height);

    // The middle window moves, and the tray hears nothing of it.
    Layout()->SetPanelDisplayMode(PanelType::Top, DisplayMode::Small);
    StepTime(0.3s);
    EXPECT_EQ(RectTransform::Of(tray->Object())->ScreenRect(), followed);
}

TEST_F(Panels, NewNavigationIsOffUnlessConfigured) {
    EXPECT_FALSE(LayoutTemplate::IsNewNavigation());
    EXPECT_EQ(LayoutTemplate::NewNavigationTopSectionHiddenOverride(), DisplayMode::Hidden);
    UseSettings("[UI]\nNewNavigation = true");
    // The setting is read again after it changes. With the new navigation on, a screen that hides
    // its top section gets the Small mode in place of Hidden.
    EXPECT_EQ(LayoutTemplate::NewNavigationTopSectionHiddenOverride(), DisplayMode::Small);
}

} // namespace
} // namespace Vexlin::Testing
