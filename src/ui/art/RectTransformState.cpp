/*
 * Carries a rectangle's layout between the rectangle, a saved state and a flat mesh. UpdateState
 * fills the fields; SetRect writes them back and SetMesh turns them into a mesh scale, so both
 * depend on fields filled beforehand. Standard exceptions from the engine calls are logged and
 * thrown on, so callers still have to handle them.
 */
#include "ui/art/RectTransformState.h"

#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

// The square of about 0.00001 units, so that Near needs no square root.
constexpr float SameSquaredDistance = 9.99999944e-11F;
// For unit quaternions the dot product is the cosine of half the angle between them, so rotations
// less than about 0.16 degrees apart match.
constexpr float SameRotationDot = 0.999999F;

bool Near(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < SameSquaredDistance;
}

/// Runs an engine call, and names the operation in the log before passing a failure on.
template <typename Call>
void Logged(const char* operation, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        EngineLog::Error(Format("RectTransformState: {0} - {1}", QString(operation), QString(error.what())));
        throw;
    }
}

} // namespace

void RectTransformState::UpdateState(const Ref<RectTransform>& rectTransform) {
    Logged("UpdateState", [&] {
        scale = Vector3(rectTransform->LocalScale(), 1);
        sizeDelta = rectTransform->SizeDelta();
        rect = rectTransform->GetRect();
        pivot = rectTransform->Pivot();
        anchoredPosition = rectTransform->AnchoredPosition();
        anchorMin = rectTransform->AnchorMin();
        anchorMax = rectTransform->AnchorMax();
        position = Vector3(rectTransform->LocalPosition());
        rotation = Quaternion::Euler(rectTransform->LocalEulerAngles());
    });
}

void RectTransformState::SetRect(const Ref<RectTransform>& rectTransform) const {
    try {
        rectTransform->SetLocalPosition(Vector2(position.x, position.y));
        rectTransform->SetLocalEulerAngles(rotation.EulerAngles());
        rectTransform->SetAnchoredPosition(anchoredPosition);
        rectTransform->SetAnchorMin(anchorMin);
        rectTransform->SetAnchorMax(anchorMax);
        rectTransform->SetLocalScale(Vector2(scale.x, scale.y));
        rectTransform->SetPivot(pivot);
        rectTransform->SetSizeDelta(sizeDelta);
    } catch (const std::exception& error) {
        EngineLog::Error(Format("RectTransformState: SetRect -  {0}", QString(error.what())));
        throw;
    }
}

// The other state keeps its own anchors, anchored position, pivot and rectangle.
void RectTransformState::CopyTo(RectTransformState& other) const {
    other.position = position;
    other.rotation = rotation;
    other.scale = scale;
    other.sizeDelta = sizeDelta;
    other.rectScale = rectScale;
}

bool RectTransformState::Compare(const RectTransformState& other) const {
    return Near(position, other.position) && Quaternion::Dot(rotation, other.rotation) > SameRotationDot &&
           Near(scale, other.scale) && (sizeDelta - other.sizeDelta).SqrMagnitude() < SameSquaredDistance &&
           rectScale == other.rectScale;
}

void RectTransformState::SetMesh(const Ref<Transform>& transform) {
    Logged("SetMesh", [&] {
        // The mesh lies in x and z, so the height goes to z: 200 by 50 at 0.1 gives x 20 and z 5.
        // This overwrites the recorded scale, so Compare and SetRect work with mesh values until
        // the next UpdateState.
        scale.x = rect.width * rectScale;
        scale.z = rect.height * rectScale;
        transform->SetLocalScale(scale);
        const Vector3 place = transform->LocalPosition();
        transform->SetLocalPosition({place.x * scale.x, place.y, place.z * scale.y});
    });
}

} // namespace Vexlin
