/*
 * Geometry for views, boxes and projections in world and local space, with a search through child
 * objects. BoundsIn encloses world points in a box in some local space, and QuadOn lays a flat
 * area out along a transform's right and up directions; the depth, offset, clipping plane and
 * projection functions are built on these two. The shorter forms of GetProjectedBounds fill in an
 * eye or a plane point and pass on to the full one.
 */
#include "ui/utility/TransformExtensions.h"

#include "core/logging/VELog.h"
#include "engine/space/Camera.h"

#include <QMatrix4x4>

namespace Vexlin {

namespace {

WorldQuad QuadOn(const Transform& transform, Vector3 origin, const Rect& area) {
    const auto at = [&](Vector2 share) {
        const Vector2 point = area.PointAt(share);
        return origin + transform.Right() * point.x + transform.Up() * point.y;
    };
    // The centre comes first, then the corners from bottom left through top left and top right to
    // bottom right.
    return {at({0.5, 0.5}), {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})}};
}

Bounds BoundsIn(const QMatrix4x4& localToWorld, TransformExtensions::Points points) {
    const QMatrix4x4 worldToLocal = localToWorld.inverted();
    std::optional<Bounds> box;
    for (const Vector3 point : points) {
        const Vector3 local = worldToLocal.map(point.ToQt());
        // The first point alone starts the box, so the origin is not drawn in when all the points
        // lie elsewhere. Without points the result is a default Bounds.
        box =
            box ? Bounds{Vector3::Min(box->min, local), Vector3::Max(box->max, local)} : Bounds{local, local};
    }
    return box.value_or(Bounds());
}

} // namespace

WorldQuad CameraExtensions::GetClippingPlane(const Camera& camera, float depth) {
    const Ref<Transform> eye = Transform::Of(camera.Object());
    // Half the view angle and the depth give half the height. At 90 degrees and depth 10 that is
    // tan(45°) * 10 = 10, and with an aspect of 2 the half width is 20.
    const float halfHeight = std::tan(camera.FieldOfView() / 2 * Maths::DegreesToRadians) * depth;
    const Vector2 half(halfHeight * camera.Aspect(), halfHeight);
    return QuadOn(*eye, eye->Position() + eye->Forward() * depth, Rect::FromMinMax(-half, half));
}

Quaternion QuaternionExtentions::Multiply(Quaternion value, float scale) {
    // Scales the turn and then reverses it: a turn of 90 degrees with a scale of 0.5 gives 45
    // degrees the other way. Unclamped, so scales above 1 turn further than the value itself.
    return Quaternion::Inverse(Quaternion::SlerpUnclamped(Quaternion::Identity(), value, scale));
}

namespace TransformExtensions {

Ref<SceneObject> FindDeepChild(const Ref<SceneObject>& parent, const QString& name) {
    if (const Ref<SceneObject> found = parent->Find(name)) {
        return found;
    }
    // Goes down one child at a time, so a deep match under an earlier child wins over a shallower
    // one under a later child.
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (const Ref<SceneObject> found = FindDeepChild(child, name)) {
            return found;
        }
    }
    return {};
}

bool IsFacing(const Transform& transform, const Transform& other, bool invert) {
    // Points from `other` to this transform. The result is therefore true when forward leads away
    // from `other`, or lies at a right angle to that line; `invert` tests the backward direction
    // instead.
    const Vector3 away = (transform.Position() - other.Position()).Normalized();
    return Vector3::Dot(invert ? -transform.Forward() : transform.Forward(), away) >= 0;
}

Quaternion RotationFrom(const Transform& transform, const Transform& other, bool invert) {
    const Quaternion look = Quaternion::LookRotation(transform.Position() - other.Position(), transform.Up());
    return look * (invert ? transform.Rotation() : Quaternion::Inverse(transform.Rotation()));
}

std::array<Vector3, Bounds::CornerCount> GetWorldBounds(const Transform& transform, Vector3 minSize,
                                                        Vector3 maxSize, Vector3 offset) {
    std::array<Vector3, Bounds::CornerCount> corners;
    auto corner = corners.begin();
    // z changes fastest and x slowest, so index 1 differs from index 0 in z and index 4 differs
    // from it in x. The offset is added after the transform, in world units, and is not rotated or
    // scaled.
    for (const float x : {minSize.x, maxSize.x}) {
        for (const float y : {minSize.y, maxSize.y}) {
            for (const float z : {minSize.z, maxSize.z}) {
                *corner++ = transform.TransformPoint({x, y, z}) + offset;
            }
        }
    }
    return corners;
}

