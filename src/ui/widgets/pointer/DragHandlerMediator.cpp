/*
 * Routes the events of one drag to a single receiver. The start of a potential drag goes to both
 * scrollers, as the direction is not known yet; OnBeginDrag then picks the axis or the outer
 * mediator, and PassOn sends the later events the same way until OnEndDrag clears the choice. With
 * the clamp check on, mediators can form a chain, each asking its outer one whether it would take
 * the drag.
 */
#include "ui/widgets/pointer/DragHandlerMediator.h"

#include "engine/controls/ScrollRect.h"
#include "ui/widgets/pointer/IClampedScroller.h"

namespace Vexlin {

namespace {

// Clamped means unable to move along the axis: content 300 wide in a viewport 400 wide is clamped
// horizontally. Without content, only the scroll direction counts.
bool IsClamped(const ScrollRect& scrollRect, Axis axis) {
    const Ref<RectTransform> content = scrollRect.Content();
    return !scrollRect.ScrollsAlong(axis) ||
           (content && content->Size()[axis] <= scrollRect.Viewport()->Size()[axis]);
}

bool IsClamped(const Ref<SceneObject>& object, Axis axis) {
    // A missing scroller counts as free, so its axis keeps the drag and no redirect is tried.
    if (!object) {
        return false;
    }
    const Ref<ScrollRect> scrollRect = object->GetComponent<ScrollRect>();
    const Ref<IClampedScroller> scroller = object->GetComponent<IClampedScroller>();
    return (scrollRect && IsClamped(*scrollRect, axis)) || (scroller && scroller->IsClampedAlong(axis));
}

/// The diagonals to the right count as horizontal, and those to the left as vertical.
Axis DirectionOf(Vector2 movement) {
    const float slope = std::abs(movement.y);
    // (5, 5) and (5, -5) are horizontal, (-5, 5) is vertical and (-6, 5) horizontal again. No
    // movement at all counts as horizontal.
    return movement.x >= slope || -movement.x > slope ? Axis::Horizontal : Axis::Vertical;
}

} // namespace

template <class Handler>
void DragHandlerMediator::Deliver(Axis axis, PointerEvents::Method<Handler> method, PointerEventData& event) {
    Handler* const receiver = PointerEvents::HandlerOn<Handler>(ScrollObject(axis));
    // The scroll object may be the one that carries this mediator, and calling itself would never
    // end.
    if (receiver && receiver != this) {
        (receiver->*method)(event);
    }
}

template <class Handler>
void DragHandlerMediator::PassOn(PointerEvents::Method<Handler> method, PointerEventData& event) {
    if (!initialized) {
        return;
    }
    if (!redirected) {
        Deliver(dragDirection, method, event);
    } else if (Handler* const outer = Outer()) {
        (outer->*method)(event);
    }
}

void DragHandlerMediator::SetScrollObject(Axis direction, const Ref<QObject>& object) {
    (direction == Axis::Horizontal ? horizontalScrollObject : verticalScrollObject) = SceneObject::Of(object);
}

void DragHandlerMediator::OnInitializePotentialDrag(PointerEventData& event) {
    redirected = false;
    for (const Axis axis : BothAxes) {
        Deliver(axis, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
    }
    // A redirect can happen only with the clamp check on, and the outer mediator must then have
    // seen the start of the drag too.
    if (checkScrollRectsClamp && Outer()) {
        Outer()->OnInitializePotentialDrag(event);
    }
}

void DragHandlerMediator::OnBeginDrag(PointerEventData& event) {
    initialized = InitDragDirection(event.position - event.pressPosition);
    PassOn(&IBeginDragHandler::OnBeginDrag, event);
}

void DragHandlerMediator::OnDrag(PointerEventData& event) {
    PassOn(&IDragHandler::OnDrag, event);
}

void DragHandlerMediator::OnEndDrag(PointerEventData& event) {
    // Comes before the flags are cleared, as PassOn needs them to find the receiver.
    PassOn(&IEndDragHandler::OnEndDrag, event);
    redirected = false;
    initialized = false;
}

Ref<SceneObject> DragHandlerMediator::ScrollObject(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollObject : verticalScrollObject;
}

DragHandlerMediator* DragHandlerMediator::Outer() const {
    // A mediator set as its own parent counts as having none, which keeps redirects from looping.
    return parentMediator.Get() == this ? nullptr : parentMediator.Get();
}

bool DragHandlerMediator::InitDragDirection(Vector2 movement) {
    dragDirection = DirectionOf(movement);
    // The order of preference is the own scroller, then the outer mediator, then the other axis.
    // If that axis is clamped as well, the result is false and PassOn drops the whole drag.
    if (!checkScrollRectsClamp || !IsClamped(ScrollObject(dragDirection), dragDirection) ||
        TryRedirect(dragDirection)) {
        return true;
    }
    dragDirection = OtherAxis(dragDirection);
    return !IsClamped(ScrollObject(dragDirection), dragDirection);
}

bool DragHandlerMediator::TryRedirect(Axis direction) {
    redirected = Outer() && Outer()->TryBeginDragDirection(direction, *this);
    return redirected;
}

bool DragHandlerMediator::TryBeginDragDirection(Axis direction, const DragHandlerMediator& child) {
    if (!checkScrollRectsClamp || !IsClamped(ScrollObject(direction), direction)) {
        return true;
    }
    // Even when clamped, this mediator accepts if its scroller for the other axis differs from the
    // child's, since its own OnBeginDrag can still turn to that one.
    const Ref<SceneObject> across = child.ScrollObject(OtherAxis(direction));
    const bool shared = across && across == ScrollObject(OtherAxis(direction));
    return !shared || !IsClamped(across, direction) || TryRedirect(direction);
}

} // namespace Vexlin
