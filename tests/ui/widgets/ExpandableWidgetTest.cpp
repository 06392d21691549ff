/*
 * Opens and closes a panel by its arrow button and checks that the hidden part, the preferred
 * height and the arrow's angle change together. A button click runs through to the view, which the
 * test also calls directly to repeat a step already taken.
 */
#include "ui/widgets/panels/ExpandableWidget.h"

#include "engine/controls/Button.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/engine/ToolkitTest.h"

namespace Vexlin::Testing {
namespace {

using ExpandableWidgetTest = ToolkitTest;

TEST_F(ExpandableWidgetTest, TwoTapsBringThePanelAndTheArrowBack) {
    Show(R"(Item { objectName: "panel"; width: 600; height: 400
        LayoutElement { preferredHeight: 200 }
        ExpandableWidgetView { id: view; arrowButton: toggle; bottomView: bottom; topView: top; arrow: arrow }
        ExpandableWidgetController { expandableWidgetView: view }
        Item { id: top; height: 200 }
        Item { id: bottom; objectName: "bottom"; y: 200; width: 600; height: 150 }
        Button { id: toggle; objectName: "toggle"; width: 100; height: 100; Item { id: arrow; objectName: "arrow"; width: 40; height: 40 } }
    })");
    StepFrames();
    const Ref<LayoutElement> element = Named("panel")->GetComponent<LayoutElement>();
    const Ref<ExpandableWidgetView> view = Named("panel")->GetComponent<ExpandableWidgetView>();
    // The bottom part is declared active, so it is the widget that hides it at the start.
    EXPECT_FALSE(Named("bottom")->IsActive());

    Named<Button>("toggle")->Click();
    EXPECT_TRUE(Named("bottom")->IsActive());
    // The bottom's 150 is added to the 200 of the closed panel. Adding it a second time would give
    // 500, which the repeated Expand below rules out.
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 350);
    EXPECT_FLOAT_EQ(RectTransform::Of(Named("arrow"))->LocalEulerAngles().z, 180);
    view->Expand();
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 350) << "an open panel opens no further";

    Named<Button>("toggle")->Click();
    EXPECT_FALSE(Named("bottom")->IsActive());
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 200);
    // A full turn counts as back in place, so an angle of 360 passes as well as 0.
    EXPECT_NEAR(std::fmod(RectTransform::Of(Named("arrow"))->LocalEulerAngles().z, 360.0F), 0, 1e-3);
    // A closed panel must not shrink again, which would take it from 200 to 50.
    view->Collapse();
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 200);
}

} // namespace
} // namespace Vexlin::Testing
