#pragma once

#include "engine/geometry/Ray.h"
#include "engine/input/Raycaster.h"

#include <optional>

namespace Vexlin {

class Camera;
class GraphicRaycaster;
class MeshFilter;

/// Leads the pointer from the collider of its object into the canvas whose picture the mesh shows, so that
/// the controls on a card can be pressed and dragged.
class RenderTextureGraphicRaycaster : public Raycaster {
    Q_OBJECT
    QML_ELEMENT

public:
    void EnableCanvasRaycast(bool enable) { canvasRaycastEnabled = enable; }
    void SetRaycastCamera(const Ref<Camera>& sceneCamera);

    void Raycast(PointerEventData& event, RaycastResults& results) override;
    QQuickItem* Surface() const override;
    /// Ahead of the scene's own raycaster, which hits the mesh.
    int Priority() const override { return 1; }

protected:
    /// The camera that draws the canvas, and the canvas's raycaster.
    AUTHORED_REF(Camera, camera);
    AUTHORED_REF(GraphicRaycaster, raycaster);
    AUTHORED_REF(MeshFilter, meshFilter);
    /// The camera that shows the mesh.
    AUTHORED_REF(Camera, raycastCamera);
    AUTHORED(bool, canvasRaycastEnabled, false);

private:
    void RaycastOnMesh(Vector2 textureCoord, PointerEventData& event, RaycastResults& results);
    void RaycastCanvas(Vector2 textureCoord, PointerEventData& event, RaycastResults& results);
    /// Where the ray meets the mesh's face if that went on without end.
    std::optional<Vector2> TextureCoordOnPlane(const Ray& ray) const;

    bool isDragging = false;
};

} // namespace Vexlin
