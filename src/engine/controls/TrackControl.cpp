/*
 * Turns pointer presses and drags into distances along the track for a subclass to place its
 * handle by.
 */
#include "engine/controls/TrackControl.h"

namespace Vexlin {

void TrackControl::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (Accepts(event)) {
        // `Grab` comes first, while the handle is still where the press found it.
        Grab(PlaceOf(event));
        MoveHandleTo(PlaceOf(event));
    }
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void TrackControl::OnDrag(PointerEventData& event) {
    if (Accepts(event)) {
        MoveHandleTo(PlaceOf(event));
    }
}

float TrackControl::TrackLength() const {
    return Vector2(size())[TrackAxis()];
}

Axis TrackControl::TrackAxis() const {
    return Orientation() == Qt::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

float TrackControl::PlaceOf(const PointerEventData& event) {
    const Ref<RectTransform> rect = GetRectTransform();
    // Counted from the rect's lower edge: local -30 in a rect that starts at -50 gives 20.
    return (rect->ScreenToLocal(event.position) - rect->GetRect().Min())[TrackAxis()];
}

} // namespace Vexlin
