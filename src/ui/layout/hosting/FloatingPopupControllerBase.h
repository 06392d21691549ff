#pragma once

#include "ui/layout/hosting/FloatingPopupData.h"
#include "ui/popups/trays/FloatingPopupController.h"
#include "ui/popups/trays/PopupTray.h"

namespace Vexlin {

/// A floating tray that is set up from its data each time it shows, and that reopens maximised when the user
/// left it so, per kind of tray and settings key, across restarts.
class FloatingPopupControllerBase : public PopupTray {
    Q_OBJECT

public:
    /// Whether the tray was left maximised under the data's settings key.
    bool GetWasMaximized(const FloatingPopupData<>& data) const;

protected:
    void ShowInternal(const FloatingPopupData<>& data, float transitionOverride = 0) {
        Switch(data, false, false, transitionOverride);
    }
    /// Applies the data, then opens the tray or changes its content in place.
    void Switch(const FloatingPopupData<>& data, bool switching, bool forceMaximized,
                float transitionOverride = 0);

    void OnMaximizeSelected() override;
    void OnMinimizeSelected() override;

private:
    void OnMaximizeSelected(bool maximized);
    QString PreferenceName(const QString& key) const;

    AUTHORED_REF(SceneObject, backgroundBlocker);

    QString settingsKey;
};

} // namespace Vexlin
