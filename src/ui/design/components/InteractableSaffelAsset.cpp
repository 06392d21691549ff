/*
 * Stores a control's two states and, when one really changes, runs the subclass hook and then
 * emits the signal.
 */
#include "ui/design/components/InteractableSaffelAsset.h"

namespace Vexlin {

void InteractableSaffelAsset::SetInteractable(bool value) {
    // The new value is stored before the hook runs, so code called from there already reads it.
    if (std::exchange(isInteractable, value) != value) {
        OnSetInteractable(value);
        Q_EMIT interactableChanged();
    }
}

void InteractableSaffelAsset::SetHighlighted(bool value) {
    if (std::exchange(isHighlighted, value) != value) {
        OnSetHighlighted(value);
        Q_EMIT highlightedChanged();
    }
}

void InteractableSaffelAsset::Start() {
    // The setters skip an unchanged value, so Start passes on states still at their defaults.
    OnSetHighlighted(isHighlighted);
    OnSetInteractable(isInteractable);
}

} // namespace Vexlin
