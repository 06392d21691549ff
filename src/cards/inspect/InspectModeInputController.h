#pragma once

#include "engine/events/Event.h"
#include "engine/geometry/Vector2.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

namespace Vexlin {
class Camera;
class GraphicRaycaster;
} // namespace Vexlin

namespace Vexlin::InspectMode {

/// Turns the fingers on the screen into one frame's gesture: a one-finger swipe, or a two-finger pinch and
/// grab. A touch that begins on a control of the overlay starts no gesture.
class InspectModeInputController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Raised every frame, with zero values while inactive: time step, swipe, grab, pinch, touch centre.
    Event<float, Vector2, Vector2, float, Vector2> OnInput;
    Event<bool> OnIsTouchingChange;

    bool Active = true;
    bool CanSwipeX = true;
    bool CanSwipeY = true;
    bool CanPinch = true;
    bool CanGrab = true;
    bool PrintTouch = false;

    bool CanGesture1Touch() const { return CanSwipeX || CanSwipeY; }
    bool CanGesture2Touch() const { return CanPinch || CanGrab; }
    bool IsTouching() const { return isTouching; }

    void ResetTouching();
    /// The viewport camera's viewport point of a screen point.
    Vector2 ConvertTouchPoint(Vector2 screenPoint) const;

protected:
    void Update() override;

private:
    /// Whether every control under the point lies on the layer that gestures may start from.
    bool StartsGesture(Vector2 screenPoint);

    AUTHORED_REF(GraphicRaycaster, raycaster);
    AUTHORED_REF(Camera, viewportCamera);
    AUTHORED(bool, normalizeSwipe, false);
    AUTHORED(bool, deltaSwipe, false);

    bool isTouching = false;
    bool t0WasTouching = false;
    bool t1WasTouching = false;
    Vector2 t0LastPos;
    Vector2 t1LastPos;
};

} // namespace Vexlin::InspectMode
