#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Routine.h"
#include "features/settings/presentation/widgets/ValueAppSettingBase.h"

namespace Vexlin {
class ButtonPresenter;
class SliderPresenter;
class TextItem;
class ToggleButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Settings {

/// A settings row's switch. The objects in `nestingObjects` show only while it is on.
class AppSettingToggle : public ValueAppSettingBase<bool> {
    Q_OBJECT
    QML_ELEMENT

public:
    using ValueAppSettingBase::ValueAppSettingBase;

    void SetValue(bool toggled);
    void ShowNested(bool show);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { ShowNested(false); }
    void OnValueUpdated(bool toggled) override { SetValue(toggled); }

private:
    Task<> OnToggleButtonClicked(bool toggled);

    AUTHORED_REQUIRED(ToggleButtonPresenter, toggle);
    AUTHORED_LIST(SceneObject, nestingObjects);
};

/// A settings row's slider. Only the last value of a drag reaches the row, a quarter of a second after the
/// drag pauses.
class AppSettingSlider : public ValueAppSettingBase<double> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds HandOverDelay{0.25F};

    using ValueAppSettingBase::ValueAppSettingBase;

    void HandleSliderValueChange(float sliderValue);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnValueUpdated(double newValue) override;

private:
    Routine SetValueDelayed();

    AUTHORED_REQUIRED(SliderPresenter, slider);
    AUTHORED(float, minValue, 0.5F);
    AUTHORED(float, maxValue, 1.5F);
    Routine setDelay;
    double value = 0;
};

/// A settings row that is pressed.
class AppSettingButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Start() override;

private:
    Task<> OnButtonClicked();

    AUTHORED_EXPECTED(ButtonPresenter, button);
    Ref<IButtonAppSettingsItem> buttonSettingsItem;
};

/// A settings row that only shows its item's text, such as the version line.
class AppSettingsTitleItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(TextItem, title);
    Ref<IValueAppSettingsItem<QString>> settingsItem;
};

} // namespace Vexlin::Settings
