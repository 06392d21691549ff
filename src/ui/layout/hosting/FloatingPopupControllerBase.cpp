/*
 * Copies a popup's data onto the tray before it opens or swaps content, and remembers per settings
 * key whether the user left it maximised. The key taken in at each switch is the one that later
 * choices are saved under.
 */
#include "ui/layout/hosting/FloatingPopupControllerBase.h"

#include "engine/text/TypeName.h"
#include "platform/storage/PlayerPrefs.h"

namespace Vexlin {

QString FloatingPopupControllerBase::PreferenceName(const QString& key) const {
    // typeid on the object gives its most derived type, so two kinds of tray with the same key
    // keep separate entries. A key of A yields the type name followed by ['A'].
    return TypeName(typeid(*this)) + "['" + key + "']";
}

bool FloatingPopupControllerBase::GetWasMaximized(const FloatingPopupData<>& data) const {
    return !data.SettingsKey.isEmpty() && PlayerPrefs::GetInt(PreferenceName(data.SettingsKey), 0) > 0;
}

void FloatingPopupControllerBase::Switch(const FloatingPopupData<>& data, bool switching, bool forceMaximized,
                                         float transitionOverride) {
    // A setting that is absent is not reset here, so the tray keeps the value it already has.
    if (data.MinMargin) {
        SetInitMargin(*data.MinMargin);
    }
    if (data.MaxMargin) {
        SetMaxMargin(*data.MaxMargin);
    }
    if (data.AllowClose) {
        SetAllowClose(*data.AllowClose);
    }
    if (data.ForceCloseAnimation) {
        SetForceCloseAnimation(*data.ForceCloseAnimation);
    }
    SetDrugButtonVisible(data.ShowDragBottom);
    settingsKey = data.SettingsKey;
    // A forced maximise wins over the stored choice but is not itself stored here.
    const bool maximized = forceMaximized || GetWasMaximized(data);
    backgroundBlocker.SetActive(!data.AllowBackgroundInteraction);
    if (switching) {
        SwitchPopup(maximized, transitionOverride);
    } else {
        ShowPopup(maximized, transitionOverride);
    }
}

void FloatingPopupControllerBase::OnMaximizeSelected() {
    PopupTray::OnMaximizeSelected();
    OnMaximizeSelected(true);
}

void FloatingPopupControllerBase::OnMinimizeSelected() {
    PopupTray::OnMinimizeSelected();
    OnMaximizeSelected(false);
}

void FloatingPopupControllerBase::OnMaximizeSelected(bool maximized) {
    if (settingsKey.isEmpty()) {
        return;
    }
    PlayerPrefs::SetInt(PreferenceName(settingsKey), maximized ? 1 : 0);
    PlayerPrefs::Save();
}

} // namespace Vexlin
