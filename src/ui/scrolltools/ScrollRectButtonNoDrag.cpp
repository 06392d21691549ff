/*
 * Raises both click events for a tap, but hands a click that arrives during a drag to the scroll
 * rect as the drag's end.
 */
#include "ui/scrolltools/ScrollRectButtonNoDrag.h"

#include "engine/controls/ScrollRect.h"

namespace Vexlin {

void ScrollRectButtonNoDrag::Awake() {
    myScrollRect = GetComponent<ScrollRect>();
}

void ScrollRectButtonNoDrag::OnPointerClick(PointerEventData& event) {
    if (event.dragging) {
        if (myScrollRect) {
            myScrollRect->OnEndDrag(event);
        }
        return;
    }
    onClick.Raise();
    Q_EMIT clicked();
}

} // namespace Vexlin
