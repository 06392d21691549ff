/*
 * Measures one inspected card and works out where the camera must stand to fit it on the screen at
 * a given zoom and pan. CalculateSize reads the card's box collider, CalculateEnclosedBounds wraps
 * the box in the axes of the inspect root, the threshold steps turn those sizes into a zoom
 * distance and a pan range, and CalculateOffsets joins them into a camera place. Each step reads
 * fields left by earlier ones, so a first framing needs them in that order; a later turn can
 * repeat just the enclosing and the offsets.
 */
#include "cards/inspect/InspectModeItem.h"

#include "cards/items/DisplayableItemController.h"
#include "engine/space/BoxCollider.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"

#include <cmath>
#include <numbers>

namespace Vexlin::InspectMode {

namespace {

constexpr float DegreesToRadians = 0.017453292F;

/// The point where the line from `eye` through `point` meets the plane.
Vector3 ProjectFrom(Vector3 eye, Vector3 point, Vector3 planePoint, Vector3 planeNormal) {
    const Vector3 direction = point - eye;
    const float along = Vector3::Dot(direction, planeNormal);
    // A line parallel to the plane never meets it; the point is then returned unmoved, which
    // avoids dividing by nearly zero.
    if (std::abs(along) < 1e-6F) {
        return point;
    }
    const float distance = Vector3::Dot(planePoint - eye, planeNormal) / along;
    return eye + direction * distance;
}

} // namespace

float FlatDistance(Vector3 a, Vector3 b) {
    // z is dropped, so this is the true length only for an edge whose ends share one world depth.
    return std::hypot(a.x - b.x, a.y - b.y);
}

PlaneRect ClippingPlane(const Camera& camera, float distance) {
    PlaneRect rect;
    rect.center = camera.ViewportToWorldPoint({0.5F, 0.5F, distance});
    rect.corners = {
        camera.ViewportToWorldPoint({0, 0, distance}), camera.ViewportToWorldPoint({0, 1, distance}),
        camera.ViewportToWorldPoint({1, 1, distance}), camera.ViewportToWorldPoint({1, 0, distance})};
    return rect;
}

Ref<Transform> InspectModeItem::BoundsTransform() const {
    const Ref<BoxCollider> collider = collectible ? collectible->BoxCollider() : Ref<BoxCollider>();
    if (!collider) {
        return {};
    }
    if (keptCollider.collider != collider || !keptCollider.transform ||
        keptCollider.transform->Object() != collider->Object()) {
        keptCollider = {collider, Transform::Of(collider->Object())};
    }
    return keptCollider.transform;
}

void InspectModeItem::CalculateSize(const Ref<Transform>& localRoot) {
    const Ref<Transform> boundsTransform = BoundsTransform();
    if (!boundsTransform || !localRoot) {
        return;
    }
    const Ref<BoxCollider> collider = collectible->BoxCollider();
    colliderMinSize = collider->Center() - collider->Size() / 2;
    colliderMaxSize = collider->Center() + collider->Size() / 2;
    inspectableBounds.CalculateSize(boundsTransform, colliderMinSize, colliderMaxSize);

    const Vector3 extents = inspectableBounds.Extents();
    const Vector3 origin = localRoot->InverseTransformPoint({});
    // Each world extent becomes a length in the root's space. Subtracting the mapped origin
    // cancels the root's position, so only its scale counts: under a root scaled by 2, an extent
    // of 1 becomes 0.5.
    localMaxSize = {Vector3::Distance(localRoot->InverseTransformPoint({extents.x, 0, 0}), origin),
                    Vector3::Distance(localRoot->InverseTransformPoint({0, extents.y, 0}), origin),
                    Vector3::Distance(localRoot->InverseTransformPoint({0, 0, extents.z}), origin)};
    // The box stays symmetric about the origin; the card's own centre is carried apart in
    // localCenterWorldOffset.
    localMinSize = -localMaxSize;
    const Vector3 center = collectible->Center();
    localCenterWorldOffset =
        localRoot->Right() * center.x + localRoot->Up() * center.y + localRoot->Forward() * center.z;
}

void InspectModeItem::CalculateEnclosedBounds(const Ref<Transform>& localRoot, CameraOffset cameraOffset,
                                              bool zeroOut) {
    const Ref<Transform> boundsTransform = BoundsTransform();
    if (!boundsTransform || !localRoot) {
        return;
    }
    if (zeroOut) {
        // Zeroed out, the box is placed by the root and not by the collider's present transform,
        // which frames the card as it will stand once its turn is undone. It relies on the local
        // sizes from CalculateSize.
        inspectableBounds.CalculateCorners(localRoot, localMinSize, localMaxSize, localCenterWorldOffset);
    } else {
        inspectableBounds.CalculateCorners(boundsTransform, colliderMinSize, colliderMaxSize, {});
    }
    // Inspect mode asks this at every frame of a turn: the root's placing is asked once, for the way into its
    // axes and back, and inverted once, not for each corner.
    const QMatrix4x4 toWorld = localRoot->LocalToWorld();
    const QMatrix4x4 toLocal = toWorld.inverted();
    // Starting from a real corner rather than zero keeps the origin from stretching the box of a
    // card that lies away from it.
    Vector3 minimum = toLocal.map(inspectableBounds.GetCorners()[0].ToQt());
    Vector3 maximum = minimum;
    for (const Vector3& corner : inspectableBounds.GetCorners()) {
        const Vector3 local = toLocal.map(corner.ToQt());
        minimum = Vector3::Min(minimum, local);
        maximum = Vector3::Max(maximum, local);
    }
    enclosedBounds.CalculateSize(toWorld, minimum, maximum);
    const auto& corners = enclosedBounds.GetCorners();
    const Vector3 opposite = cameraOffset == CameraOffset::NearestFace ? corners[6] : corners[7];
    // The aim point is midway between corner 0 and the chosen second corner, so it depends on the
    // order in which InspectableBounds fills its corners.
    boundsOffsetPoint = (corners[0] + opposite) / 2;
    CalculatePanThresholds();
}

void InspectModeItem::CalculateZoomThresholds(float fov, float aspect, Vector2 screenBorderOffset,
                                              float zoomMax) {
    const Vector3 size = inspectableBounds.Size();
    const float halfVertical = fov * DegreesToRadians / 2;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * aspect);
    // The distance at which the card fills what the border leaves free. With size.y 3, a border of
    // 0.25 and a field of view of 90 degrees, the view must be 4 high, so the distance is 4 * 0.5
    // / tan(45) = 2. The larger need wins, so both sides fit. A border must stay below 1.
    const float neededX = size.x / (1 - screenBorderOffset.x) * 0.5F / std::tan(halfHorizontal);
    const float neededY = size.y / (1 - screenBorderOffset.y) * 0.5F / std::tan(halfVertical);
    zoomOffset = std::max(neededX, neededY);
    zoomOffsetMax = zoomOffset * zoomMax;
}

