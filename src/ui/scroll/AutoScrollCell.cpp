/*
 * Tracks which item a pooled cell shows and raises events when that changes, so a list can reuse
 * one cell for many items.
 */
#include "ui/scroll/AutoScrollCell.h"

#include "engine/animation/Animator.h"

namespace Vexlin {

void AutoScrollCell::SetState(bool active, int itemIndex) {
    if (IsActive() != active) {
        SetActive(active);
    }
    if (itemIndex == index) {
        return;
    }
    if (index != NoItem) {
        CellRemoved.Raise(this, index);
    }
    if (itemIndex != NoItem && active) {
        CellAdded.Raise(this, itemIndex);
    }
    // Stored after the events, so a handler that reads Index() still gets the old item and must
    // use its argument.
    index = itemIndex;
}

void AutoScrollCell::AttachObject(const Ref<SceneObject>& object) {
    if (!object || !attach) {
        return;
    }
    object->SetParent(attach->Object());
}

Ref<RectTransform> AutoScrollCell::GetAttachPoint() const {
    return attach;
}

void AutoScrollCell::Highlight() {
    if (highlightAnimator) {
        highlightAnimator->Play(HighlightAnimName, 0, 0);
    }
}

} // namespace Vexlin
