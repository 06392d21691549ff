#pragma once

#include "engine/objects/Component.h"
#include "ui/debug/IDebugMenu.h"

namespace Vexlin {

class Button;

/// The debug menu's toaster page: shows sample toasters, plain and with a link, to check their look.
class ToastersDebugMenu : public Component, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    void Show(bool withLink);

    AUTHORED_REF(Button, plainButton);
    AUTHORED_REF(Button, linkButton);
};

} // namespace Vexlin
