#pragma once

#include "engine/space/Collider.h"
#include "engine/space/RenderLayer.h"

/// Ray casts against all enabled colliders. They need no drawn frame.
namespace Vexlin::Physics {

inline constexpr int DefaultLayers =
    RenderLayer::Everything & ~RenderLayer::MaskOf(RenderLayer::IgnoreRaycast);

/// One hit for each collider in the way, the nearest first.
QList<RaycastHit> RaycastAll(const Ray& ray, int layerMask = DefaultLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask = DefaultLayers);

} // namespace Vexlin::Physics
