#pragma once

#include "ui/design/components/InteractableSaffelAssetPresenter.h"
#include "ui/design/components/ToggleButtonView.h"

namespace Vexlin {

/// A design toggle as screens see it. Of the common events it raises `OnClick` only.
class ToggleButtonPresenter
    : public InteractableSaffelAssetPresenter<ToggleButtonComponentController, ToggleButtonView> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The user flipped the switch.
    Event<bool> OnToggle;

    /// What `SetToggled` was last given. The user's changes only come through `OnToggle`.
    bool Toggled() const { return toggled; }
    void SetToggled(bool state);

protected:
    void Listen(ToggleButtonView& source) override;

private:
    bool toggled = false;
};

} // namespace Vexlin
