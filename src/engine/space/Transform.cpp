#include "engine/space/Transform.h"

#include "engine/space/RenderLayer.h"

#include <QQuickItem>

namespace Vexlin {

Ref<Transform> Transform::Of(const Ref<QObject>& object) {
    const Ref<SceneObject> owner = SceneObject::Of(object);
    return owner ? owner->GetOrAddComponent<Transform>() : nullptr;
}

QMatrix4x4 Transform::LocalToWorldOf(const QQuickItem* item) {
    std::optional<int> layer;
    return LocalToWorldFrom(AtOrAbove(item), layer);
}

Transform::Placing Transform::PlacingOf(const QQuickItem* item) {
    std::optional<int> layer;
    const QMatrix4x4 matrix = LocalToWorldFrom(AtOrAbove(item), layer);
    return {matrix, layer.value_or(RenderLayer::Default)};
}

QMatrix4x4 Transform::LocalToWorldFrom(const Transform* transform, std::optional<int>& layer) {
    if (!transform) {
        return {};
    }
    if (!layer) {
        layer = transform->ownLayer;
    }
    QMatrix4x4 matrix = LocalToWorldFrom(transform->Parent(), layer);
    matrix.translate(transform->LocalPosition().ToQt());
    matrix.rotate(transform->localRotation.ToQt());
    matrix.scale(transform->LocalScale().ToQt());
    return matrix;
}

int Transform::LayerOf(const QQuickItem* item) {
    for (const Transform* transform = AtOrAbove(item); transform; transform = transform->Parent()) {
        if (transform->ownLayer) {
            return *transform->ownLayer;
        }
    }
    return RenderLayer::Default;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation.Normalized();
    authoredAngles.reset();
    emit rotationChanged();
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    localRotation = Quaternion::Euler(angles);
    authoredAngles = angles;
    emit rotationChanged();
}

void Transform::ResetLocal() {
    SetLocalPosition(Vector3::Zero());
    SetLocalRotation(Quaternion::Identity());
    SetLocalScale(Vector3::One());
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(LocalToWorldOf(Item()->parentItem()).inverted().map(position.ToQt()));
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Quaternion::Inverse(ParentRotation()) * rotation);
}

Vector3 Transform::WorldScale() const {
    const QMatrix4x4 matrix = LocalToWorld();
    return {matrix.column(0).length(), matrix.column(1).length(), matrix.column(2).length()};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - Position(), up));
}

void Transform::SetParentKeepingPlace(const Ref<QObject>& parent) {
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scaleBefore = WorldScale();
    Object()->SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 scaleNow = WorldScale();
    Vector3 scale = LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] *= scaleNow[axis] > 0 ? scaleBefore[axis] / scaleNow[axis] : 1;
    }
    SetLocalScale(scale);
}

const Transform* Transform::AtOrAbove(const QQuickItem* item) {
    // The first component that is a transform. The placing of every object in space asks this of each of its
    // ancestors, so child items, which are never transforms, are passed over without a look at their type.
    for (; item; item = item->parentItem()) {
        for (QObject* child : item->children()) {
            if (child->isQuickItemType()) {
                continue;
            }
            if (const auto* transform = qobject_cast<const Transform*>(child)) {
                return transform;
            }
        }
    }
    return nullptr;
}

Quaternion Transform::ParentRotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() : Quaternion::Identity();
}

} // namespace Vexlin
