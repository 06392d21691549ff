#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Slider.h"
#include "ui/design/components/SaffelAssetView.h"

namespace Vexlin {

/// A switch that flips when its button is tapped, or when its slider is dragged to the other end.
class ToggleButtonView : public SaffelAssetView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The user flipped the switch.
    Event<bool> OnToggle;

    /// Raises no event.
    void SetToggled(bool state) { ApplyState(state, true); }
    /// `silent` keeps the change from the slider's own listeners.
    void ApplyState(bool state, bool silent);

protected:
    void Awake() override;
    void LateUpdate() override;
    void GatherReferences() override;
    void OnSetInteractable(bool value) override;

private:
    void OnButtonClicked();
    void OnClicked();
    void OnSliderValueChanged(float value);

    AUTHORED_REF(Button, button);
    AUTHORED_REQUIRED(Slider, slider);
    AUTHORED_LIST(SceneObject, showOnToggled);
    AUTHORED_LIST(SceneObject, showOnUntoggled);

    /// Set while the view itself changes the slider.
    bool toggling = false;
    bool toggled = false;
    /// The slider lies inside the button, so a touch that moved it also ends in a click, which must not undo
    /// it.
    bool flippedByThisTouch = false;
};

} // namespace Vexlin
