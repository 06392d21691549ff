#pragma once

#include "engine/geometry/Vector3.h"
#include "engine/objects/SceneObject.h"

#include <vector>

namespace Vexlin {

/// An object that lies under a point.
struct RaycastResult {
    Ref<SceneObject> object;
    /// For 3D hits: the distance from the camera, and the place that the ray met.
    float distance = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
};

/// Ordered from front to back.
using RaycastResults = std::vector<RaycastResult>;

enum class PointerButton { Primary, Secondary };

/// One finger or mouse button, from its press to its release. Positions are in screen space (see
/// `ScreenSpace`), or in the space of an off-screen canvas when a raycaster has led the pointer into one.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;

    Vector2 position;
    Vector2 pressPosition;
    /// The movement in this frame. A release repeats the last movement, if the pointer was still moving.
    Vector2 delta;
    /// Notches of the wheel; y is positive when it is turned away from the user.
    Vector2 scrollDelta;

    /// The drag has begun. It stays set during the release, the click and the end of the drag.
    bool dragging = false;
    /// A handler clears this while the drag is prepared to have it begin with the first movement.
    bool useDragThreshold = true;
    /// A handler clears this to keep the release from being a click.
    bool eligibleForClick = false;

    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    /// The object under the pointer.
    Ref<SceneObject> pointerEnter;
    /// The objects that get the release, the click and the drag.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerClick;
    Ref<SceneObject> pointerDrag;

    bool IsPrimary() const { return button == PointerButton::Primary; }

    /// The axis along which the pointer has come furthest since the press.
    Axis TravelAxis() const {
        const Vector2 travel = position - pressPosition;
        return std::abs(travel.x) >= std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical;
    }
};

} // namespace Vexlin
