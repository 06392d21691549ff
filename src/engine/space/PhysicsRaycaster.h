#pragma once

#include "engine/input/Raycaster.h"
#include "engine/space/Camera.h"
#include "engine/space/Collider.h"

namespace Vexlin {

/// Lets the pointer hit the colliders that its object's camera sees.
class PhysicsRaycaster : public Raycaster {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Narrows the camera's layers down further.
    OBSERVABLE(int, eventMask, EventMask, RenderLayer::Everything);

    using Raycaster::Raycaster;

    /// The object's camera. The pointer asks for it several times at each move, so the one found is kept for
    /// as long as it lives: a component stays with its object.
    Ref<Camera> EventCamera() const;

    void Raycast(PointerEventData& event, RaycastResults& results) override;
    QQuickItem* Surface() const override;

private:
    mutable Ref<Camera> camera;
};

} // namespace Vexlin
