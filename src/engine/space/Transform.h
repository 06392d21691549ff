#pragma once

#include "engine/geometry/Quaternion.h"
#include "engine/objects/Authored.h"
#include "engine/objects/Component.h"

#include <QMatrix4x4>

#include <vector>

namespace Vexlin {

/// An object's place in space: x right, y up, z away from the viewer. It is relative to the nearest object
/// above that has a transform; an item's own x, y, rotation and scale play no part.
class Transform : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        Vexlin::Vector3 localEulerAngles READ AuthoredAngles WRITE SetLocalEulerAngles NOTIFY rotationChanged)
    Q_PROPERTY(int layer READ Layer WRITE SetLayer)
    Q_PROPERTY(
        Vexlin::Vector3 localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY localPositionChanged)
    Q_PROPERTY(Vexlin::Vector3 localScale READ LocalScale WRITE SetLocalScale NOTIFY localScaleChanged)

public:
    explicit Transform(QObject* parent = nullptr);
    ~Transform() override;

    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    /// The transform of an object, given as itself, its item or a component. One is added if it has none.
    static Ref<Transform> Of(const Ref<QObject>& object);
    /// These three work for any item, and add nothing.
    static QMatrix4x4 LocalToWorldOf(const QQuickItem* item);
    static int LayerOf(const QQuickItem* item);
    /// Both of the above, from one climb through the transforms above the item: a camera and a ray ask both
    /// of each object at every frame.
    struct Placing {
        QMatrix4x4 localToWorld;
        int layer;
    };
    static Placing PlacingOf(const QQuickItem* item);

    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles);
    /// No offset, no rotation and a scale of 1.
    void ResetLocal();

    Vector3 Position() const { return TransformPoint({}); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const { return ParentRotation() * localRotation; }
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The length in the world of each of the object's axes.
    Vector3 WorldScale() const;

    Vector3 Right() const { return TransformDirection(Vector3::Right()); }
    Vector3 Up() const { return TransformDirection(Vector3::Up()); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward()); }

    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(localRotation * Quaternion::Euler(angles)); }
    void Rotate(Vector3 axis, float angle) {
        SetLocalRotation(localRotation * Quaternion::AngleAxis(angle, axis));
    }
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());
    /// Moves under another object without moving in the world. `SceneObject::SetParent` keeps the local
    /// values.
    void SetParentKeepingPlace(const Ref<QObject>& parent);

    QMatrix4x4 LocalToWorld() const { return LocalToWorldOf(Item()); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().map(local.ToQt()); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().inverted().map(world.ToQt()); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

    /// See `RenderLayer`. An object that was given none is on its parent's layer.
    int Layer() const { return LayerOf(Item()); }
    void SetLayer(int layer);

signals:
    void localPositionChanged();
    void localScaleChanged();
    void rotationChanged();

protected:
    void componentComplete() override;

private:
    /// The placing in the world as last worked out, and the first own layer at or above the transform. It
    /// holds while no transform anywhere has changed, come or gone since (`placesMoved` counts those) and the
    /// items above are the same ones in the same order.
    struct WorldPlacing {
        quint64 placesMoved = 0;
        std::vector<const QQuickItem*> itemsAbove;
        QMatrix4x4 localToWorld;
        std::optional<int> layer;
    };
    const WorldPlacing& World() const;
    bool HoldsFor(const WorldPlacing& placing) const;
    static void PlacesMoved();
    void TurnTo(Quaternion rotation);

    static const Transform* AtOrAbove(const QQuickItem* item);
    /// The transform's placing in the world; `layer` takes the first own layer met on the way up, if it has
    /// none yet.
    static QMatrix4x4 LocalToWorldFrom(const Transform* transform, std::optional<int>& layer);
    const Transform* Parent() const { return AtOrAbove(Item()->parentItem()); }
    Quaternion ParentRotation() const;
    Vector3 AuthoredAngles() const { return authoredAngles.value_or(LocalEulerAngles()); }

    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    Quaternion localRotation;
    /// QML reads back what it wrote, so that it can animate through any angle.
    std::optional<Vector3> authoredAngles;
    std::optional<int> ownLayer;
    mutable WorldPlacing world;
    static inline quint64 placesMoved = 1;
};

} // namespace Vexlin
