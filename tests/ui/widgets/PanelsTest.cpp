/*
 * Drives attach panels, an enhanceable panel, an expandable panel and an outside-press handler in
 * a shown scene, partly by direct calls and partly by taps. Each test shows its markup, fetches
 * components through object names and then checks child order, geometry or announcements.
 * Announcements are gathered by handlers that write to locals of the test.
 */
#include "engine/controls/Button.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/widgets/attach/OrderedAttachPanel.h"
#include "ui/widgets/attach/OrderedAttachPanelWidget.h"
#include "ui/widgets/panels/EnhanceablePanel.h"
#include "ui/widgets/panels/ExpandablePanel.h"
#include "ui/widgets/panels/PressOutsideHandler.h"

namespace Vexlin::Testing {
namespace {

using PanelsTest = ToolkitTest;

TEST_F(PanelsTest, AttachedWidgetsStandInPriorityOrderEvenAfterOneIsDestroyed) {
    Show(R"(Item {
        Item { objectName: "panel"
            OrderedAttachPanel {
                OrderedAttachPointData { key: "rising"; attach: rising }
                OrderedAttachPointData { key: "falling"; attach: falling; invertOrder: true } } }
        Item { id: rising; objectName: "rising" }
        Item { id: falling; objectName: "falling" } })");
    const Ref<OrderedAttachPanel> panel = Named("panel")->GetComponent<OrderedAttachPanel>();
    const auto widget = [this](const QString& key, int priority) {
        // Both %1 take the key and %2 the priority, so key rising with priority 2 is named
        // rising-2. The widget starts under root, and Attach has to move it to its point.
        return Instantiate(QString("Item { objectName: \"%1-%2\"; OrderedAttachPanelWidget { key: \"%1\"; "
                                   "priority: %2 } }")
                               .arg(key)
                               .arg(priority),
                           root)
            ->GetComponent<OrderedAttachPanelWidget>();
    };
    const auto order = [this](const QString& point) {
        QStringList names;
        for (const Ref<SceneObject>& child : Named(point)->Children()) {
            names << child->Name();
        }
        return names;
    };

    panel->Attach({widget("rising", 2), widget("rising", 1), widget("rising", 3)});
    // Both points get the priorities 2, 1, 3 in that order; invertOrder turns the result from 1,
    // 2, 3 into 3, 2, 1.
    panel->Attach({widget("falling", 2), widget("falling", 1), widget("falling", 3)});
    EXPECT_EQ(order("rising"), QStringList({"rising-1", "rising-2", "rising-3"}));
    EXPECT_EQ(order("falling"), QStringList({"falling-3", "falling-2", "falling-1"}));

    // Destroyed by its owner, a widget no longer decides where the next one goes.
    Destroy(Named("rising-2"));
    // Frames pass between the destruction and the next widget, which has the same name and
    // priority and must land between 1 and 3 again.
    StepFrames();
    panel->Attach({widget("rising", 2)});
    EXPECT_EQ(order("rising"), QStringList({"rising-1", "rising-2", "rising-3"}));

    // The problem is announced to the test before the call that raises it. A widget whose key
    // matches no point keeps its old parent, here root.
    ExpectProblem("Failed to find attach point [nowhere]");
    panel->Attach({widget("nowhere", 1)});
    EXPECT_EQ(Named("nowhere-1")->Parent(), root);
}

TEST_F(PanelsTest, AWidgetAttachedAgainStaysInPlaceAndOneBroughtBackIsPlacedAfresh) {
    Show(R"(Item {
        Item { objectName: "panel"
            OrderedAttachPanel {
                OrderedAttachPointData { key: "loose"; attach: loose }
                OrderedAttachPointData { key: "fill"; attach: fill; stretch: true } } }
        Item { id: loose; objectName: "loose"; width: 100; height: 100 }
        Item { id: fill; objectName: "fill"; width: 100; height: 100 }
        Item { objectName: "first"; width: 10; height: 10; OrderedAttachPanelWidget { key: "loose"; priority: 1 } }
        Item { objectName: "second"; width: 10; height: 10; OrderedAttachPanelWidget { key: "loose"; priority: 2 } }
        Item { objectName: "filler"; OrderedAttachPanelWidget { key: "fill" } } })");
    const Ref<OrderedAttachPanel> panel = Named("panel")->GetComponent<OrderedAttachPanel>();
    const auto widget = [this](const QString& name) {
        return Named(name)->GetComponent<OrderedAttachPanelWidget>();
    };
    const auto order = [this] {
        QStringList names;
        for (const Ref<SceneObject>& child : Named("loose")->Children()) {
            names << child->Name();
        }
        return names;
    };
    // The widgets come out of order, and priority 1 must still end up before 2. The filler goes to
    // another point, so it takes no part in that order.
    panel->Attach({widget("second"), widget("first"), widget("filler")});
    // Attached again where it stands, a widget keeps its place among the others.
    panel->Attach(widget("first"));
    EXPECT_EQ(order(), QStringList({"first", "second"}));

