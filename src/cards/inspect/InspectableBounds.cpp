/*
 * Turns a box given by two local corners into eight world points and half edge lengths.
 * CalculateSize sets both, while CalculateCorners replaces the points alone, so a caller measures
 * first and can then shift the box.
 */
#include "cards/inspect/InspectableBounds.h"

#include "engine/space/Transform.h"

namespace Vexlin::InspectMode {

InspectableBounds::Corners InspectableBounds::WorldCorners(const Ref<Transform>& root, Vector3 minSize,
                                                           Vector3 maxSize, Vector3 offset) {
    // One placing for all eight: working it out climbs every transform above the root.
    return WorldCorners(root->LocalToWorld(), minSize, maxSize, offset);
}

InspectableBounds::Corners InspectableBounds::WorldCorners(const QMatrix4x4& toWorld, Vector3 minSize,
                                                           Vector3 maxSize, Vector3 offset) {
    Corners result{};
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 4) != 0 ? maxSize.x : minSize.x, (i & 2) != 0 ? maxSize.y : minSize.y,
                            (i & 1) != 0 ? maxSize.z : minSize.z};
        // Added after the mapping, so the offset is a world displacement that the root's rotation
        // and scale leave alone.
        result[i] = Vector3(toWorld.map(local.ToQt())) + offset;
    }
    return result;
}

void InspectableBounds::CalculateSize(const Ref<Transform>& root, Vector3 minSize, Vector3 maxSize) {
    CalculateSize(root->LocalToWorld(), minSize, maxSize);
}

void InspectableBounds::CalculateSize(const QMatrix4x4& toWorld, Vector3 minSize, Vector3 maxSize) {
    corners = WorldCorners(toWorld, minSize, maxSize, {});
    // Corners 4, 2 and 1 differ from corner 0 only on x, y and z. A local width of 2 under a scale
    // of 3 gives 6, so extent 3.
    extents = {Vector3::Distance(corners[0], corners[4]) / 2, Vector3::Distance(corners[0], corners[2]) / 2,
               Vector3::Distance(corners[0], corners[1]) / 2};
}

void InspectableBounds::CalculateCorners(const Ref<Transform>& root, Vector3 minSize, Vector3 maxSize,
                                         Vector3 offset) {
    corners = WorldCorners(root, minSize, maxSize, offset);
}

} // namespace Vexlin::InspectMode
