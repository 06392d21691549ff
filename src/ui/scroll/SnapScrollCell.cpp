/*
 * Turns the state that a view hands to a cell into events for what differs from the last one.
 * `SetState` announces an item change first, the old one leaving and then the new one arriving,
 * and selection after it, so a listener hears of an item before it is selected. `Awake` passes a
 * tap on the shield on with the item's index.
 */
#include "ui/scroll/SnapScrollCell.h"

#include "engine/geometry/Canvas.h"
#include "ui/scroll/TouchShield.h"

namespace Vexlin {

void SnapScrollCell::Awake() {
    if (touchShield) {
        touchShield->Clicked.Add(this, [this] {
            if (index) {
                UnselectedCellClicked.Raise(this, *index);
            }
        });
    }
}

void SnapScrollCell::SetState(bool isSelected, std::optional<int> itemIndex,
                              std::optional<int> itemDisplayedIndex, bool alwaysInteractable) {
    const bool itemChanged = itemIndex != index;
    if (itemChanged) {
        // The old item leaves while `index` still holds it, so a handler that reads `Index()` gets
        // the item being removed.
        if (const std::optional<int> old = index) {
            CellDeactivated.Raise(this, *old);
            CellRemoved.Raise(this, *old);
        }
        displayIndex = itemDisplayedIndex ? itemDisplayedIndex : itemIndex;
        index = itemIndex;
        if (index) {
            CellActivated.Raise(this, *index);
            CellAdded.Raise(this, *index);
        }
    }
    if (touchShield) {
        touchShield->SetShieldEnabled(!isSelected && !alwaysInteractable);
    }
    if (!itemChanged && isSelected == selected) {
        return;
    }
    // A selected cell that gets another item raises `CellSelected` again, while `selectedChanged`
    // below stays silent because the flag is the same.
    if (index) {
        if (isSelected) {
            CellSelected.Raise(this, *index, displayIndex.value_or(*index));
        } else if (selected) {
            CellDeselected.Raise(this, *index, displayIndex.value_or(*index));
        }
    }
    if (std::exchange(selected, isSelected) != isSelected) {
        Q_EMIT selectedChanged();
    }
}

void SnapScrollCell::AttachObject(const Ref<SceneObject>& object) {
    if (object && attach) {
        object->SetParent(attach->Object());
    }
}

Ref<RectTransform> SnapScrollCell::GetAttachPoint() const {
    return attach;
}

void SnapScrollCell::SetVisible(bool visible) {
    if (canvas) {
        canvas->SetCanvasEnabled(visible);
    } else if (IsActive() != visible) {
        SetActive(visible);
    }
}

} // namespace Vexlin
