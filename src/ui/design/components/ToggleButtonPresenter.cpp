/*
 * Hands the state to the view, storing it only when there is one, and passes clicks and flips back
 * as events.
 */
#include "ui/design/components/ToggleButtonPresenter.h"

namespace Vexlin {

void ToggleButtonPresenter::SetToggled(bool state) {
    if (View()) {
        toggled = state;
        View()->SetToggled(state);
    }
}

void ToggleButtonPresenter::Listen(ToggleButtonView& source) {
    source.OnClick.Add(this, [this] { OnHandleClick(); });
    source.OnToggle.Add(this, [this](bool state) { OnToggle.Raise(state); });
}

} // namespace Vexlin
