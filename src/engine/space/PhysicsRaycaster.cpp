#include "engine/space/PhysicsRaycaster.h"

#include "engine/space/Physics.h"

namespace Vexlin {

void PhysicsRaycaster::Raycast(PointerEventData& event, RaycastResults& results) {
    const Ref<Camera> camera = EventCamera();
    if (!camera) {
        return;
    }
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(event.position), EventMask())) {
        if (camera->Sees(hit.collider->Item())) {
            results.push_back({hit.collider->Object(), hit.distance, hit.point, hit.normal});
        }
    }
}

QQuickItem* PhysicsRaycaster::Surface() const {
    const Ref<Camera> camera = EventCamera();
    return camera ? camera->PointerSurface() : nullptr;
}

} // namespace Vexlin
