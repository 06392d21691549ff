#pragma once

#include "engine/objects/Component.h"
#include "ui/debug/IDebugMenu.h"

namespace Vexlin {

class ConsoleGui;
class Toggle;

/// The debug menu's log page: the console, with a switch that keeps only warnings and errors.
class DebugLog : public Component, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    AUTHORED_REF(ConsoleGui, console);
    AUTHORED_REF(Toggle, problemsOnlyToggle);
};

} // namespace Vexlin
