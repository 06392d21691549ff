#pragma once

#include "engine/controls/Button.h"
#include "ui/design/components/SaffelAssetView.h"

namespace Vexlin {

/// Turns the taps on its object's button into a design control's events.
class ButtonView : public SaffelAssetView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void GatherReferences() override;
    void OnSetInteractable(bool value) override;

private:
    AUTHORED_REF(Button, button);
};

} // namespace Vexlin
