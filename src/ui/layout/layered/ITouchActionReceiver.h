#pragma once

#include "engine/input/Input.h"
#include "engine/objects/Ref.h"
#include "engine/space/Collider.h"

#include <QObject>

namespace Vexlin {

class Camera;

/// A touchable surface in space that follows the first finger itself: the scene's raycaster hands it every
/// touch whose ray hits the surface's collider.
class ITouchActionReceiver {
public:
    virtual ~ITouchActionReceiver() = default;
    virtual void ReceiveTouch(const Ref<Camera>& camera, const Touch& touch, const RaycastHit& hit) = 0;
};

} // namespace Vexlin

Q_DECLARE_INTERFACE(Vexlin::ITouchActionReceiver, "Vexlin.ITouchActionReceiver")