NearestDepth GetNearestDepth(const Transform& transform, Points worldCoordinates) {
    if (worldCoordinates.empty()) {
        return {};
    }
    // Measured in the parent's space, because the local position subtracted below is in that space
    // too. With the nearest point at z 4 and the transform at z 1, the depth is 3.
    const Bounds box = BoundsIn(Transform::LocalToWorldOf(transform.Item()->parentItem()), worldCoordinates);
    return {box.min.z - transform.LocalPosition().z, Rect::FromMinMax(box.min.XY(), box.max.XY())};
}

Bounds GetOffset(const Transform& transform, Points worldCoordinates) {
    return BoundsIn(transform.LocalToWorld(), worldCoordinates);
}

WorldQuad GetProjectedBounds(const Transform& transform, Vector3 worldProjectionPoint,
                             Vector3 projectionPlanePoint, Points worldCoordinates) {
    const Vector3 forward = transform.Forward();
    const Vector3 localEye = transform.InverseTransformPoint(worldProjectionPoint);
    const float planeDistance = Vector3::Dot(projectionPlanePoint - worldProjectionPoint, forward);
    std::vector<Vector2> hits;
    for (const Vector3 point : worldCoordinates) {
        const Vector3 sight = point - worldProjectionPoint;
        const float distance = Vector3::Dot(sight, forward);
        // Points level with the eye or behind it have no place on the plane, and skipping them
        // also keeps the division below away from zero.
        if (distance <= Maths::Epsilon) {
            VELog::Log("No intersection");
            continue;
        }
        // Stretches or shortens the line of sight until it meets the plane. With the plane at
        // distance 2 and the point at 8, the hit is a quarter of the way from the eye to the
        // point.
        const Vector3 hit = worldProjectionPoint + sight * (planeDistance / distance);
        hits.push_back((transform.InverseTransformPoint(hit) - localEye).XY());
    }
    return QuadOn(transform, projectionPlanePoint, hits.empty() ? Rect() : Rect::Enclosing(hits));
}

WorldQuad GetProjectedBounds(const Transform& transform, Vector3 projectionPlanePoint,
                             Points worldCoordinates) {
    return GetProjectedBounds(transform, transform.Position(), projectionPlanePoint, worldCoordinates);
}

WorldQuad GetProjectedBounds(const Transform& transform, float depth, Points worldCoordinates) {
    // The depth runs along the transform's own z axis in local units, so its scale has an effect.
    return GetProjectedBounds(transform, transform.TransformPoint({0, 0, depth}), worldCoordinates);
}

WorldQuad GetProjectedBounds(const Transform& transform, Vector3 worldProjectionPoint, float depth,
                             Points worldCoordinates) {
    const Vector3 planePoint =
        transform.TransformPoint({0, 0, depth}) - transform.InverseTransformPoint(worldProjectionPoint);
    return GetProjectedBounds(transform, worldProjectionPoint, planePoint, worldCoordinates);
}

float GetAngleOnAxis(const Transform& transform, Axis axis, Vector3 worldPointA, Vector3 worldPointB,
                     float borderPercentOffset) {
    const Vector3 a = transform.InverseTransformPoint(worldPointA);
    const Vector3 b = transform.InverseTransformPoint(worldPointB);
    const float span = b.XY()[axis] - a.XY()[axis];
    // Splits the extra width between both sides. A span of 8 with an offset of 0.2 becomes 8 / 0.8
    // = 10, so the border is 1 on each side. The offset has to stay below 1.
    const float border = (span / (1 - borderPercentOffset) - span) / 2;
    const float toA = std::hypot(a.z, a.XY()[axis] - border);
    const float toB = std::hypot(b.z, b.XY()[axis] + border);
    const float widened = span + 2 * border;
    // The law of cosines, for the angle at the transform's origin. With the ends at -5 and 5 after
    // widening and both at z 5, it is (50 + 50 - 100) / 100 = 0, which is 90 degrees.
    const float cosine = (toA * toA + toB * toB - widened * widened) / (2 * toA * toB);
    // Rounding can push the cosine slightly past 1 or -1, where acos gives no number.
    return std::acos(Maths::Clamp(cosine, -1, 1)) * Maths::RadiansToDegrees;
}

} // namespace TransformExtensions

} // namespace Vexlin
