/*
 * Connects the older rows' controls to the settings item on the same object, which decides whether
 * the row is active, gives its first value, and accepts or refuses changes. A tap or a toggle
 * change goes to OnToggleButtonClicked, which asks the item and then raises BroadcastStateChange;
 * a nester row listens to that event to show or hide its content. The `toggling` flag keeps a
 * state set by code from being taken for a tap. The slider waits for a pause in the drag before it
 * hands its value over.
 */
#include "features/settings/presentation/obsolete/ObsoleteWidgets.h"

#include "engine/controls/Button.h"
#include "engine/controls/Slider.h"
#include "engine/tasks/Tasks.h"
#include "features/settings/presentation/widgets/AppSettingWidgets.h"
#include "features/settings/presentation/widgets/ValueAppSettingBase.h"
#include "ui/loading/LoadingManager.h"
#include "ui/widgets/buttons/ComplexToggle.h"

namespace Vexlin::Settings {

void AppSettingToggleItem::Start() {
    if (button) {
        button->Clicked.Add(this, &AppSettingToggleItem::OnButtonTapped);
    }
    if (!myComplexToggle) {
        myComplexToggle = GetComponent<ComplexToggle>();
    }
    settingsItem = GetComponent<IValueAppSettingsItem<bool>>();
    if (settingsItem) {
        Object()->SetActive(settingsItem->Initialize());
        ApplyState(settingsItem->Value());
        settingsItem->ValueUpdated().Add(this, &AppSettingToggleItem::OnValueUpdated);
        // ApplyState does not raise this event, so listeners such as a nester row get the starting
        // state from here.
        BroadcastStateChange.Raise(settingsItem->Value());
    }
    // Added after the first ApplyState, so placing the item's value cannot start a change request.
    if (myComplexToggle) {
        myComplexToggle->ValueChanged.Add(this, [this](bool state) { OnToggleButtonClicked(state); });
    }
}

void AppSettingToggleItem::SetToggle(bool toggleEnabled, bool silent) {
    isEnabled = toggleEnabled;
    if (myComplexToggle) {
        if (silent) {
            myComplexToggle->SetIsOnWithoutNotify(toggleEnabled);
            myComplexToggle->UpdateState();
        } else {
            // Unlike the silent path, this can come back through ValueChanged into
            // OnToggleButtonClicked, so Toggle() may lead to a request to the item.
            myComplexToggle->SetIsOn(toggleEnabled);
        }
    }
    if (slider) {
        silent ? slider->SetValueWithoutNotify(toggleEnabled ? 1 : 0)
               : slider->SetValue(toggleEnabled ? 1 : 0);
    }
    goldFoil.SetActive(toggleEnabled);
}

bool AppSettingToggleItem::Toggle() {
    SetToggle(!isEnabled, false);
    return isEnabled;
}

void AppSettingToggleItem::ApplyState(bool toggled) {
    if (toggling) {
        return;
    }
    toggling = true;
    if (myComplexToggle) {
        // If this raises ValueChanged, OnToggleButtonClicked sees `toggling` and returns at once
        // instead of asking the item again.
        myComplexToggle->SetIsOn(toggled);
    }
    SetToggle(toggled, true);
    toggling = false;
}

void AppSettingToggleItem::OnValueUpdated(bool enabled) {
    ApplyState(enabled);
    BroadcastStateChange.Raise(enabled);
}

Task<> AppSettingToggleItem::OnToggleButtonClicked(bool state) {
    if (toggling) {
        co_return;
    }
    if (!settingsItem) {
        // `isEnabled` is not changed here, so a second tap on `button` reports the same state
        // unless a listener calls SetToggle.
        ToggleButtonClicked.Raise();
        BroadcastStateChange.Raise(state);
        co_return;
    }
    // Shows the old state while the item decides. Tapping a switch that is off gives `state` true:
    // false is shown during the wait, then true if accepted. If refused, false stays and neither
    // event is raised.
    ApplyState(!state);
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const bool accepted = co_await settingsItem->TryHandleValueChangeAsync(state);
    loading.Hide();
    if (accepted) {
        ApplyState(state);
        ToggleButtonClicked.Raise();
        BroadcastStateChange.Raise(state);
    }
}

void AppSettingButtonItem::Awake() {
    button->Clicked.Add(this, &AppSettingButtonItem::OnButtonClicked);
    buttonSettingsItem = GetComponent<IButtonAppSettingsItem>();
    if (buttonSettingsItem) {
        Object()->SetActive(buttonSettingsItem->Initialize());
    }
}

Task<> AppSettingButtonItem::OnButtonClicked() {
    if (!buttonSettingsItem) {
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await buttonSettingsItem->TryHandleButtonPressAsync();
}

void AppSettingNesterToggleItem::Awake() {
    if (nestingToggle) {
        nestingToggle->BroadcastStateChange.Add(this, &AppSettingNesterToggleItem::ToggleNested);
    }
}

void AppSettingNesterToggleItem::ToggleNested(bool show) {
    content.SetActive(show);
}

void AppSettingSliderObsolete::Awake() {
    settingsItem = GetComponent<IValueAppSettingsItem<double>>();
    if (!settingsItem) {
        return;
    }
    Object()->SetActive(settingsItem->Initialize());
    if (slider) {
        slider->SetValueWithoutNotify(static_cast<float>(settingsItem->Value()));
        slider->ValueChanged.Add(this, &AppSettingSliderObsolete::HandleSliderValueChange);
    }
}

void AppSettingSliderObsolete::HandleSliderValueChange(float sliderValue) {
    value = sliderValue;
    // Each new value restarts the wait. Values at 0, 0.1 and 0.2 seconds lead to one call at about
    // 0.45 seconds, with the third value.
    setDelay.Stop();
    setDelay = SetValueDelayed();
}

Routine AppSettingSliderObsolete::SetValueDelayed() {
    co_await Delay(AppSettingSlider::HandOverDelay);
    // Cleared before the hand-over, so OnDestroy finds nothing pending and does not send the value
    // a second time.
    setDelay = {};
    if (settingsItem) {
        settingsItem->TryHandleValueChangeAsync(value);
    }
}

void AppSettingSliderObsolete::OnDestroy() {
    if (setDelay && !setDelay.IsCompleted()) {
        setDelay.Stop();
        if (settingsItem) {
            settingsItem->TryHandleValueChangeAsync(value);
        }
    }
}

} // namespace Vexlin::Settings
