/*
 * Finds the button in `Awake` and ties its click to a cancel of the step; if the button is
 * missing, nothing is connected.
 */
#include "ui/sequences/SequenceActionSkipButton.h"

#include "core/utility/Check.h"
#include "engine/controls/Button.h"
#include "ui/sequences/SequenceAction.h"

namespace Vexlin {

void SequenceActionSkipButton::Awake() {
    button = GetComponent<Button>();
    if (!Check(this, button, "button")) {
        return;
    }
    button->Clicked.Add(this, [this] { action->Cancel(); });
}

void SequenceActionSkipButton::OnDestroy() {
    button = {};
}

} // namespace Vexlin
