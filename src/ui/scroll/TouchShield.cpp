#include "ui/scroll/TouchShield.h"

#include "engine/controls/Button.h"

namespace Vexlin {

void TouchShield::Awake() {
    shieldButton->Clicked.Add(this, [this] { Clicked.Raise(); });
}

void TouchShield::Start() {
    // Drawn, and so hit, in front of the cell's content.
    Object()->SetAsLastSibling();
}

void TouchShield::SetShieldEnabled(bool enabled) {
    shieldButton->SetInteractable(enabled);
    // A button stops the pointer by itself, so it leaves the hit test, face and all, for taps to pass
    // through.
    shieldButton->Item()->setEnabled(enabled);
}

bool TouchShield::IsShieldEnabled() const {
    return shieldButton->Interactable() && shieldButton->Item()->isEnabled();
}

} // namespace Vexlin
