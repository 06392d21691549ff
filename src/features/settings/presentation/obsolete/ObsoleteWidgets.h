#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/settings/presentation/items/IAppSettingsItem.h"

namespace Vexlin {
class Button;
class ComplexToggle;
class Slider;
} // namespace Vexlin

namespace Vexlin::Settings {

/// The older settings screen's switch. With an item on its object it works as the current switch does;
/// without one it only reports taps, and its screen sets what it shows.
class AppSettingToggleItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// A tap was taken, or the item accepted the change.
    Event<> ToggleButtonClicked;
    /// Raised with the state that the switch now shows.
    Event<bool> BroadcastStateChange;

    bool IsOn() const { return isEnabled; }
    void SetToggle(bool toggleEnabled) { SetToggle(toggleEnabled, false); }
    /// A silent change tells the switch's own controls nothing.
    void SetToggle(bool toggleEnabled, bool silent);
    bool Toggle();
    void ApplyState(bool toggled);

protected:
    void Start() override;

private:
    void OnValueUpdated(bool enabled);
    void OnButtonTapped() { OnToggleButtonClicked(!isEnabled); }
    Task<> OnToggleButtonClicked(bool state);

    // Each of the switch's controls is where its layout has one: a tap target, a toggle, a knob, a foil.
    AUTHORED_REF(ComplexToggle, myComplexToggle);
    AUTHORED_REF(Button, button);
    AUTHORED_REF(Slider, slider);
    AUTHORED_REF(SceneObject, goldFoil);
    Ref<IValueAppSettingsItem<bool>> settingsItem;
    bool toggling = false;
    bool isEnabled = true;
};

/// The older settings screen's button of a row with an item.
class AppSettingButtonItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    Task<> OnButtonClicked();

    AUTHORED_REQUIRED(Button, button);
    Ref<IButtonAppSettingsItem> buttonSettingsItem;
};

/// Shows the rows nested under a switch while that switch is on.
class AppSettingNesterToggleItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void ToggleNested(bool show);

protected:
    void Awake() override;

private:
    AUTHORED_REF(AppSettingToggleItem, nestingToggle);
    AUTHORED_REF(SceneObject, content);
};

/// The older settings screen's slider: the last value of a drag reaches the row a quarter of a second later.
class AppSettingSliderObsolete : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void HandleSliderValueChange(float sliderValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine SetValueDelayed();

    AUTHORED_REF(Slider, slider);
    Ref<IValueAppSettingsItem<double>> settingsItem;
    Routine setDelay;
    double value = 0;
};

} // namespace Vexlin::Settings
