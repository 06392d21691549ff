/*
 * Records how an object was placed and puts it back that way, for objects with a Transform and for
 * flat ones with a RectTransform. The pool takes the state at registration and restores it after
 * reparenting to the parking root.
 */
#include "ui/pools/TransformState.h"

#include "engine/geometry/ItemAxes.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Transform.h"

namespace Vexlin {

TransformState::TransformState(const Ref<SceneObject>& object) {
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        localPosition = transform->LocalPosition();
        localScale = transform->LocalScale();
        localRotation = transform->LocalRotation();
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(object);
    localPosition = Vector3(rect->AnchoredPosition());
    // The 1 only fills the third axis; flat objects are restored from XY.
    localScale = Vector3(rect->LocalScale(), 1);
    flatAngles = rect->LocalEulerAngles();
    // Kept beside the anchored position, as Restore picks one of the two for each axis.
    itemPosition = object->Item()->position();
}

void TransformState::Restore(const Ref<SceneObject>& object) const {
    if (object->GetComponent<Transform>()) {
        Place(object, localPosition, localRotation, localScale);
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(object);
    // An axis placed by code gets its anchored position back. The other gets its item position,
    // and only if it moved: saved at 10 and now at 25, it returns to 10.
    for (const Axis axis : BothAxes) {
        if (rect->IsPlacedByCode(axis)) {
            rect->SetAnchoredPosition(axis, localPosition.XY()[axis]);
        } else if (Vector2(object->Item()->position())[axis] != Vector2(itemPosition)[axis]) {
            SetItemPosition(object->Item(), axis, Vector2(itemPosition)[axis]);
        }
    }
    if (rect->LocalScale() != localScale.XY()) {
        rect->SetLocalScale(localScale.XY());
    }
    if (rect->LocalEulerAngles() != flatAngles) {
        rect->SetLocalEulerAngles(flatAngles);
    }
}

void TransformState::Place(const Ref<SceneObject>& object, Vector3 position, Quaternion rotation,
                           Vector3 scale) {
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        transform->SetLocalPosition(position);
        transform->SetLocalRotation(rotation);
        transform->SetLocalScale(scale);
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(object);
    // Sets the local position, not the anchored one that the constructor saves, so Restore handles
    // flat objects itself instead of calling this.
    rect->SetLocalPosition(position.XY());
    rect->SetLocalEulerAngles(rotation.EulerAngles());
    rect->SetLocalScale(scale.XY());
}

} // namespace Vexlin
