/*
 * Turns the pointer's position into a ray through the object's camera and reports each collider
 * hit that lies in that camera's world. Without a camera it reports nothing and has no surface.
 */
#include "engine/space/PhysicsRaycaster.h"

#include "engine/space/Physics.h"

namespace Vexlin {

Ref<Camera> PhysicsRaycaster::EventCamera() const {
    if (!camera) {
        camera = GetComponent<Camera>();
    }
    return camera;
}

void PhysicsRaycaster::Raycast(PointerEventData& event, RaycastResults& results) {
    const Ref<Camera> eventCamera = EventCamera();
    if (!eventCamera) {
        return;
    }
    for (const RaycastHit& hit : Physics::RaycastAll(eventCamera->ScreenPointToRay(event.position),
                                                     EventMask() & eventCamera->CullingMask())) {
        // The ray cast covers enabled colliders of other worlds too, so those are dropped here.
        if (eventCamera->IsInWorld(hit.collider->Item())) {
            results.push_back({hit.collider->Object(), hit.distance, hit.point, hit.normal});
        }
    }
}

QQuickItem* PhysicsRaycaster::Surface() const {
    const Ref<Camera> eventCamera = EventCamera();
    return eventCamera ? eventCamera->PointerSurface() : nullptr;
}

} // namespace Vexlin
