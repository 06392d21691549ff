/*
 * Works out where objects are in space by combining each transform's local position, rotation and
 * scale with those of the nearest transform above. Each transform caches its result, and one
 * counter shared by all of them marks every cache stale when any place or layer changes. Whatever
 * alters a local value or a layer must therefore call `PlacesMoved`. World setters convert into
 * the parent's space and go through the local setters.
 */
#include "engine/space/Transform.h"

#include "engine/space/RenderLayer.h"

#include <QQuickItem>

namespace Vexlin {

Transform::Transform(QObject* parent) : Component(parent) {
    PlacesMoved();
}

Transform::~Transform() {
    // Those below may have cached a matrix that includes this transform.
    PlacesMoved();
}

void Transform::componentComplete() {
    // QML may hand the transform to its item only after making it.
    PlacesMoved();
    Component::componentComplete();
}

void Transform::PlacesMoved() {
    ++placesMoved;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (localPosition != position) {
        localPosition = position;
        PlacesMoved();
        emit localPositionChanged();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (localScale != scale) {
        localScale = scale;
        PlacesMoved();
        emit localScaleChanged();
    }
}

void Transform::SetLayer(int layer) {
    if (ownLayer != layer) {
        ownLayer = layer;
        PlacesMoved();
    }
}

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
    // With no transform at or above the item, the place is the identity matrix and the layer stays
    // empty, which the callers read as the default layer.
    if (!transform) {
        return {};
    }
    const WorldPlacing& placing = transform->World();
    if (!layer) {
        layer = placing.layer;
    }
    return placing.localToWorld;
}

int Transform::LayerOf(const QQuickItem* item) {
    const Transform* transform = AtOrAbove(item);
    return transform ? transform->World().layer.value_or(RenderLayer::Default) : RenderLayer::Default;
}

const Transform::WorldPlacing& Transform::World() const {
    // The places of everything in space are asked many times a frame (rays, the cameras' shots, which side
    // faces the viewer) and change a few times at most.
    if (HoldsFor(world)) {
        return world;
    }
    // The counter starts at 1 and a new cache at 0, so the first request always works the placing
    // out.
    world.placesMoved = placesMoved;
    world.itemsAbove.clear();
    for (const QQuickItem* item = Item()->parentItem(); item; item = item->parentItem()) {
        world.itemsAbove.push_back(item);
    }
    world.localToWorld = {};
    world.layer = ownLayer;
    // The parent checks its own cache in turn, so the climb stops at the first one that still
    // holds.
    if (const Transform* parent = Parent()) {
        const WorldPlacing& above = parent->World();
        world.localToWorld = above.localToWorld;
        // An own layer wins. With none here and layer 8 on the parent, the result is 8.
        if (!world.layer) {
            world.layer = above.layer;
        }
    }
    // Each call multiplies on the right, so a point is scaled first, then turned, then moved. With
    // scale 2 and position (1, 0, 0), the local point (1, 0, 0) lands at (3, 0, 0) in the parent's
    // space.
    world.localToWorld.translate(localPosition.ToQt());
    world.localToWorld.rotate(localRotation.ToQt());
    world.localToWorld.scale(localScale.ToQt());
    return world;
}

bool Transform::HoldsFor(const WorldPlacing& placing) const {
    if (placing.placesMoved != placesMoved) {
        return false;
    }
    // An item moved anywhere above changes which transforms are above, and none of them has to change for it.
    const QQuickItem* item = Item()->parentItem();
    // The stored pointers are only compared, not followed, as their items may be gone. If the
    // present chain is shorter, `item` is null and differs before it is used.
    for (const QQuickItem* above : placing.itemsAbove) {
        if (item != above) {
            return false;
        }
        item = item->parentItem();
    }
    // Items left over mean that the chain has grown at the top.
    return item == nullptr;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    TurnTo(rotation.Normalized());
    // Cleared before the signal, so that listeners read angles worked out from the new rotation.
    authoredAngles.reset();
    emit rotationChanged();
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    TurnTo(Quaternion::Euler(angles));
    authoredAngles = angles;
    // Sent even if the rotation is the same, since the angles read back may still differ, as with
    // 0 and 360.
    emit rotationChanged();
}

void Transform::TurnTo(Quaternion rotation) {
    if (localRotation != rotation) {
        localRotation = rotation;
        PlacesMoved();
    }
}

void Transform::ResetLocal() {
    SetLocalPosition(Vector3::Zero());
    SetLocalRotation(Quaternion::Identity());
    SetLocalScale(Vector3::One());
}

void Transform::SetPosition(Vector3 position) {
    // The inverse of the parent item's matrix brings the world position into the space that the
    // local one is given in.
    SetLocalPosition(LocalToWorldOf(Item()->parentItem()).inverted().map(position.ToQt()));
}

void Transform::SetRotation(Quaternion rotation) {
    // Undoes the parent's rotation, so that the product in `Rotation` gives the wanted one.
    SetLocalRotation(Quaternion::Inverse(ParentRotation()) * rotation);
}

Vector3 Transform::WorldScale() const {
    const QMatrix4x4 matrix = LocalToWorld();
    return {matrix.column(0).length(), matrix.column(1).length(), matrix.column(2).length()};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - Position(), up));
}

// World values are read before the object changes parent, as they depend on it. Scale comes last
// because the world length of an axis can depend on the rotation when a parent is scaled unevenly.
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
        // Local scale 2 under a parent of scale 4 now measures 8; if it measured 2 before, the
        // factor 2 / 8 makes the local scale 0.5. An axis of length zero keeps its scale, which
        // avoids a division by zero.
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
