/*
 * Wires up the developers' samples and tools of the settings. The control sample keeps its switch
 * state in a player preference and draws the switch and the first button from it, while a change
 * made by hand goes through a question popup before it is kept. The overlay turns groups of
 * objects on and off from its own state and the window's shape. The remaining classes react to a
 * press by opening a popup or writing a memory report, and most popup calls first check that the
 * popup manager exists.
 */
#include "features/settings/presentation/debug/DebugTools.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "engine/controls/Button.h"
#include "engine/tasks/Tasks.h"
#include "engine/typography/TextItem.h"
#include "features/settings/presentation/debug/InGameDebugger.h"
#include "features/settings/presentation/widgets/ValueAppSettingBase.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/design/components/SliderPresenter.h"
#include "ui/design/components/ToggleButtonPresenter.h"
#include "ui/design/tokens/ColorTokenController.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/info/DisplayPopup.h"

#include <QQuickWindow>

#include <memory>

namespace Vexlin::Settings {

Ref<ButtonPresenter> Prototype::Button1() const {
    return button1.GetRef();
}

Ref<ButtonPresenter> Prototype::Button2() const {
    return button2.GetRef();
}

Ref<ToggleButtonPresenter> Prototype::Toggle() const {
    return toggle.GetRef();
}

Ref<SliderPresenter> Prototype::Slider() const {
    return slider.GetRef();
}

void Prototype::Start() {
    // The controls the sheet lacks are warned of as it wakes, and the others still work.
    if (button1) {
        button1->OnClick.Add(this, &Prototype::OnButton1Clicked);
    }
    if (button2) {
        button2->OnClick.Add(this, &Prototype::OnButton2Clicked);
    }
    if (toggle) {
        toggle->OnToggle.Add(this, &Prototype::OnToggle);
    }
    if (slider) {
        slider->OnValueChanged.Add(this, &Prototype::OnValueChanged);
    }
    // Draws the state kept from the last run; a stored value above 0 counts as on, and SetToggled
    // writes it back as 1.
    SetToggled(toggleState.Value() > 0);
}

void Prototype::SetToggled(bool toggled) {
    toggleState.SetValue(toggled ? 1 : 0);
    if (toggle) {
        toggle->SetToggled(toggled);
    }
    // The state is stored and the switch set by now, so a sheet without the first button loses
    // just the icon, ink and label.
    if (!button1) {
        return;
    }
    button1->SetIcon(0, toggled ? toggledButton1Icon : untoggledButton1Icon);
    if (const QList<Ref<ColorTokenController>> inks = button1->TextColorControllers(); !inks.isEmpty()) {
        if (const Ref<ColorTokenController>& ink = inks.first()) {
            ink->SetData(toggled ? toggledButton1TextColor : untoggledButton1TextColor);
        }
    }
    button1->SetText(0, StringAndParams::Raw(toggled ? "Toggled" : "Untoggled"));
}

void Prototype::OnButton1Clicked() {
    if (const auto popups = PopupManager::Instance()) {
        popups->Instantiate("BUTTON 1", QString());
    }
}

void Prototype::OnButton2Clicked() {
    if (const auto popups = PopupManager::Instance()) {
        popups->Instantiate("BUTTON 2", QString());
    }
}

Task<> Prototype::OnToggle(bool toggled) {
    const auto popups = PopupManager::Instance();
    if (!popups) {
        // With nobody to ask, the change is accepted at once.
        SetToggled(toggled);
        co_return;
    }
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await Delay(std::chrono::milliseconds(500));
    // The overlay would cover the question: it goes as the question comes.
    loading.Hide();
    // Until an answer comes, the switch may show the new position while toggleState still holds
    // the old one; the first callback stores the new state, the second puts the switch back. The
    // coroutine ends before the answer, so `toggled` is captured by value.
    popups->Instantiate("TOGGLE?", QString(), {}, {},
                        PopupCallback(this, [this, toggled] { SetToggled(toggled); }),
                        PopupCallback(this, [this] {
                            // The switch shows what is kept again.
                            if (toggle) {
                                toggle->SetToggled(toggleState.Value() > 0);
                            }
                        }));
}

void HUD::Awake() {
    Object()->SetActive(false);
    // Being switched off before it was ever on tells it nothing, so its objects start as for an inactive HUD.
    SwitchObjects(false);
}

void HUD::SwitchObjects(bool active) {
    const QQuickItem* stage =
        Object()->Item()->window() ? Object()->Item()->window()->contentItem() : nullptr;
    // Wider than tall counts as rotated: 1920 by 1080 does, 1080 by 1920 or a square does not.
    // Without a window there is no stage, and the screen counts as not rotated.
    const bool rotated = stage && stage->width() > stage->height();
    enableOnVisible.SetActive(visible);
    disableOnVisible.SetActive(!visible);
    enableOnActive.SetActive(active);
    disableOnActive.SetActive(!active);
    enableOnActiveAndRotated.SetActive(active && rotated);
    // Each disable object gets the exact opposite of its enable partner, so it also shows when the
    // HUD is inactive. Active on a 1920 by 1080 stage, the rotated pair shows its enable object
    // and the not-rotated pair its disable object; inactive, both pairs show their disable
    // objects.
    disableOnActiveAndRotated.SetActive(!(active && rotated));
    enableOnActiveAndNotRotated.SetActive(active && !rotated);
    disableOnActiveAndNotRotated.SetActive(!(active && !rotated));
}

bool AppSettingsDeveloperTools::IsItemEnabled() const {
    return ConfigManager::Get<bool>(ConfigSection::Debug, "Tools", false);
}

Task<bool> AppSettingsDeveloperTools::TryHandleButtonPressAsync() {
    const auto popups = PopupManager::Instance();
    const Ref<DisplayPopup> tools = popups ? popups->InstantiateNamed<DisplayPopup>(PopupTemplate) : nullptr;
    if (tools) {
        tools->Object()->SetActive(true);
    }
    // Nothing is waited for, so the task is already finished; it gives false when there is no
    // popup manager or no popup came of the template.
    return Task<bool>::Completed(bool(tools));
}

void NotificationDetailsSample::Awake() {
    button->Clicked.Add(this, [] {
        // The texts are looked up at each press, not when the button wakes.
        if (const auto popups = PopupManager::Instance()) {
            popups->ShowNotificationDetailsPopup(I2Loc::Get("Settings/SAMPLE_NOTIFICATION_TITLE"),
                                                 I2Loc::Get("Settings/SAMPLE_NOTIFICATION_BODY"),
                                                 I2Loc::Get("Settings/SAMPLE_NOTIFICATION_DATE"), "sample");
        }
    });
}

void MemoryReportButton::Awake() {
    button->Clicked.Add(this, [this] {
        // Setup has to come first, as the next line uses the instance without a check; it does
        // nothing when a debugger is already there.
        InGameDebugger::Setup();
        reportText->SetText(InGameDebugger::Instance()->ReportUsage("settings"));
    });
}

} // namespace Vexlin::Settings
