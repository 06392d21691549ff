#pragma once

#include "engine/geometry/Vector3.h"
#include "engine/objects/Ref.h"

#include <QMatrix4x4>

#include <array>

namespace Vexlin {
class Transform;
} // namespace Vexlin

namespace Vexlin::InspectMode {

/// The eight world corners of a box given in a node's own space, and half the lengths of its edges. Corner i
/// takes the maximum on x when bit 2 of i is set, on y for bit 1 and on z for bit 0.
class InspectableBounds {
public:
    using Corners = std::array<Vector3, 8>;

    static Corners WorldCorners(const Ref<Transform>& root, Vector3 minSize, Vector3 maxSize, Vector3 offset);
    /// The same, for a node whose placing in the world the caller has at hand.
    static Corners WorldCorners(const QMatrix4x4& toWorld, Vector3 minSize, Vector3 maxSize, Vector3 offset);

    /// Measures the box: its corners without offset, and its extents in world distances.
    void CalculateSize(const Ref<Transform>& root, Vector3 minSize, Vector3 maxSize);
    void CalculateSize(const QMatrix4x4& toWorld, Vector3 minSize, Vector3 maxSize);
    /// Only moves the corners; the extents stay.
    void CalculateCorners(const Ref<Transform>& root, Vector3 minSize, Vector3 maxSize, Vector3 offset);

    const Corners& GetCorners() const { return corners; }
    Vector3 Extents() const { return extents; }
    Vector3 Size() const { return extents * 2; }

private:
    Corners corners{};
    Vector3 extents;
};

} // namespace Vexlin::InspectMode
