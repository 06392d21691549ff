#pragma once

#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

/// Enables a component towards one end of the level, or only at that end.
class EnableToggleEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void RefreshLevel() override {
        if (enabledAtExactValue) {
            component->SetEnabled(Level() == (enabledAtMin ? 0 : 1));
        } else {
            component->SetEnabled(enabledAtMin ? Level() < 1 : Level() > 0);
        }
    }

private:
    AUTHORED_REF(Behaviour, component);
    AUTHORED(bool, enabledAtMin, false);
    AUTHORED(bool, enabledAtExactValue, false);
};

} // namespace Vexlin
