#pragma once

#include "engine/geometry/Vector2.h"
#include "engine/geometry/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectTemplate.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {
class RectTransform;
}

namespace Vexlin::Arcade {

class ArcadeView;

/// A ship that carries a copy of one prize slot: it drifts about its place with small random moves and
/// tilts until the reveal, when the winning ship flies to the centre and hovers there and the others fly
/// away. The canvas has no depth, so a ship further away is drawn smaller, as seen from `viewDistance`, and
/// behind the nearer ones.
class ArcadeCardShip : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Ref<SceneObject> GetAttachPoint() const { return attachPoint.GetRef(); }
    Routine GoToPoints(Vector2 intervalRanges, Vector3 orginPoint, Vector3 MoveRange, float RotateRange);
    Routine EndMovement(float revealDelay, bool selected);
    void StartSelectedMovement();

    Vector3 LocalPosition() const { return localPosition; }
    float LocalAngle() const { return localAngle; }
    Vector3 StartPointLocal() const { return startPointLocal; }
    bool IsDone() const { return isDone; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    void StopTweens();
    void MoveTo(Vector3 target, float duration);
    Routine TurnTo(float angle, float duration);

    /// Holds the copy of the slot.
    AUTHORED_REQUIRED(SceneObject, attachPoint);
    AUTHORED(Vexlin::Vector3, centerPoint);
    AUTHORED(Vexlin::Vector3, movementRange, Vector3::One());
    AUTHORED(Vexlin::Vector3, scaleAdjust, Vector3::One());
    /// Degrees.
    AUTHORED(float, rotateOffset, 30);
    AUTHORED(Vexlin::Vector3, selectedMovementRange, Vector3::One());
    AUTHORED(float, selectedRotateOffset, 10);
    /// How far the viewer is from depth 0, in canvas units.
    AUTHORED(float, viewDistance, 1000);

    Ref<RectTransform> cardTransform;
    Routine loopedRoutine;
    Routine moveTween;
    Routine rotateTween;
    Vector3 startPoint;
    Vector3 startPointLocal;
    Vector3 localPosition;
    float localAngle = 0;
    bool isDone = false;
};

/// The motion of the lock-on arcade: the ships carry copies of the view's slots, and the reveal sends the
/// winning one to the centre with the trench on it.
class ArcadeCardShipController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The scene's reveal calls it with the winning prize's index.
    Q_INVOKABLE void StartCardShips(int isSelected);
    Routine MoveTrenchObject();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestoreTrench();

    AUTHORED_REQUIRED(ArcadeView, arcadeView);
    /// One a slot, in slot order.
    AUTHORED_LIST(ArcadeCardShip, shipCards);
    AUTHORED(float, revealDelay, 3.5F);
    AUTHORED_REQUIRED(SceneObject, trench);
    /// What a slot's copy is made from.
    AUTHORED_TEMPLATE(slotTemplate);

    Vector2 trenchStartPoint;
    float trenchStartRotation = 0;
    Vector2 trenchScale{1, 1};
    Ref<SceneObject> oldParent;
    Ref<SceneObject> selectedCard;
};

} // namespace Vexlin::Arcade
