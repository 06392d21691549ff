#pragma once

#include "engine/animation/Ease.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Component.h"

#include <QColor>

namespace Vexlin {

class BoxCollider;
class Camera;
class RectTransform;

/// A smooth curve through control objects, sampled, with the arc length at every sample. It runs straight
/// to the first midpoint, then in quadratic pieces between midpoints, then straight to the last point.
class Spline : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void UpdateSpline();
    /// At that share of the curve's length.
    Vector3 GetPoint(float percentage) const;
    /// Turns the control objects' offsets into anchors, so that they follow their parent's size.
    Q_INVOKABLE void FixAnchorPoints();
    const QList<Vector3>& Points() const { return points; }
    const QList<float>& Distances() const { return distances; }

private:
    AUTHORED_LIST(SceneObject, controlPoints);
    /// Samples for each span.
    AUTHORED(int, numberOfPoints, 20);
    AUTHORED(QColor, gizmoColor, Qt::yellow);

    QList<Vector3> points;
    QList<float> distances;
};

/// Moves an object along a spline over a while, showing objects at its two ends.
class ParticleSplineFollower : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

signals:
    void startJourney();
    void updateJourney();
    void endJourney();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Journey();
    static void PlaceAt(const Ref<SceneObject>& object, Vector3 position);

    AUTHORED_REF(Spline, spline);
    /// In seconds.
    AUTHORED(float, duration, 3);
    AUTHORED(Vexlin::Ease::Type, easing, Ease::Type::Linear);
    AUTHORED_REF(SceneObject, followObject);
    AUTHORED_REF(SceneObject, startObject);
    AUTHORED_REF(SceneObject, endObject);

    float timer = 0;
    Routine routine;
};

/// Keeps a marker on the screen rectangle of a 3D box.
class MeshTracker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    Q_ENUM(Anchor)

    using Component::Component;

    /// Without a box the marker stays where it is.
    void SetCollider(const Ref<BoxCollider>& box);

protected:
    void LateUpdate() override;

private:
    void UpdateTracking();

    AUTHORED_REF(Camera, meshCamera);
    /// The rectangle in whose space the marker moves.
    AUTHORED_REF(QObject, root);
    AUTHORED_REF(QObject, marker);
    AUTHORED(Anchor, anchor, Anchor::MiddleCenter);
    AUTHORED(bool, clampX, false);
    AUTHORED(bool, clampY, false);

    Ref<BoxCollider> boxCollider;
    Vector3 minSize;
    Vector3 maxSize;
};

/// Scales and places its object to fill a box, axis by axis.
class BoundsScaler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { None, Stretch, Uniform, UniformExclusive };
    Q_ENUM(Type)

    using Component::Component;

    Q_INVOKABLE void Attach();

private:
    AUTHORED_REF(BoxCollider, bounds);
    AUTHORED(Type, xType, Type::None);
    AUTHORED(Type, yType, Type::None);
    AUTHORED(Type, zType, Type::None);
    AUTHORED(Vexlin::Vector3, pivot, Vector3(0.5F, 0.5F, 0.5F));
};

} // namespace Vexlin