void InspectModeItem::CalculatePanThresholds(float newPanMax) {
    panMax = newPanMax;
    CalculatePanThresholds();
}

void InspectModeItem::CalculatePanThresholds() {
    const Vector3 size = enclosedBounds.Size();
    // A normalized pan of 1 moves the aim by this much: a box 2 wide with panMax 0.5 allows 1
    // either way, from its middle to its edge.
    panOffsetMax = {size.x * panMax, size.y * panMax};
}

void InspectModeItem::CalculateOffsets(const Ref<Transform>& localRoot, float normalizedZoom,
                                       Vector2 normalizedPan, bool projectionShift) {
    if (!localRoot) {
        return;
    }
    const Quaternion rotation = localRoot->Rotation();
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    zoomOffsetVector = forward * GetZoomDistanceAt(normalizedZoom);
    panOffset = boundsOffsetPoint + right * (normalizedPan.x * panOffsetMax.x) +
                up * (normalizedPan.y * panOffsetMax.y);
    offsetPoint = panOffset - zoomOffsetVector;

    // The card's corners as seen from the camera place, laid on the aiming plane and enclosed along its axes.
    float minRight = 0;
    float maxRight = 0;
    float minUp = 0;
    float maxUp = 0;
    bool first = true;
    for (const Vector3& corner : inspectableBounds.GetCorners()) {
        const Vector3 onPlane = ProjectFrom(offsetPoint, corner, panOffset, forward) - panOffset;
        const float alongRight = Vector3::Dot(onPlane, right);
        const float alongUp = Vector3::Dot(onPlane, up);
        minRight = first ? alongRight : std::min(minRight, alongRight);
        maxRight = first ? alongRight : std::max(maxRight, alongRight);
        minUp = first ? alongUp : std::min(minUp, alongUp);
        maxUp = first ? alongUp : std::max(maxUp, alongUp);
        first = false;
    }
    const auto at = [&](float alongRight, float alongUp) {
        return panOffset + right * alongRight + up * alongUp;
    };
    projectedBounds.center = at((minRight + maxRight) / 2, (minUp + maxUp) / 2);
    projectedBounds.corners = {at(minRight, minUp), at(minRight, maxUp), at(maxRight, maxUp),
                               at(maxRight, minUp)};
    projectedBoundsSize = {FlatDistance(projectedBounds.corners[0], projectedBounds.corners[3]),
                           FlatDistance(projectedBounds.corners[0], projectedBounds.corners[1])};
    if (projectionShift) {
        // Adding the projected centre and taking panOffset away replaces the earlier pan with one
        // scaled to the card's projected size. With no pan and a projection reaching from -1 to
        // 1.4 along right, the camera moves 0.2 to the right, which centres what is seen.
        offsetPoint = offsetPoint + projectedBounds.center +
                      right * (normalizedPan.x * projectedBoundsSize.x * panMax) +
                      up * (normalizedPan.y * projectedBoundsSize.y * panMax) - panOffset;
    }
}

} // namespace Vexlin::InspectMode
