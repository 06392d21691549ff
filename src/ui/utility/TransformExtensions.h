#pragma once

#include "engine/geometry/Bounds.h"
#include "engine/geometry/Rect.h"
#include "engine/space/Transform.h"

#include <array>
#include <span>

namespace Vexlin {

class Camera;

/// A flat rectangle in space.
struct WorldQuad {
    Vector3 center;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> corners;
};

namespace CameraExtensions {

/// What a perspective camera sees at a distance.
WorldQuad GetClippingPlane(const Camera& camera, float depth);

} // namespace CameraExtensions

namespace QuaternionExtentions {

/// The rotation undone, `scale` times over.
Quaternion Multiply(Quaternion value, float scale);

} // namespace QuaternionExtentions

/// Facing, bounds and projections of objects in space.
namespace TransformExtensions {

using Points = std::span<const Vector3>;

/// A child (or path) of that name; failing that, the same search in each child in turn.
Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, const QString& name);

/// Whether the forward axis points away from `other`, as that of a card does whose front `other` sees.
bool IsFacing(const Transform& transform, const Transform& other, bool invert = false);
Quaternion RotationFrom(const Transform& transform, const Transform& other, bool invert = false);

/// The corners of a local box in the world, moved by `offset`. z changes fastest and x slowest.
std::array<Vector3, Bounds::CornerCount> GetWorldBounds(const Transform& transform, Vector3 minSize,
                                                        Vector3 maxSize, Vector3 offset = {});

struct NearestDepth {
    /// From the object to the nearest point, along the parent's z.
    float depth = 0;
    /// What the points cover in the parent's x and y.
    Rect area;
};
NearestDepth GetNearestDepth(const Transform& transform, Points worldCoordinates);
/// The box around the points, in the object's own space.
Bounds GetOffset(const Transform& transform, Points worldCoordinates);

/// The rectangle that the points cover on a plane across the forward axis, seen from the projection point (or
/// from the object). The plane is given by a point or by its distance.
WorldQuad GetProjectedBounds(const Transform& transform, Vector3 worldProjectionPoint,
                             Vector3 projectionPlanePoint, Points worldCoordinates);
WorldQuad GetProjectedBounds(const Transform& transform, Vector3 projectionPlanePoint,
                             Points worldCoordinates);
WorldQuad GetProjectedBounds(const Transform& transform, float depth, Points worldCoordinates);
WorldQuad GetProjectedBounds(const Transform& transform, Vector3 worldProjectionPoint, float depth,
                             Points worldCoordinates);

/// The field of view, in degrees, in which two points leave the share `borderPercentOffset` as a border.
float GetAngleOnAxis(const Transform& transform, Axis axis, Vector3 worldPointA, Vector3 worldPointB,
                     float borderPercentOffset);

} // namespace TransformExtensions

} // namespace Vexlin
