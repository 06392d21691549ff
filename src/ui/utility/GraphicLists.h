#pragma once

#include "engine/controls/Graphic.h"

namespace Vexlin {

/// Fades every graphic of a list to a tint; entries that are empty or gone are passed over.
inline void CrossFadeAll(const QList<Ref<Graphic>>& graphics, Color tint, float seconds) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->CrossFadeColor(tint, seconds);
        }
    }
}

} // namespace Vexlin
