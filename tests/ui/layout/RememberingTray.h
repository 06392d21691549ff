#pragma once

#include "ui/layout/hosting/FloatingPopupControllerBase.h"

namespace Vexlin::Testing {

/// A floating tray of a test, shown from its data, with the user's choices played by hand.
class RememberingTray : public FloatingPopupControllerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void Open(const FloatingPopupData<>& data, bool forceMaximized = false) {
        Switch(data, false, forceMaximized);
    }
    void UserMaximizes() { OnMaximizeSelected(); }
    void UserMinimizes() { OnMinimizeSelected(); }
};

} // namespace Vexlin::Testing
