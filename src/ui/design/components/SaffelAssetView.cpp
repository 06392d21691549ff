#include "ui/design/components/SaffelAssetView.h"

namespace Vexlin {

void SaffelAssetView::OnPointerClick(PointerEventData& event) {
    if (event.IsPrimary() && !IsInteractable() && !pressedWhileInteractable) {
        OnHandleDisabledClick();
    }
}

void SaffelAssetView::OnPointerDown(PointerEventData& event) {
    if (event.IsPrimary()) {
        pressedWhileInteractable = IsInteractable();
        OnHandlePressed();
    }
}

void SaffelAssetView::OnSetHighlighted(bool value) {
    SetAllActive(showOnHighlight, value);
    SetAllActive(hideOnHighlight, !value);
}

void SaffelAssetView::SetAllActive(const QList<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace Vexlin
