#pragma once

#include "engine/controls/Graphic.h"

namespace Vexlin {

// For authored lists, whose entries may be unset or gone.

inline void SetAllActive(const QList<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

inline void CrossFadeAll(const QList<Ref<Graphic>>& graphics, Color tint, float seconds) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->CrossFadeColor(tint, seconds);
        }
    }
}

} // namespace Vexlin
