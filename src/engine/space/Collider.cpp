#include "engine/space/Collider.h"

#include "engine/space/Transform.h"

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

std::array<MeshVertex, 3> TriangleInWorld(const Mesh& mesh, qsizetype triangle, const QMatrix4x4& toWorld) {
    std::array corners{mesh.Corner(triangle, 0), mesh.Corner(triangle, 1), mesh.Corner(triangle, 2)};
    for (MeshVertex& corner : corners) {
        corner.position = toWorld.map(corner.position.ToQt());
    }
    if (toWorld.determinant() < 0) {
        std::swap(corners[1], corners[2]);
    }
    return corners;
}

} // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
    const MeshPtr mesh = Shape();
    const QMatrix4x4 toWorld = Transform::LocalToWorldOf(Item());
    std::optional<RaycastHit> nearest;
    for (qsizetype triangle = 0; mesh && triangle < mesh->TriangleCount(); ++triangle) {
        const std::optional<RaycastHit> hit = HitTriangle(ray, TriangleInWorld(*mesh, triangle, toWorld));
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
            nearest->collider = this;
        }
    }
    return nearest;
}

} // namespace Vexlin
