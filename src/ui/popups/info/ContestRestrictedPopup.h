#pragma once

#include "engine/objects/Component.h"
#include "ui/popups/PopupCallback.h"

namespace Vexlin {

class Button;
class Toggle;

/// Warns before a restricted contest is entered, with a switch that silences the warning for good.
class ContestRestrictedPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(PopupCallback accept = {}, PopupCallback cancel = {});

protected:
    void Awake() override;

private:
    void OnAccept();
    void OnCancel();
    void Close();

    AUTHORED_REQUIRED(Button, cancelButton);
    AUTHORED_REQUIRED(Button, acceptButton);
    AUTHORED_REQUIRED(Toggle, muteToggle);

    PopupCallback onAccept;
    PopupCallback onCancel;
    bool closed = false;
};

} // namespace Vexlin
