#pragma once

#include "engine/controls/Selectable.h"
#include "ui/design/tokens/TokenController.h"

namespace Vexlin {

/// The colour of a control in each of its states.
struct ButtonStateTokens {
    Q_GADGET
    Q_PROPERTY(Vexlin::AlphaColorTokenData normal MEMBER normal)
    Q_PROPERTY(Vexlin::AlphaColorTokenData pressed MEMBER pressed)
    Q_PROPERTY(Vexlin::AlphaColorTokenData disabled MEMBER disabled)

public:
    AlphaColorTokenData normal;
    AlphaColorTokenData pressed;
    AlphaColorTokenData disabled;

    bool operator==(const ButtonStateTokens&) const = default;
};

/// Records which tokens a control's states stand for. It applies nothing: controls bind their own looks.
class SelectableColorTokenController : public SaffelControllerBase {
    Q_OBJECT
    QML_ELEMENT

private:
    AUTHORED_REF(Selectable, selectable);
    AUTHORED_REF(SceneObject, dragButton);
    AUTHORED(QList<Vexlin::ButtonStateTokens>, stateColors);
};

} // namespace Vexlin
