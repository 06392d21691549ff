/*
 * Passes a button's clicks to the control's click event, and the control's interactable state to
 * the button.
 */
#include "ui/design/components/ButtonView.h"

#include "core/utility/Check.h"

namespace Vexlin {

void ButtonView::Awake() {
    // Gathers the references, so it has to come before the check.
    SaffelAssetView::Awake();
    if (Check(this, button, "button")) {
        button->Clicked.Add(this, &ButtonView::OnHandleClick);
    }
}

void ButtonView::GatherReferences() {
    if (!button) {
        button = GetComponent<Button>();
    }
}

void ButtonView::OnSetInteractable(bool value) {
    button.SetInteractable(value);
}

} // namespace Vexlin
