/*
 * Runs the current settings rows: a switch, a slider, a button and a text line, each backed by an
 * item on its own object. The switch and slider let ValueAppSettingBase::Start find and initialize
 * the item first, then fill their control from it and add their handler last. User changes go to
 * the item's TryHandleValueChangeAsync, while changes the item makes itself come back through
 * OnValueUpdated.
 */
#include "features/settings/presentation/widgets/AppSettingWidgets.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/design/components/SliderPresenter.h"
#include "ui/design/components/ToggleButtonPresenter.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin::Settings {

void ReportMissingPart(const QObject* widget, const char* field) {
    // metaObject() is virtual, so a call from the shared base still names the concrete widget, as
    // in "Vexlin::Settings::AppSettingSlider has invalid 'settingsItem' value".
    VELog::LogWarning(Format("{0} has invalid '{1}' value", widget->metaObject()->className(), field));
}

void AppSettingToggle::Start() {
    ValueAppSettingBase::Start();
    // Relies on the base Start having run: `initialized` stays false without an item or when the
    // item declines, and the switch then takes no input.
    toggle->SetInteractable(settingsItem && initialized);
    if (!settingsItem) {
        return;
    }
    SetValue(settingsItem->Value());
    toggle->OnToggle.Add(this, &AppSettingToggle::OnToggleButtonClicked);
}

void AppSettingToggle::SetValue(bool toggled) {
    toggle->SetToggled(toggled);
    ShowNested(toggled);
}

void AppSettingToggle::ShowNested(bool show) {
    for (const Ref<SceneObject>& nested : nestingObjects) {
        if (nested) {
            nested->SetActive(show);
        }
    }
}

void AppSettingToggle::OnEnable() {
    // Before the first Start `initialized` is false, so nested objects stay hidden; later this
    // brings back what OnDisable hid, if the switch is on.
    ShowNested(initialized && toggle->Toggled());
}

Task<> AppSettingToggle::OnToggleButtonClicked(bool toggled) {
    if (!settingsItem) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool accepted = co_await settingsItem->TryHandleValueChangeAsync(toggled);
    loading.Hide();
    // A refusal goes back to the opposite of the request: asking for true and being refused sets
    // false. The nested objects follow the same result.
    SetValue(accepted ? toggled : !toggled);
}

void AppSettingSlider::Start() {
    ValueAppSettingBase::Start();
    slider->SetInteractable(settingsItem && initialized);
    if (!settingsItem) {
        return;
    }
    slider->SetRange(minValue, maxValue, false);
    slider->SetValue(static_cast<float>(settingsItem->Value()));
    slider->SetMark(static_cast<float>(settingsItem->DefaultValue()));
    slider->SetMarkVisible(true);
    // Added after the range, value and mark are in place, so none of those calls can reach
    // HandleSliderValueChange and be handed back to the item.
    slider->OnValueChanged.Add(this, &AppSettingSlider::HandleSliderValueChange);
}

void AppSettingSlider::HandleSliderValueChange(float sliderValue) {
    value = sliderValue;
    setDelay.Stop();
    setDelay = SetValueDelayed();
}

Routine AppSettingSlider::SetValueDelayed() {
    co_await Delay(HandOverDelay);
    setDelay = {};
    if (settingsItem) {
        settingsItem->TryHandleValueChangeAsync(value);
    }
}

void AppSettingSlider::OnValueUpdated(double newValue) {
    slider->SetValue(static_cast<float>(newValue));
}

void AppSettingSlider::OnDestroy() {
    // A drag that has not been handed over yet still counts.
    if (setDelay && !setDelay.IsCompleted()) {
        // Stopped first, so the delayed routine cannot hand over the same value again after this
        // direct call.
        setDelay.Stop();
        if (settingsItem) {
            settingsItem->TryHandleValueChangeAsync(value);
        }
    }
}

void AppSettingButton::Start() {
    buttonSettingsItem = GetComponent<IButtonAppSettingsItem>();
    // False both without an item and when the item declines. Only the second case hides the
    // object; without an item the row keeps its visibility, but its button is not interactable.
    const bool offered = buttonSettingsItem && buttonSettingsItem->Initialize();
    if (buttonSettingsItem) {
        Object()->SetActive(offered);
    } else {
        ReportMissingPart(this, "buttonSettingsItem");
    }
    if (!button) {
        return;
    }
    button->SetInteractable(offered);
    button->OnClick.Add(this, &AppSettingButton::OnButtonClicked);
}

Task<> AppSettingButton::OnButtonClicked() {
    if (!buttonSettingsItem) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await buttonSettingsItem->TryHandleButtonPressAsync();
}

void AppSettingsTitleItem::Awake() {
    settingsItem = GetComponent<IValueAppSettingsItem<QString>>();
    if (!settingsItem) {
        return;
    }
    Object()->SetActive(settingsItem->Initialize());
    // Read once after Initialize; there is no ValueUpdated handler, so a later change of the
    // item's text is not shown here.
    title->SetText(settingsItem->Value());
}

} // namespace Vexlin::Settings
