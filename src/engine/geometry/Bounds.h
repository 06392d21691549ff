/*
 * Holds a box as its lowest and highest corners and works out its centre, size and other corners
 * from those two on demand.
 */
#pragma once

#include "engine/geometry/Vector3.h"

namespace Vexlin {

/// A box along the axes of some space.
struct Bounds {
    static constexpr int CornerCount = 8;

    Vector3 min;
    Vector3 max;

    static constexpr Bounds FromCenter(Vector3 center, Vector3 size) {
        return {center - size / 2, center + size / 2};
    }

    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Extents() const { return Size() / 2; }
    constexpr Vector3 Corner(int index) const {
        // Bits 4, 2 and 1 of the index pick the high side of x, y and z, so corner 5 is max.x,
        // min.y, max.z.
        return {(index & 4 ? max : min).x, (index & 2 ? max : min).y, (index & 1 ? max : min).z};
    }

    /// Grows to hold the point.
    void Encapsulate(Vector3 point) {
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
};

} // namespace Vexlin
