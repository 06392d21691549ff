#pragma once

#include "ui/enhanceables/Enhanceable.h"

namespace Vexlin {

/// Activates an object above level 0, or only at level 0.
class ActiveToggleEnhanceable : public Enhanceable {
    Q_OBJECT
    QML_ELEMENT

protected:
    void RefreshLevel() override {
        const Ref<SceneObject> object = toggleObject ? toggleObject.GetRef() : Object();
        const bool wanted = (Level() > 0) != activeAtMin;
        if (object->IsActive() != wanted) {
            object->SetActive(wanted);
        }
    }

private:
    /// The own object by default, which must then be authored active so that this wakes.
    AUTHORED_REF(SceneObject, toggleObject);
    AUTHORED(bool, activeAtMin, false);
};

} // namespace Vexlin
