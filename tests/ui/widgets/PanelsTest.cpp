#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/ToolkitTest.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/widgets/attach/OrderedAttachPanel.h"
#include "ui/widgets/attach/OrderedAttachPanelWidget.h"
#include "ui/widgets/panels/EnhanceablePanel.h"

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
    panel->Attach({widget("falling", 2), widget("falling", 1), widget("falling", 3)});
    EXPECT_EQ(order("rising"), QStringList({"rising-1", "rising-2", "rising-3"}));
    EXPECT_EQ(order("falling"), QStringList({"falling-3", "falling-2", "falling-1"}));

    // Destroyed by its owner, a widget no longer decides where the next one goes.
    Destroy(Named("rising-2"));
    StepFrames();
    panel->Attach({widget("rising", 2)});
    EXPECT_EQ(order("rising"), QStringList({"rising-1", "rising-2", "rising-3"}));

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
    panel->Attach({widget("second"), widget("first"), widget("filler")});
    // Attached again where it stands, a widget keeps its place among the others.
    panel->Attach(widget("first"));
    EXPECT_EQ(order(), QStringList({"first", "second"}));

    // Moved, turned and scaled while it stood elsewhere, a widget comes back at its point as it first came.
    const Ref<RectTransform> first = RectTransform::Of(Named("first"));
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
    StepTime(0.3s);
    Destroy(Named("holder"));
    StepTime(2s);
    EXPECT_EQ(maximized, 1);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace Vexlin::Testing
