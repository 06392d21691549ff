#pragma once

#include "core/prefs/PlayerPrefRecord.h"
#include "engine/objects/Component.h"
#include "features/settings/presentation/items/BaseAppSettingsItem.h"
#include "ui/design/tokens/TokenData.h"

namespace Vexlin {
class Button;
class ButtonPresenter;
class FpsCounter;
class SliderPresenter;
class TextItem;
class ToggleButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Settings {

/// A sample of the design controls for developers: two buttons, a switch whose state is kept and asked
/// for, and a slider.
class Prototype : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ToggleStateKey = "PrototypeToggleState";

    using Component::Component;

    Ref<ButtonPresenter> Button1() const;
    Ref<ButtonPresenter> Button2() const;
    Ref<ToggleButtonPresenter> Toggle() const;
    Ref<SliderPresenter> Slider() const;

    void SetToggled(bool toggled);
    void OnButton1Clicked();
    void OnButton2Clicked();
    void OnValueChanged(float) {}
    Task<> OnToggle(bool toggled);

protected:
    void Start() override;

private:
    AUTHORED_EXPECTED(ButtonPresenter, button1);
    AUTHORED_EXPECTED(ButtonPresenter, button2);
    AUTHORED_EXPECTED(ToggleButtonPresenter, toggle);
    AUTHORED_EXPECTED(SliderPresenter, slider);
    AUTHORED(Vexlin::IconTokenData, toggledButton1Icon);
    AUTHORED(Vexlin::IconTokenData, untoggledButton1Icon);
    AUTHORED(Vexlin::ColorTokenData, toggledButton1TextColor);
    AUTHORED(Vexlin::ColorTokenData, untoggledButton1TextColor);

    PlayerPrefRecord<int> toggleState{ToggleStateKey, 0};
};

/// The settings of the contests' debugging overlay, which hides itself when it is made. Its objects follow
/// its states: whether the overlay is to be seen, whether it is active, and whether the screen is turned.
class HUD : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Shows and hides the objects of each state; a state that does not hold shows its opposite's.
    void SwitchObjects(bool active);

protected:
    void Awake() override;
    void OnEnable() override { SwitchObjects(true); }
    void OnDisable() override { SwitchObjects(false); }

private:
    AUTHORED(bool, visible, false);
    AUTHORED_REF(Vexlin::FpsCounter, fpsCounter);
    /// Keys of screen density (dots per inch) to scale.
    AUTHORED(QList<QPointF>, dpiCurve, {QPointF(0, 2), QPointF(500, 1)});
    AUTHORED(float, minScale, 1);
    AUTHORED(float, maxScale, 1.5F);
    AUTHORED(float, minScaleZoom, 0.25F);
    AUTHORED(float, maxScaleZoom, 4);
    AUTHORED(float, scaleZoomFactor, 0.05F);
    AUTHORED_REF(SceneObject, enableOnVisible);
    AUTHORED_REF(SceneObject, disableOnVisible);
    AUTHORED_REF(SceneObject, enableOnActive);
    AUTHORED_REF(SceneObject, disableOnActive);
    AUTHORED_REF(SceneObject, enableOnActiveAndRotated);
    AUTHORED_REF(SceneObject, disableOnActiveAndRotated);
    AUTHORED_REF(SceneObject, enableOnActiveAndNotRotated);
    AUTHORED_REF(SceneObject, disableOnActiveAndNotRotated);
};

/// The developers' tools, offered only where the configuration's `Debug` section turns "Tools" on.
class AppSettingsDeveloperTools : public BaseButtonAppSettingsItem {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto PopupTemplate = "DeveloperToolsTemplate";

    using BaseButtonAppSettingsItem::BaseButtonAppSettingsItem;

    QString SwrveParameter() const override { return {}; }
    bool IsItemEnabled() const override;
    Task<bool> TryHandleButtonPressAsync() override;
};

/// Opens a sample notification in full, as the notifications screen would.
class NotificationDetailsSample : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, button);
};

/// Shows the memory inspector's summary of what is loaded now.
class MemoryReportButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, button);
    AUTHORED_REQUIRED(TextItem, reportText);
};

} // namespace Vexlin::Settings
