#pragma once

#include "engine/objects/Component.h"
#include "ui/utility/GraphicLists.h"

namespace Vexlin {

/// Shows one of its surfaces while it is enabled. All instances share the turn, so successive cards differ.
class SurfaceEffectsRandomizer : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override {
        if (!surfaces.isEmpty()) {
            const qsizetype shown = displayIndex % surfaces.size();
            displayIndex = (shown + 1) % surfaces.size();
            surfaces[shown]->SetActive(true);
        }
    }

    void OnDisable() override { surfaces.SetActive(false); }

private:
    static inline qsizetype displayIndex = 0;

    AUTHORED_LIST(SceneObject, surfaces);
};

} // namespace Vexlin
