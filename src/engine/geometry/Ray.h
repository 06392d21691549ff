#pragma once

#include "engine/geometry/Vector3.h"

#include <optional>

namespace Vexlin {

/// A half-line. Distances along it are in lengths of its direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A flat surface without an edge.
struct Plane {
    Vector3 normal;
    Vector3 point;

    /// How far along the ray it is met; nothing when it lies behind the ray or runs beside it.
    std::optional<float> Raycast(const Ray& ray) const {
        const float distance = Vector3::Dot(point - ray.origin, normal) / Vector3::Dot(ray.direction, normal);
        return std::isfinite(distance) && distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};

} // namespace Vexlin
