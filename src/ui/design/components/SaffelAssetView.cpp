/*
 * Turns primary pointer events into pressed and disabled-click events, and swaps two sets of
 * objects with the highlight.
 */
#include "ui/design/components/SaffelAssetView.h"

namespace Vexlin {

void SaffelAssetView::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary() && !IsInteractable() && !pressedWhileInteractable) {
        OnHandleDisabledClick();
    }
}

void SaffelAssetView::OnPointerDown(PointerEventData& event) {
    if (event.IsPrimary()) {
        // Noted before OnPressed is raised, as a listener may change the state.
        pressedWhileInteractable = IsInteractable();
        OnHandlePressed();
    }
}

void SaffelAssetView::OnSetHighlighted(bool value) {
    showOnHighlight.SetActive(value);
    hideOnHighlight.SetActive(!value);
}

} // namespace Vexlin