    // Moved, turned and scaled while it stood elsewhere, a widget comes back at its point as it first came.
    const Ref<RectTransform> first = RectTransform::Of(Named("first"));
    // Under another parent, the widget is placed anew by the next Attach, unlike the call above
    // that found it at its point. Position, turn and scale are reset, but its 10 by 10 size stays,
    // since this point does not stretch.
    Named("first")->SetParent(root);
    first->SetLocalScale({2, 2});
    first->SetLocalEulerAngles({0, 0, 30});
    first->SetAnchoredPosition({7, 9});
    const Ref<RectTransform> filler = RectTransform::Of(Named("filler"));
    Named("filler")->SetParent(root);
    filler->SetSize({30, 40});
    panel->Attach({widget("first"), widget("filler")});
    EXPECT_EQ(order(), QStringList({"first", "second"}));
    EXPECT_EQ(first->LocalScale(), Vector2::One());
    EXPECT_EQ(first->LocalEulerAngles(), Vector3());
    EXPECT_EQ(first->AnchoredPosition(), Vector2());
    EXPECT_EQ(first->Size(), Vector2(10, 10));
    // A stretched one fills its point, and goes on filling it.
    EXPECT_EQ(filler->Object()->Parent(), Named("fill"));
    EXPECT_EQ(filler->Size(), Vector2(100, 100));
    // The width is changed on the point's own item, with no Attach and no stepped frame after it,
    // so the filler has to follow by itself.
    Named("fill")->Item()->setWidth(160);
    EXPECT_EQ(filler->Size(), Vector2(160, 100));
}

TEST_F(PanelsTest, APanelDestroyedWhileMaximizedAnnouncesNothingMore) {
    Show(R"(Item { objectName: "holder"
        TransitionEnhanceable { id: level; transitionTime: 1 }
        EnhanceablePanel { controller: level } })");
    const Ref<EnhanceablePanel> panel = Named("holder")->GetComponent<EnhanceablePanel>();
    int maximized = 0;
    int completed = 0;
    panel->OnMaximize.Add(Lifetime::Forever(), [&] { ++maximized; });
    panel->OnMaximizeComplete.Add(Lifetime::Forever(), [&] { ++completed; });
    panel->Maximize();
    // 0.3 s into a 1 s transition, the start has been announced but not the completion. The 2 s
    // after Destroy run past the moment at which it would have ended.
    StepTime(0.3s);
    Destroy(Named("holder"));
    StepTime(2s);
    EXPECT_EQ(maximized, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(PanelsTest, AnExpandablePanelTurnsItsArrowAndAnnouncesEveryRequest) {
    Show(R"(Item { objectName: "panel"; width: 600; height: 600
        ExpandablePanel { button: toggle; expandedWindow: window; expandedIndicator: arrow; maximizedIndicatorAngle: 90 }
        Button { id: toggle; objectName: "toggle"; width: 200; height: 100 }
        Item { id: arrow; objectName: "arrow"; y: 200; width: 50; height: 50 }
        Item { id: window; objectName: "window"; y: 300; width: 600; height: 300 } })");
    const Ref<ExpandablePanel> panel = Named<ExpandablePanel>("panel");
    const auto arrowAngle = [this] { return RectTransform::Of(Named("arrow"))->Rotation(); };
    QStringList heard;
    panel->OnMinimize.Add(Lifetime::Forever(), [&] { heard << "minimize"; });
    panel->OnMaximize.Add(Lifetime::Forever(), [&] { heard << "maximize"; });
    EXPECT_FALSE(Named("window")->IsActive());
    // The arrow stands at 270 while the panel is closed and at maximizedIndicatorAngle, here 90,
    // while it is open.
    EXPECT_EQ(arrowAngle(), 270);

    hands.Tap(Named("toggle"));
    EXPECT_TRUE(Named("window")->IsActive());
    EXPECT_EQ(arrowAngle(), 90);
    // Maximize on an open panel announces again, while SetExpandedState(false) closes it without a
    // minimize. So heard holds two entries, one from the tap and one from this call.
    panel->Maximize();
    panel->SetExpandedState(false);
    EXPECT_EQ(arrowAngle(), 270);
    EXPECT_EQ(heard, QStringList({"maximize", "maximize"}));
}

TEST_F(PanelsTest, APressOutsideItsRectsIsReportedAndItsRightAndTopEdgesAreOutside) {
    Show(R"(Item { objectName: "menu"; x: 100; y: 100; width: 400; height: 300
            PressOutsideHandler { additionalChecks: [extra] } }
        Item { id: extra; x: 100; y: 600; width: 200; height: 200 })");
    int outside = 0;
    Named<PressOutsideHandler>("menu")->OnPressOutside.Add(Lifetime::Forever(), [&] { ++outside; });
    const auto press = [&](Vector2 point) {
        // The count is compared with the one before the tap, so each press is judged on its own.
        // The frame in between gives the handler time to report.
        const int before = outside;
        hands.Tap(point);
        StepFrames(1);
        return outside > before;
    };
    // From the top of the screen: the menu spans 100 to 500 across and 100 to 400 down.
    const std::vector<std::pair<Vector2, bool>> presses = {
        {At(100, 400), false}, {At(300, 250), false}, {At(200, 700), false},
        {At(500, 250), true},  {At(300, 100), true},  {At(700, 700), true},
    };
    for (const auto& [point, isOutside] : presses) {
        EXPECT_EQ(press(point), isOutside) << point.x << ", " << point.y;
    }

    // The hook is static and would outlast this test, so it is emptied again below. The point is
    // the one that was reported as outside in the list above.
    PressOutsideHandler::PopupsAreNowShown = [] { return true; };
    EXPECT_FALSE(press(At(700, 700))) << "not while a popup shows";
    PressOutsideHandler::PopupsAreNowShown = {};
}

} // namespace
} // namespace Vexlin::Testing
