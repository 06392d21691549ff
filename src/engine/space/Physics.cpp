/*
 * Tests a ray against the enabled colliders whose object is on a layer of the mask, then sorts the
 * hits by distance. A single ray cast runs the full one and takes its first hit, so it costs as
 * much.
 */
#include "engine/space/Physics.h"

#include "engine/records/StableSort.h"
#include "engine/space/Transform.h"

namespace Vexlin::Physics {

QList<RaycastHit> RaycastAll(const Ray& ray, int layerMask) {
    QList<RaycastHit> hits;
    for (Collider* collider : EnabledList<Collider>::All()) {
        const Transform::Placing placing = Transform::PlacingOf(collider->Item());
        if (!RenderLayer::IsInMask(placing.layer, layerMask)) {
            continue;
        }
        if (const std::optional<RaycastHit> hit = collider->Raycast(ray, placing.localToWorld)) {
            hits.append(*hit);
        }
    }
    // `Raycast` relies on this order to return the nearest hit.
    StableSort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask) {
    const QList<RaycastHit> hits = RaycastAll(ray, layerMask);
    return hits.isEmpty() ? std::nullopt : std::optional(hits.first());
}

} // namespace Vexlin::Physics
