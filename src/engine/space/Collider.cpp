#include "engine/space/Collider.h"

#include "engine/space/Transform.h"

#include <limits>

namespace Vexlin {
namespace {

/// Keeps a ray from slipping between two triangles that share an edge.
constexpr float EdgeTolerance = 1e-5F;

/// The Möller-Trumbore test, on corners in the world.
std::optional<RaycastHit> HitTriangle(const Ray& ray, const std::array<MeshVertex, 3>& corners) {
    const auto& [a, b, c] = corners;
    const Vector3 toB = b.position - a.position;
    const Vector3 toC = c.position - a.position;
    const Vector3 normal = Vector3::Cross(toB, toC);
    const float facing = -Vector3::Dot(ray.direction, normal);
    if (facing <= 0) {
        return std::nullopt;
    }
    const Vector3 fromA = ray.origin - a.position;
    const Vector3 across = Vector3::Cross(fromA, ray.direction);
    const float shareOfB = Vector3::Dot(toC, across) / facing;
    const float shareOfC = -Vector3::Dot(toB, across) / facing;
    const float shareOfA = 1 - shareOfB - shareOfC;
    const float distance = Vector3::Dot(fromA, normal) / facing;
    if (distance < 0 || std::min({shareOfA, shareOfB, shareOfC}) < -EdgeTolerance) {
        return std::nullopt;
    }
    return RaycastHit{.point = ray.GetPoint(distance),
                      .normal = normal / normal.Magnitude(),
                      .distance = distance,
                      .textureCoord = a.uv * shareOfA + b.uv * shareOfB + c.uv * shareOfC};
}

/// A mirrored placing turns the sense of every triangle, and so which side is the front.
std::array<MeshVertex, 3> TriangleInWorld(const Mesh& mesh, qsizetype triangle, const QMatrix4x4& toWorld,
                                          bool mirrored) {
    std::array corners{mesh.Corner(triangle, 0), mesh.Corner(triangle, 1), mesh.Corner(triangle, 2)};
    for (MeshVertex& corner : corners) {
        corner.position = toWorld.map(corner.position.ToQt());
    }
    if (mirrored) {
        std::swap(corners[1], corners[2]);
    }
    return corners;
}

/// Whether the ray can meet the box, in the mesh's own space, somewhere ahead of its origin. A ray is put to
/// every collider on the screen, most of which it passes by; the box spares them a test of each triangle.
/// The box is grown a little, so that the triangles' own tolerance at their edges still decides.
bool MayMeetBox(const Ray& ray, const QMatrix4x4& toWorld, const Bounds& box) {
    bool invertible = false;
    const QMatrix4x4 toLocal = toWorld.inverted(&invertible);
    if (!invertible) {
        return true;
    }
    // A point along the local ray lies as far along, in steps of the direction, as along the world's.
    const Vector3 origin = toLocal.map(ray.origin.ToQt());
    const Vector3 direction = toLocal.mapVector(ray.direction.ToQt());
    const float margin = 1e-3F * std::max({box.Size().x, box.Size().y, box.Size().z}) + 1e-6F;
    float nearest = 0;
    float farthest = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - margin;
        const float high = box.max[axis] + margin;
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) {
                return false;
            }
            continue;
        }
        const float toLow = (low - origin[axis]) / direction[axis];
        const float toHigh = (high - origin[axis]) / direction[axis];
        nearest = std::max(nearest, std::min(toLow, toHigh));
        farthest = std::min(farthest, std::max(toLow, toHigh));
    }
    return nearest <= farthest;
}

} // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
    return Raycast(ray, Transform::LocalToWorldOf(Item()));
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, const QMatrix4x4& toWorld) {
    const MeshPtr mesh = Shape();
    if (!mesh || !MayMeetBox(ray, toWorld, mesh->GetBounds())) {
        return std::nullopt;
    }
    const bool mirrored = toWorld.determinant() < 0;
    std::optional<RaycastHit> nearest;
    for (qsizetype triangle = 0; triangle < mesh->TriangleCount(); ++triangle) {
        const std::optional<RaycastHit> hit =
            HitTriangle(ray, TriangleInWorld(*mesh, triangle, toWorld, mirrored));
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearest->collider = this;
        }
    }
    return nearest;
}

} // namespace Vexlin
