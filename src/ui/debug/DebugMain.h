#pragma once

#include "engine/objects/Component.h"
#include "ui/debug/IDebugMenu.h"

namespace Vexlin {

class DebugOption_RGBColor;
class FpsCounter;
class Toggle;

/// The debug menu's first page: debug mode, which survives restarts, and the frame-rate overlay and its
/// colour.
class DebugMain : public Component, public IDebugMenu {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnEnable() override;

private:
    AUTHORED_REF(Toggle, debugModeToggle);
    AUTHORED_REF(Toggle, fpsToggle);
    AUTHORED_REF(FpsCounter, fpsCounter);
    AUTHORED_REF(DebugOption_RGBColor, fpsColour);
};

} // namespace Vexlin
