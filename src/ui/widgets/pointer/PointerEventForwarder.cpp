/*
 * Finds a receiver for an event and sends it there: pointer and click events start from
 * TapTarget(), drag events from DragTarget(), which subclasses supply. The search runs anew for
 * each event and by handler type, so a press and its click can reach different objects, and a
 * changed target takes effect in the middle of a gesture.
 */
#include "ui/widgets/pointer/PointerEventForwarder.h"

namespace Vexlin {

void PointerEventForwarder::OnPointerEnter(PointerEventData& event) {
    Forward(TapTarget(), &IPointerEnterHandler::OnPointerEnter, event);
}

void PointerEventForwarder::OnPointerExit(PointerEventData& event) {
    Forward(TapTarget(), &IPointerExitHandler::OnPointerExit, event);
}

void PointerEventForwarder::OnPointerDown(PointerEventData& event) {
    Forward(TapTarget(), &IPointerDownHandler::OnPointerDown, event);
}

void PointerEventForwarder::OnPointerUp(PointerEventData& event) {
    Forward(TapTarget(), &IPointerUpHandler::OnPointerUp, event);
}

void PointerEventForwarder::OnPointerClick(PointerEventData& event) {
    Forward(TapTarget(), &IPointerClickHandler::OnPointerClick, event);
}

void PointerEventForwarder::OnInitializePotentialDrag(PointerEventData& event) {
    Forward(DragTarget(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void PointerEventForwarder::OnBeginDrag(PointerEventData& event) {
    Forward(DragTarget(), &IBeginDragHandler::OnBeginDrag, event);
}

void PointerEventForwarder::OnDrag(PointerEventData& event) {
    Forward(DragTarget(), &IDragHandler::OnDrag, event);
}

void PointerEventForwarder::OnEndDrag(PointerEventData& event) {
    Forward(DragTarget(), &IEndDragHandler::OnEndDrag, event);
}

bool PointerEventForwarder::WantsDragAlong(Axis axis) const {
    // A scroller around this object takes the drag itself, which keeps the drag from ending in a click.
    const Ref<SceneObject> receiver = ReceiverFrom<IDragHandler>(DragTarget());
    // The receiver is tested first, so with none the answer is false and nothing is asked. A
    // receiver that is itself a forwarder passes the question on to its own drag target.
    return receiver && !Object()->IsChildOf(receiver) &&
           PointerEvents::HandlerOn<IDragHandler>(receiver)->WantsDragAlong(axis);
}

} // namespace Vexlin
