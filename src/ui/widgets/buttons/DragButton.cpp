/*
 * Turns pointer events into either a click or a drag, and tints the target graphics to match. A
 * press takes the state from idle to pressed, the start of a drag takes it to dragging, and the
 * release brings it back to idle. A separate flag outlives the release, so that a click event
 * arriving after a drag is still ignored.
 */
#include "ui/widgets/buttons/DragButton.h"

#include "engine/input/PointerSystem.h"
#include "ui/utility/GraphicLists.h"

namespace Vexlin {

DragButton::DragButton(QQuickItem* parent) : UiElement(parent) {
    Connect(this, &DragButton::interactableChanged, this, &DragButton::OnInteractableChanged);
}

void DragButton::OnPointerDown(PointerEventData& event) {
    if (event.IsPrimary() && Interactable() && dragState == DragState::Idle && BeganOnCollider(event)) {
        dragged = false;
        Enter(DragState::Pressed);
    }
}

void DragButton::OnPointerUp(PointerEventData& event) {
    // Only a drag that is still running is completed: after CancelDragging the state is idle, and
    // the release raises nothing.
    if (dragState == DragState::Dragging) {
        DraggingCompleted.Raise(event);
    }
    Enter(DragState::Idle);
}

void DragButton::OnPointerClick(PointerEventData& event) {
    if (dragged || !Interactable()) {
        return;
    }
    Enter(DragState::Idle);
    if (BeganOnCollider(event)) {
        // The state is idle by now, so the pressed tint is set at once and then fades back to
        // normal, which makes even a short tap visible.
        DoStateTransition(SelectionState::Pressed, true);
        RefreshTransitionState(false);
        Clicked.Raise();
    }
}

void DragButton::OnBeginDrag(PointerEventData& event) {
    // With a click collider, a press outside it leaves the state idle, yet a drag may start from
    // there. Without one, idle means that no press was accepted, so no drag begins.
    if (dragState == DragState::Pressed ||
        (dragState == DragState::Idle && clickCollider && Interactable())) {
        dragged = true;
        Enter(DragState::Dragging);
        ProcessDragging(event);
    }
}

void DragButton::OnDrag(PointerEventData& event) {
    if (dragState == DragState::Dragging) {
        ProcessDragging(event);
    }
}

void DragButton::Awake() {
    RefreshTransitionState(true);
}

void DragButton::Enter(DragState state) {
    dragState = state;
    RefreshTransitionState(false);
}

void DragButton::OnInteractableChanged() {
    PointerSystem& pointers = PointerSystem::Instance();
    if (!Interactable() && pointers.Selected() == Object()) {
        pointers.SetSelected(nullptr);
        // Set directly, since Enter would refresh the tint even before the component is complete.
        dragState = DragState::Idle;
    }
    if (isComponentComplete()) {
        RefreshTransitionState(false);
    }
}

bool DragButton::BeganOnCollider(const PointerEventData& event) const {
    return !clickCollider || clickCollider->ContainsScreenPoint(event.pressPosition);
}

void DragButton::RefreshTransitionState(bool instant) {
    if (!Interactable()) {
        DoStateTransition(SelectionState::Disabled, instant);
    } else {
        DoStateTransition(dragState == DragState::Idle ? SelectionState::Normal : SelectionState::Pressed,
                          instant);
    }
}

void DragButton::DoStateTransition(SelectionState state, bool instant) {
    if (IsActiveInTree()) {
        CrossFadeAll(colorTintGraphicTargets, colors.TintFor(state), instant ? 0 : colors.fadeDuration);
    }
}

} // namespace Vexlin
