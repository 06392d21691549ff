/*
 * Casts a screen ray at the mesh, turns the point it meets into a pixel of the canvas picture, and
 * runs the canvas's own raycaster there. The event's position is rewritten on the way and put back
 * if the canvas has no claim on it. isDragging remembers that a drag belongs to the canvas, so
 * that the drag can go on after the pointer has left the mesh.
 */
#include "ui/widgets/pointer/RenderTextureGraphicRaycaster.h"

#include "engine/input/GraphicRaycaster.h"
#include "engine/space/Camera.h"
#include "engine/space/MeshFilter.h"
#include "engine/space/Physics.h"
#include "engine/space/Transform.h"

namespace Vexlin {

void RenderTextureGraphicRaycaster::SetRaycastCamera(const Ref<Camera>& sceneCamera) {
    raycastCamera = sceneCamera;
}

void RenderTextureGraphicRaycaster::Raycast(PointerEventData& event, RaycastResults& results) {
    if (!canvasRaycastEnabled || !raycastCamera || !camera || !raycaster) {
        return;
    }
    const Ray ray = raycastCamera->ScreenPointToRay(event.position);
    if (const auto hit = Physics::Raycast(ray); hit && hit->collider->Object() == Object()) {
        RaycastOnMesh(hit->textureCoord, event, results);
        return;
    }
    const std::optional<Vector2> beyond =
        isDragging && event.dragging ? TextureCoordOnPlane(ray) : std::nullopt;
    // Once the drag ends or the ray misses the plane, this stays false until a drag is seen on the
    // mesh again.
    isDragging = beyond.has_value();
    if (beyond) {
        RaycastCanvas(*beyond, event, results);
    }
}

QQuickItem* RenderTextureGraphicRaycaster::Surface() const {
    return raycastCamera ? raycastCamera->PointerSurface() : nullptr;
}

void RenderTextureGraphicRaycaster::RaycastOnMesh(Vector2 textureCoord, PointerEventData& event,
                                                  RaycastResults& results) {
    const Vector2 screenPoint = event.position;
    const std::size_t earlierHits = results.size();
    RaycastCanvas(textureCoord, event, results);
    isDragging = event.dragging && event.pointerDrag && event.pointerDrag->IsChildOf(raycaster->Object());
    // During a drag, what counts is whether the dragged object lies in the canvas; otherwise,
    // whether the canvas added a hit. Failing that, the screen position returns for whoever reads
    // the event next.
    if (event.dragging ? !isDragging : results.size() == earlierHits) {
        event.position = screenPoint;
    }
}

void RenderTextureGraphicRaycaster::RaycastCanvas(Vector2 textureCoord, PointerEventData& event,
                                                  RaycastResults& results) {
    // Texture coordinates (0.5, 0.25) on a 400 by 600 picture give the pixel (200, 150).
    event.position = textureCoord * camera->PictureSize();
    raycaster->Raycast(event, results);
}

std::optional<Vector2> RenderTextureGraphicRaycaster::TextureCoordOnPlane(const Ray& ray) const {
    if (!meshFilter) {
        return std::nullopt;
    }
    const Ref<Transform> mesh = Transform::Of(meshFilter->Object());
    const Bounds bounds = meshFilter->GetMesh()->GetBounds();
    const auto distance = Plane{mesh->Forward(), mesh->TransformPoint(bounds.Center())}.Raycast(ray);
    if (!distance) {
        return std::nullopt;
    }
    const Vector3 local = mesh->InverseTransformPoint(ray.GetPoint(*distance));
    // The share is not clamped, so a drag can run past the edge: with bounds from -1 to 1, a local
    // x of 1.5 gives 2.5 / 2 = 1.25. The back of a card is mirrored, which makes that -0.25.
    const Vector2 share = (local - bounds.min).XY() / bounds.Size().XY();
    return meshFilter->MeshShape() == MeshFilter::Shape::CardBack ? Vector2(1 - share.x, share.y) : share;
}

} // namespace Vexlin
