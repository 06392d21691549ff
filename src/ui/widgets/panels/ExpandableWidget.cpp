/*
 * Splits an expandable panel into a view, which holds the parts and changes them, and a
 * controller, which decides when. The view raises ExpandObject on an arrow click and ExpandAction
 * from HandleExpand, and the controller answers both with Toggle. Toggle turns the arrow, then
 * expands or collapses by whether the bottom is active; no separate flag records the state.
 */
#include "ui/widgets/panels/ExpandableWidget.h"

#include "engine/controls/Button.h"
#include "engine/events/Guard.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/Quaternion.h"
#include "engine/geometry/RectTransform.h"

namespace Vexlin {
namespace {

constexpr float HalfTurn = 180;

} // namespace

void ExpandableWidgetView::Awake() {
    arrowButton->Clicked.Add(this, [this] { ExpandObject.Raise(); });
}

void ExpandableWidgetView::Start() {
    // The height is not touched here, so the authored preferred height has to be that of the
    // closed panel.
    bottomView->SetActive(false);
}

Ref<LayoutElement> ExpandableWidgetView::GetLayoutElement() const {
    return GetComponent<LayoutElement>();
}

void ExpandableWidgetView::HandleExpand() {
    Guarded([&] { ExpandAction.Raise(); });
}

void ExpandableWidgetView::Resize(float change) {
    if (const Ref<LayoutElement> element = GetLayoutElement()) {
        element->SetPreferredHeight(element->PreferredHeight() + change);
    }
}

void ExpandableWidgetView::Expand() {
    Guarded([&] {
        // Acts only on a real change, or repeated calls would add the height again: 100 with a
        // bottom of 60 becomes 160 once, and Collapse takes it back to 100.
        if (!bottomView->IsActive()) {
            bottomView->SetActive(true);
            Resize(RectTransform::Of(bottomView)->Size().y);
        }
    });
}

void ExpandableWidgetView::Collapse() {
    Guarded([&] {
        if (bottomView->IsActive()) {
            bottomView->SetActive(false);
            Resize(-RectTransform::Of(bottomView)->Size().y);
        }
    });
}

// Adds to the current angle instead of setting one per state, so calls must keep step with opening
// and closing.
void ExpandableWidgetView::RotateArrow() {
    // A button turned on the screen's axis turns the arrow with it.
    const float buttonTurn = Quaternion::Euler(RectTransform::Of(arrowButton)->LocalEulerAngles()).z;
    const Ref<RectTransform> rect = RectTransform::Of(arrow);
    Vector3 angles = rect->LocalEulerAngles();
    angles.z += HalfTurn + buttonTurn;
    rect->SetLocalEulerAngles(angles);
}

void ExpandableWidgetController::OnEnable() {
    expandableWidgetView->ExpandObject.Add(this, &ExpandableWidgetController::Toggle);
    expandableWidgetView->ExpandAction.Add(this, &ExpandableWidgetController::Toggle);
}

// Undoes OnEnable; otherwise enabling again would add second handlers.
void ExpandableWidgetController::OnDisable() {
    expandableWidgetView->ExpandObject.RemoveAll(this);
    expandableWidgetView->ExpandAction.RemoveAll(this);
}

void ExpandableWidgetController::Start() {
    if (expandableWidgetView->BottomView()) {
        expandableWidgetView->BottomView()->SetActive(false);
    }
}

void ExpandableWidgetController::Toggle() {
    expandableWidgetView->RotateArrow();
    if (expandableWidgetView->BottomView() && expandableWidgetView->BottomView()->IsActive()) {
        expandableWidgetView->Collapse();
    } else {
        expandableWidgetView->Expand();
    }
}

} // namespace Vexlin
