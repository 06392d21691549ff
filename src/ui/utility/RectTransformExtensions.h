#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/utility/RectLocation.h"

namespace Vexlin::RectTransformExtensions {

// Arithmetic between rectangles. A "local" rectangle or position is in the space of the item's parent.

using Location = RectLocation::Type;

/// The location as shares of a rectangle, from (0, 0) at its bottom left.
Vector2 PointOf(Location location);
/// The same column for the horizontal axis, the same row for the vertical one.
bool HasSameLocationAxis(Axis axis, Location location, Location otherLocation);
void SetAnchorLocation(const Ref<RectTransform>& rect, Location location);
void SetPivotLocation(const Ref<RectTransform>& rect, Location location);

/// From the first corner to the third, so a flipped item has a negative size.
Rect GetWorldRect(const Ref<RectTransform>& rect);
bool Overlaps(const Ref<RectTransform>& us, const Ref<RectTransform>& them);
/// Whether any corner of `them` lies inside `us`.
bool Contains(const Ref<RectTransform>& us, const Ref<RectTransform>& them);
/// The anchored position that would put the pivot of `to` on that of `from`.
Vector2 AnchoredPositionInRectTransform(const Ref<RectTransform>& from, const Ref<RectTransform>& to);
/// A rectangle of the screen, in the space of `rect`.
Rect ConvertToLocalRect(const Ref<RectTransform>& rect, const Rect& screenRect);
/// Where `other` is, in the space of `rect`.
Rect GetLocalCorners(const Ref<RectTransform>& rect, const Ref<RectTransform>& other);
bool IsMoving(Vector3 previousPosition, Vector3 currentPosition);

/// Puts the item on its anchors, with no size of its own, no scale and no rotation.
void ResetRect(const Ref<RectTransform>& rect);
/// Puts the item over the whole of its parent, now and after every resize, with no scale and no rotation:
/// `ResetRect` and then `Stretch`, in fewer writes.
void FillParent(const Ref<RectTransform>& rect);
/// The nearest local position at which the item lies inside `bounds`.
Vector2 GetPositionInsideLocalRect(const Ref<RectTransform>& rect, const Rect& bounds);
void FitInsideLocalRect(const Ref<RectTransform>& rect, const Rect& bounds);
/// Moves the pivot to a location of `target`. At an edge, a positive offset points outwards.
void SnapToLocalRect(const Ref<RectTransform>& rect, const Rect& target, Location snapPoint, Vector2 offset);

} // namespace Vexlin::RectTransformExtensions
