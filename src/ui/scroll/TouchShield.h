#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {

class Button;

/// An invisible button over a cell's content that catches taps while it is enabled, so that a tap on a cell
/// that is not selected selects it instead of reaching what the cell shows.
class TouchShield : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> Clicked;

    /// Whether the shield catches touches at all; while off, they reach the objects behind it.
    void SetShieldEnabled(bool enabled);
    bool IsShieldEnabled() const;

protected:
    void Awake() override;
    void Start() override;

private:
    AUTHORED_REQUIRED(Button, shieldButton);
};

} // namespace Vexlin
