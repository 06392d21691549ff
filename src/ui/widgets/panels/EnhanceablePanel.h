#pragma once

#include "engine/controls/Button.h"
#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

namespace Fields {
class PropertyField;
}

/// Turns buttons into a switch that minimizes and maximizes an enhanceable.
class EnhanceablePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised when a change starts, and when its level has been reached.
    Event<> OnMinimize;
    Event<> OnMinimizeComplete;
    Event<> OnMaximize;
    Event<> OnMaximizeComplete;

    bool Minimized() const { return minimized; }
    /// These apply the state even if the panel is in it already.
    void Minimize() { SetState(true); }
    void Maximize() { SetState(false); }
    void Toggle() { SetState(!minimized); }
    /// Minimizes at once and silently.
    void Reset();

    void SetToggleButton(const Ref<Button>& button);
    void ChangeButtonVisibility(bool showButton);

protected:
    void Awake() override;

private:
    void SetState(bool isMinimized);
    QList<Ref<Button>> Buttons() const;

    AUTHORED_REF(Enhanceable, controller);
    AUTHORED_REF(Button, toggleButton);
    AUTHORED_REF(SceneObject, toggleButtonImage);
    AUTHORED_LIST(Button, toggleButtons);
    AUTHORED(bool, minimized, true);
    /// Told "Minimized" or "Maximized" at each change, for looks that follow the state.
    AUTHORED_LIST(Vexlin::Fields::PropertyField, statePropertyFields);
};

} // namespace Vexlin
