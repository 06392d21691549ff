/*
 * Turns button taps and slider drags into one flip. Both end in OnClicked, which raises the click,
 * applies the new state and then raises OnToggle.
 */
#include "ui/design/components/ToggleButtonView.h"

#include "core/logging/VELog.h"
#include "core/utility/Check.h"
#include "engine/input/Input.h"

#include <QScopedValueRollback>

namespace Vexlin {

void ToggleButtonView::ApplyState(bool state, bool silent) {
    if (toggling) {
        return;
    }
    const QScopedValueRollback guard(toggling, true);
    toggled = state;
    const float end = toggled ? 1 : 0;
    silent ? slider->SetValueWithoutNotify(end) : slider->SetValue(end);
    showOnToggled.SetActive(toggled);
    showOnUntoggled.SetActive(!toggled);
}

void ToggleButtonView::Awake() {
    SaffelAssetView::Awake();
    if (Check(this, button, "button")) {
        button->Clicked.Add(this, &ToggleButtonView::OnButtonClicked);
    }
    slider->ValueChanged.Add(this, &ToggleButtonView::OnSliderValueChanged);
}

void ToggleButtonView::LateUpdate() {
    // The mark is dropped at the first LateUpdate that finds the pointer released, so the click
    // that ends a drag has to arrive before that.
    flippedByThisTouch = flippedByThisTouch && Input::PointerIsHeld();
}

void ToggleButtonView::GatherReferences() {
    if (!button) {
        button = GetComponent<Button>();
    }
    Gather(slider);
}

void ToggleButtonView::OnSetInteractable(bool value) {
    button.SetInteractable(value);
    slider->SetInteractable(value);
}

void ToggleButtonView::OnButtonClicked() {
    if (!flippedByThisTouch) {
        OnClicked();
    }
}

void ToggleButtonView::OnClicked() {
    OnHandleClick();
    // Logged before the flip, so it names the coming state: a toggle that is on logs "OFF".
    VELog::LogWarning(QString("View emitted toggle ") + (toggled ? "OFF" : "ON"));
    SetToggled(!toggled);
    OnToggle.Raise(toggled);
}

void ToggleButtonView::OnSliderValueChanged(float value) {
    // Any value above 0 counts as on. From off, a drag to 0.2 flips it and the slider is set to 1;
    // from on, it must reach 0.
    if (!toggling && toggled != (value > 0)) {
        flippedByThisTouch = true;
        OnClicked();
    }
}

} // namespace Vexlin
