#pragma once

#include "engine/input/Input.h"
#include "engine/objects/Ref.h"
#include "engine/space/Collider.h"

#include <QList>

namespace Vexlin {
class Camera;
class MeshFilter;
class MeshRenderer;
class SceneObject;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// One touch event on a card surface: the finger, where its ray hit the surface, and the camera it was cast
/// through.
struct TouchPoint {
    TouchPoint(Ref<Camera> cam, Touch touch, RaycastHit hit)
        : touch(touch), hit(std::move(hit)), cam(std::move(cam)) {}

    Touch touch;
    RaycastHit hit;
    Ref<Camera> cam;
};

/// A card effect driven by the finger: it hears the four phases of a touch on its surface.
class ITouchView {
public:
    virtual ~ITouchView() = default;

    virtual void OnBeginTouch(const TouchPoint& touchPoint) = 0;
    virtual void OnMovedTouch(const TouchPoint& touchPoint) = 0;
    virtual void OnStationaryTouch(const TouchPoint& touchPoint) = 0;
    virtual void OnEndTouch(const TouchPoint& touchPoint) = 0;
    /// Binds the view to the card surface's renderer, and optionally its mesh and further objects.
    virtual void Setup(const Ref<MeshRenderer>& meshRenderer, const Ref<MeshFilter>& meshFilter = {},
                       const QList<Ref<SceneObject>>& objs = {}) = 0;
    virtual void SetActive(bool state) = 0;
};

} // namespace Vexlin::Collectibles

Q_DECLARE_INTERFACE(Vexlin::Collectibles::ITouchView, "Vexlin.Collectibles.ITouchView")
