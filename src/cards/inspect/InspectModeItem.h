#pragma once

#include "cards/inspect/InspectModeTypes.h"
#include "cards/inspect/InspectableBounds.h"
#include "engine/geometry/Vector2.h"

namespace Vexlin {
class BoxCollider;
class Camera;
} // namespace Vexlin

namespace Vexlin::DisplayableItems {
class DisplayableItemController;
} // namespace Vexlin::DisplayableItems

namespace Vexlin::InspectMode {

/// A rectangle on a plane in space: its centre, and its corners left-bottom, left-top, right-top,
/// right-bottom.
struct PlaneRect {
    Vector3 center;
    std::array<Vector3, 4> corners{};
};

/// The distance between two points on x and y alone.
float FlatDistance(Vector3 a, Vector3 b);
/// The rectangle a camera sees at a distance ahead of it.
PlaneRect ClippingPlane(const Camera& camera, float distance);

/// The framing of one inspected card: its box as measured, the box that encloses it in the axes of the
/// inspect root, and the camera place that fits it to the screen at a zoom and pan.
class InspectModeItem {
public:
    using Inspectable = DisplayableItems::DisplayableItemController;

    explicit InspectModeItem(const Ref<Inspectable>& card) { Init(card); }

    void Init(const Ref<Inspectable>& card) { collectible = card; }
    void Cleanup() { collectible = {}; }
    Ref<Inspectable> Collectible() const { return collectible; }

    void CalculateSize(const Ref<Transform>& localRoot);
    void CalculateEnclosedBounds(const Ref<Transform>& localRoot, CameraOffset cameraOffset, bool zeroOut);
    void CalculateZoomThresholds(float fov, float aspect, Vector2 screenBorderOffset, float zoomMax);
    void CalculatePanThresholds(float newPanMax);
    void CalculatePanThresholds();
    void CalculateOffsets(const Ref<Transform>& localRoot, float normalizedZoom, Vector2 normalizedPan,
                          bool projectionShift);
    float GetZoomDistanceAt(float value) const { return zoomOffset + zoomOffsetMax * value; }

    const InspectableBounds& GetInspectableBounds() const { return inspectableBounds; }
    const InspectableBounds& EnclosedBounds() const { return enclosedBounds; }
    const PlaneRect& ProjectedBounds() const { return projectedBounds; }
    Vector2 ProjectedBoundsSize() const { return projectedBoundsSize; }
    Vector3 BoundsOffsetPoint() const { return boundsOffsetPoint; }
    Vector3 OffsetPoint() const { return offsetPoint; }
    Vector3 ZoomOffset() const { return zoomOffsetVector; }
    Vector3 PanOffset() const { return panOffset; }
    float ZoomOffsetDistance() const { return zoomOffset; }
    float ZoomOffsetMax() const { return zoomOffsetMax; }
    Vector2 PanOffsetMax() const { return panOffsetMax; }
    float PanMax() const { return panMax; }
    void SetPanMax(float value) { panMax = value; }

private:
    /// The node that carries the card's box collider.
    Ref<Transform> BoundsTransform() const;

    /// The card's collider and the transform of its object, found once: a turn measures the card at every
    /// frame, and finding an object's transform looks through its components. It holds while the card has the
    /// same collider, that collider the same object and that object the same transform.
    struct KeptCollider {
        Ref<BoxCollider> collider;
        Ref<Transform> transform;
    };

    Ref<Inspectable> collectible;
    mutable KeptCollider keptCollider;
    InspectableBounds inspectableBounds;
    InspectableBounds enclosedBounds;
    PlaneRect projectedBounds;
    Vector2 projectedBoundsSize;
    Vector3 boundsOffsetPoint;
    Vector3 offsetPoint;
    Vector3 colliderMinSize;
    Vector3 colliderMaxSize;
    Vector3 localMinSize;
    Vector3 localMaxSize;
    Vector3 localCenterWorldOffset;
    Vector3 zoomOffsetVector;
    float zoomOffset = 0;
    float zoomOffsetMax = 0;
    Vector3 panOffset;
    Vector2 panOffsetMax;
    float panMax = 0;
};

} // namespace Vexlin::InspectMode
