/*
 * Places, measures and compares rectangles. PointOf turns a named location into shares of a
 * rectangle, on which anchors, pivots and snapping build. The overlap and containment tests work
 * on world corners, while the fitting functions work on local positions and compute the place
 * before they write it.
 */
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin::RectTransformExtensions {

Vector2 PointOf(Location location) {
    constexpr int Columns = 3;
    // Relies on the enum running row by row from the top, three to a row. LowerCenter is 7, so row
    // 2 and column 1, which gives (1, 0) / 2 = (0.5, 0).
    const auto [row, column] = std::div(int(location), Columns);
    return Vector2(column, Columns - 1 - row) / (Columns - 1);
}

bool HasSameLocationAxis(Axis axis, Location location, Location otherLocation) {
    return PointOf(location)[axis] == PointOf(otherLocation)[axis];
}

void SetAnchorLocation(const Ref<RectTransform>& rect, Location location) {
    rect->SetAnchors(PointOf(location), PointOf(location));
}

void SetPivotLocation(const Ref<RectTransform>& rect, Location location) {
    rect->SetPivot(PointOf(location));
}

Rect GetWorldRect(const Ref<RectTransform>& rect) {
    const auto corners = rect->WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

bool Overlaps(const Ref<RectTransform>& us, const Ref<RectTransform>& them) {
    return GetWorldRect(us).Overlaps(GetWorldRect(them));
}

bool Contains(const Ref<RectTransform>& us, const Ref<RectTransform>& them) {
    const Rect area = GetWorldRect(us);
    return std::ranges::any_of(them->WorldCorners(), [&](Vector2 corner) { return area.Contains(corner); });
}

Vector2 AnchoredPositionInRectTransform(const Ref<RectTransform>& from, const Ref<RectTransform>& to) {
    return to->AnchoredPosition() + to->ScreenToLocal(from->Position());
}

Rect ConvertToLocalRect(const Ref<RectTransform>& rect, const Rect& screenRect) {
    return Rect::FromMinMax(rect->ScreenToLocal(screenRect.Min()), rect->ScreenToLocal(screenRect.Max()));
}

Rect GetLocalCorners(const Ref<RectTransform>& rect, const Ref<RectTransform>& other) {
    return ConvertToLocalRect(rect, other->ScreenRect());
}

bool IsMoving(Vector3 previousPosition, Vector3 currentPosition) {
    return !Vector3::Approximately(previousPosition, currentPosition);
}

void ResetRect(const Ref<RectTransform>& rect) {
    rect->SetLocalScale(Vector2::One());
    rect->SetLocalEulerAngles({});
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
}

void FillParent(const Ref<RectTransform>& rect) {
    rect->SetLocalScale(Vector2::One());
    rect->SetLocalEulerAngles({});
    // Stretching leaves no size delta and no anchored position either.
    rect->Stretch();
}

Vector2 GetPositionInsideLocalRect(const Ref<RectTransform>& rect, const Rect& bounds) {
    const Rect own = rect->GetRect();
    // The rectangle is measured from the pivot, so these are the lowest and highest pivot
    // positions that keep the item inside. With an item from -50 to 50 and bounds from 0 to 400
    // they are 50 and 350, and a position of 380 becomes 350.
    const Vector2 lowest = bounds.Min() - own.Min();
    const Vector2 highest = bounds.Max() - own.Max();
    // The lower limit is applied last, so an item larger than the bounds lines up with their
    // minimum edge.
    return Vector2::Max(lowest, Vector2::Min(rect->LocalPosition(), highest));
}

void FitInsideLocalRect(const Ref<RectTransform>& rect, const Rect& bounds) {
    rect->SetLocalPosition(GetPositionInsideLocalRect(rect, bounds));
}

void SnapToLocalRect(const Ref<RectTransform>& rect, const Rect& target, Location snapPoint, Vector2 offset) {
    const Vector2 point = PointOf(snapPoint);
    // Only a share of 0 turns the offset round; in the middle, at 0.5, a positive offset goes
    // right or up as it does at the far edge.
    const Vector2 outwards(point.x == 0 ? -1 : 1, point.y == 0 ? -1 : 1);
    rect->SetLocalPosition(target.PointAt(point) + offset * outwards);
}

} // namespace Vexlin::RectTransformExtensions
