#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/objects/Component.h"

namespace Vexlin {

/// Hit-tests its object and all inside it. Canvases on the screen are tested without one; there it is only a
/// switch, and while it is disabled the pointer passes through. On an off-screen canvas, a `Raycaster` calls
/// it.
class GraphicRaycaster : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Appends what lies at `event.position`, which is in the screen space of this object.
    void Raycast(const PointerEventData& event, RaycastResults& results) const;
};

} // namespace Vexlin
