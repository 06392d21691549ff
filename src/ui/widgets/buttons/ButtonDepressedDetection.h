#pragma once

#include "engine/controls/Button.h"
#include "ui/widgets/buttons/ButtonDepressedDetectionBase.h"

namespace Vexlin {

/// Watches a plain button: that of its own object, unless another is named.
class ButtonDepressedDetection : public ButtonDepressedDetectionBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        if (!deactivatedButton) {
            deactivatedButton = GetComponent<Button>();
        }
    }

    bool IsInteractable() const override { return deactivatedButton && deactivatedButton->Interactable(); }

private:
    AUTHORED_REF(Button, deactivatedButton);
};

} // namespace Vexlin
