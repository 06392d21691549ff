#pragma once

#include "engine/geometry/Quaternion.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Ref.h"

namespace Vexlin {

class RectTransform;
class Transform;

/// A saved rectangle layout, and the fit of a flat mesh to the rectangle it describes. Local values
/// throughout.
struct RectTransformState {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale;
    Vector2 anchoredPosition;
    Vector2 anchorMin;
    Vector2 anchorMax{1, 1};
    Vector2 sizeDelta;
    Vector2 pivot;
    Rect rect;
    /// Mesh units per rectangle unit.
    float rectScale = 0.1F;

    /// Reads everything but `rectScale` from the rectangle.
    void UpdateState(const Ref<RectTransform>& rectTransform);
    /// Puts the recorded layout on the rectangle; its rectangle and `rectScale` are only read.
    void SetRect(const Ref<RectTransform>& rectTransform) const;
    /// Copies the placement, the scale, the size and `rectScale`.
    void CopyTo(RectTransformState& other) const;
    /// Whether the placement, the scale and the size match; anchors, pivot and rectangle do not count.
    bool Compare(const RectTransformState& other) const;
    /// Scales the mesh's x and z to the rectangle's width and height. The mesh's x position grows with the
    /// new x scale and its z position with the recorded y scale, which is the way saved layouts were made.
    void SetMesh(const Ref<Transform>& transform);
};

} // namespace Vexlin
