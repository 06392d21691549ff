#pragma once

#include "engine/geometry/Ray.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SurfaceItem.h"
#include "engine/space/CameraShot.h"
#include "engine/space/RenderLayer.h"

#include <QColor>

namespace Vexlin {

/// Looks along its object's forward axis, and draws what it sees onto the screen or into a texture. A
/// disabled camera draws nothing, but still projects points and casts rays.
class Camera : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The item that the picture fills, and so its place among the flat things. Without one it fills the
    /// screen.
    AUTHORED_REF(SceneObject, viewport);
    /// Limits what is seen, lit and hit to the objects below this one.
    AUTHORED_REF(SceneObject, world);
    /// An off-screen canvas to draw into the target texture, in place of any object in space.
    AUTHORED_REF(SceneObject, canvas);
    /// Drawn on a sphere around the camera, behind everything.
    AUTHORED_REF(Material, sky);

public:
    /// From the bottom of the picture to its top, in degrees.
    OBSERVABLE(float, fieldOfView, FieldOfView, 60);
    OBSERVABLE(bool, orthographic, Orthographic, false);
    /// Half the height that an orthographic camera sees.
    OBSERVABLE(float, orthographicSize, OrthographicSize, 5);
    /// What lies wholly outside these two distances, or beyond an edge of the picture, is not drawn.
    OBSERVABLE(float, nearClipPlane, NearClipPlane, 0.3F);
    OBSERVABLE(float, farClipPlane, FarClipPlane, 1000);
    /// Among cameras of one viewport or sort order, a greater depth is drawn later.
    OBSERVABLE(float, depth, Depth, 0);
    /// A full-screen picture lies under the canvases of this order and over those of a lower one.
    OBSERVABLE(int, sortOrder, SortOrder, 0);
    OBSERVABLE(int, cullingMask, CullingMask,
               RenderLayer::Everything & ~RenderLayer::MaskOf(RenderLayer::Paint));
    OBSERVABLE(QColor, backgroundColor, BackgroundColor, Qt::transparent);
    /// When false, every frame is painted over the target texture's last picture.
    OBSERVABLE(bool, clearsTarget, ClearsTarget, true);

    explicit Camera(QObject* parent = nullptr);

    /// The samples a pixel with which all cameras smooth their edges. Below 2 they draw straight to the
    /// screen unsmoothed. From 2 on, a camera whose surfaces all smooth their own outlines, unfaded, draws
    /// straight to the screen; the others draw through a layer with this many samples.
    static void SetAntiAliasing(int samples);
    static int AntiAliasing();
    /// Whether the picture is smoothed on the screen by its surfaces alone, each along its mesh's outline.
    bool SmoothsOutlines() const { return outlining; }

    Ref<SceneObject> Viewport() const { return viewport; }
    void SetViewport(const Ref<SceneObject>& object) { viewport = object; }
    void SetWorld(const Ref<SceneObject>& object) { world = object; }
    Ref<Material> Sky() const { return sky; }
    const RenderTexturePtr& TargetTexture() const { return target; }
    void SetTargetTexture(RenderTexturePtr texture);
    /// Takes in what has changed during this frame, so that the target texture can be read at once.
    void Render();

    /// The picture's size: that of the canvas, the target texture, the viewport or the screen.
    Vector2 PictureSize() const;
    float Aspect() const;
    /// Whether the object is on a layer, and in the world, that this camera sees.
    bool Sees(const QQuickItem* item) const;
    /// Whether the object is in the camera's world, whatever its layer: for a ray cast that has taken the
    /// camera's layers into its own mask.
    bool IsInWorld(const QQuickItem* item) const;
    /// For a `Raycaster`: the item that shows the picture, or the viewport while none is shown.
    QQuickItem* PointerSurface() const;

    // A viewport point runs from (0, 0) at the picture's bottom left to (1, 1). A screen point is in
    // `ScreenSpace`, or in the picture's own units when that is drawn into a texture. In both, z is the
    // distance ahead.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const {
        return ViewportToScreenPoint(WorldToViewportPoint(point));
    }
    Vector3 ScreenToWorldPoint(Vector3 point) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(point));
    }
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

protected:
    void Awake() override;
    void OnEnable() override { Render(); }
    void OnDisable() override { Render(); }

private:
    bool IsDrawing() const;
    QQuickItem* PictureSource() const;
    bool FeedsTarget() const;
    QQuickItem* ScreenArea() const;
    QMatrix4x4 CameraToWorld() const;
    /// Half the width and height seen at a distance.
    Vector2 HalfSizeAt(float distance) const;
    QMatrix4x4 Projection() const;
    void PlaceView();
    void ConfigureTarget();
    CameraShot TakeShot() const;
    QList<SurfaceLight> LightsOn(int layer) const;
    /// Whether the picture is smoothed on its way to the screen.
    bool SmoothsOnScreen() const;
    /// Smooths the picture through a layer of its own, or not, as the level and the shot's surfaces ask.
    void ChooseSmoothing();
    /// Places the smoothed picture over the part of the view that the surfaces cover.
    void PlaceSmoothed(const std::vector<Surface>& surfaces);
    /// What the smoothed picture draws: the shot's surfaces, moved to its place.
    std::vector<Surface> SmoothedSurfaces() const;

    RenderTexturePtr target;
    CameraShot shot;
    /// The whole picture, which the pointer finds; it draws the surfaces itself unless they are smoothed.
    std::unique_ptr<SurfaceItem> view;
    /// Smoothed on the screen, the surfaces are drawn by this child of the view, over the part that they
    /// cover, so that the smoothing layer fills no pixel that nothing is drawn on: a turning card covers
    /// about a third of the screen, and each pixel of the layer is filled and resolved for every sample.
    std::unique_ptr<SurfaceItem> smoothed;
    /// Through the smoothing layer.
    bool smoothing = false;
    /// Straight onto the screen, each surface smoothing its own outline.
    bool outlining = false;
    /// Whether every surface of the shot can smooth its own outline.
    bool outlinedShot = false;
};

} // namespace Vexlin
