/*
 * Turns an accepted pointer click, or a direct call, into both click notifications.
 */
#include "engine/controls/Button.h"

namespace Vexlin {

void Button::Click() {
    Q_EMIT clicked();
    Clicked.Raise();
}

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) {
        Click();
    }
}

} // namespace Vexlin
