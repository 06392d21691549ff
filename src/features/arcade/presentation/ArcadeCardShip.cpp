/*
 * Moves the card ships and the trench through the idle drift and the reveal. A ship keeps its own
 * position, depth and angle; tweens change these values and Place writes them to the canvas item.
 * The controller fills the ships with copies of the view's slots when enabled, then on the reveal
 * tells each ship to end its drift as winner or loser. The trench joins the winner after the same
 * delay and is put back whenever the controller is enabled or disabled.
 */
#include "features/arcade/presentation/ArcadeCardShip.h"

#include "core/logging/VELog.h"
#include "engine/animation/Tween.h"
#include "engine/events/Guard.h"
#include "engine/geometry/Random.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "features/arcade/presentation/ArcadeView.h"
#include "features/arcade/presentation/AttachPointItem.h"

namespace Vexlin::Arcade {
namespace {

constexpr auto MotionEase = Ease::Type::QuadraticInOut;

// A negative time from the scene's settings counts as no wait at all.
Seconds InSeconds(float seconds) {
    return Seconds(std::max(0.F, seconds));
}

} // namespace

// Both places are recorded before any motion: the local one is the centre of the drift, the world
// one serves the losers' exit.
void ArcadeCardShip::Awake() {
    cardTransform = RectTransform::Of(Object());
    const Vector2 world = cardTransform->Position();
    const Vector2 local = cardTransform->LocalPosition();
    startPoint = Vector3(world.x, world.y, 0);
    startPointLocal = Vector3(local.x, local.y, 0);
    localPosition = startPointLocal;
}

void ArcadeCardShip::OnEnable() {
    localPosition = startPointLocal;
    localAngle = 0;
    Place();
    loopedRoutine = GoToPoints({1, 4}, startPointLocal, movementRange, rotateOffset);
}

// The copies are destroyed here because the controller makes new ones each time it is enabled;
// without this they would pile up in the attach point.
void ArcadeCardShip::OnDisable() {
    StopTweens();
    localPosition = startPointLocal;
    localAngle = 0;
    Place();
    for (const Ref<SceneObject>& copy : attachPoint->Children()) {
        Destroy(Ref<QObject>(copy.Get()));
    }
}

// With a view distance of 1000, depth 0 is drawn at full scale and depth 250 at 1000 / 1250 = 0.8.
// The lower bound of 1 keeps the divisor positive for a depth at or before the viewer.
void ArcadeCardShip::Place() {
    // What is further away is drawn smaller, and behind what is nearer.
    const float nearness = viewDistance / std::max(1.F, viewDistance + localPosition.z);
    Object()->Item()->setZ(-localPosition.z);
    cardTransform->SetLocalPosition({localPosition.x, localPosition.y});
    cardTransform->SetLocalScale({scaleAdjust.x * nearness, scaleAdjust.y * nearness});
    cardTransform->SetRotation(localAngle);
}

void ArcadeCardShip::StopTweens() {
    moveTween.Stop();
    rotateTween.Stop();
}

// Starts from the current position, so a new move continues from wherever the last one was
// stopped.
void ArcadeCardShip::MoveTo(Vector3 target, float duration) {
    moveTween =
        Tween<Vector3>(this, localPosition, target, InSeconds(duration), MotionEase, [this](Vector3 at) {
            localPosition = at;
            Place();
        });
}

Routine ArcadeCardShip::TurnTo(float angle, float duration) {
    return Tween<float>(this, localAngle, angle, InSeconds(duration), MotionEase, [this](float at) {
        localAngle = at;
        Place();
    });
}

// The interval's x and y are the shortest and longest time of one step in seconds: {1, 4} draws a
// new target every 1 to 4 seconds. Targets are offsets from the fixed origin and not from the last
// target, so the ship cannot wander off.
Routine ArcadeCardShip::GoToPoints(Vector2 intervalRanges, Vector3 orginPoint, Vector3 MoveRange,
                                   float RotateRange) {
    StopTweens();
    while (!isDone) {
        const float duration = Random::Range(intervalRanges.x, intervalRanges.y);
        // Depth only grows: a ship never comes nearer than its place.
        const Vector3 target =
            orginPoint + Vector3(Random::Range(-MoveRange.x, MoveRange.x),
                                 Random::Range(-MoveRange.y, MoveRange.y), Random::Range(0.F, MoveRange.z));
        // Move, tilt and wait share one duration, so both tweens are due to end when the next
        // target is drawn.
        MoveTo(target, duration);
        rotateTween = TurnTo(Random::Range(-RotateRange, RotateRange), duration);
        co_await DelayScaled(InSeconds(duration));
    }
}

Routine ArcadeCardShip::EndMovement(float revealDelay, bool selected) {
    co_await DelayScaled(InSeconds(revealDelay));
    // Set after the delay, so the ship keeps drifting until its turn. The loop notices the flag
    // only when its current wait ends, so the tweens under way are stopped by hand.
    isDone = true;
    StopTweens();
    if (!selected) {
        // The place in the world, read as a local one and raised: off and away.
        MoveTo(Vector3(startPoint.x, startPoint.y + 10, startPoint.z), 4);
        co_return;
    }
    MoveTo(centerPoint, 1.5F);
    rotateTween = TurnTo(0, 1.5F);
    // The turn takes as long as the flight, so waiting for it covers both before the hover begins.
    co_await rotateTween;
    StartSelectedMovement();
}

void ArcadeCardShip::StartSelectedMovement() {
    // The old loop must stop before the flag is cleared. Its wait can last 4 seconds and the
    // flight takes 1.5, so it could otherwise wake, find the flag false and pull the ship back
    // towards its starting place.
    loopedRoutine.Stop();
    isDone = false;
    loopedRoutine = GoToPoints({0.6F, 1.2F}, centerPoint, selectedMovementRange, selectedRotateOffset);
}

void ArcadeCardShipController::Awake() {
    const Ref<RectTransform> placement = RectTransform::Of(trench.GetRef());
    trenchStartPoint = placement->Position();
    trenchStartRotation = placement->Rotation();
    trenchScale = placement->LocalScale();
    oldParent = trench->Parent();
}

// The parent is restored first, since the change of parent keeps the trench where it stands; the
// recorded rotation, position and scale are written after it.
void ArcadeCardShipController::RestoreTrench() {
    const Ref<RectTransform> placement = RectTransform::Of(trench.GetRef());
    if (oldParent && trench->Parent() != oldParent) {
        placement->SetParentKeepingPlace(oldParent);
    }
    placement->SetRotation(trenchStartRotation);
    placement->SetPosition(trenchStartPoint);
    placement->SetLocalScale(trenchScale);
}

void ArcadeCardShipController::OnEnable() {
    RestoreTrench();
    const QList<Ref<ArcadeCardShip>> ships = shipCards.Items();
    const QList<Ref<AttachPointItem>> places = arcadeView->GetAllAttachPoints();
    if (ships.size() != places.size()) {
        VELog::LogError("Not enough CardShip Objects");
    }
    // A slot without a ship, or a ship without a slot, carries nothing.
    for (qsizetype index = 0; index < std::min(ships.size(), places.size()); ++index) {
        if (!ships[index] || !places[index]) {
            continue;
        }
        const auto copy = slotTemplate.Instantiate<AttachPointItem>(ships[index]->GetAttachPoint());
        if (copy) {
            places[index]->CopyTo(*copy);
        }
    }
}

void ArcadeCardShipController::OnDisable() {
    RestoreTrench();
}

void ArcadeCardShipController::StartCardShips(int isSelected) {
    Guarded([&] {
        const QList<Ref<ArcadeCardShip>> ships = shipCards.Items();
        if (isSelected < 0 || isSelected >= ships.size() || !ships[isSelected]) {
            VELog::LogError(QString("No card ship for the prize %1").arg(isSelected));
            return;
        }
        // The trench is later hung on the winner's first child, so the order of a ship's children
        // matters. A ship without children leaves the trench where it is.
        const QList<Ref<SceneObject>> children = ships[isSelected]->Object()->Children();
        selectedCard = children.isEmpty() ? nullptr : children.first();
        MoveTrenchObject();
        for (qsizetype index = 0; index < ships.size(); ++index) {
            if (ships[index]) {
                const bool selected = index == isSelected;
                // The losers leave one second after the winner: with the default delay, 4.5
                // seconds against 3.5. The trench waits the winner's delay too, so it is attached
                // as the flight begins.
                ships[index]->EndMovement(selected ? revealDelay : revealDelay + 1, selected);
            }
        }
    });
}

Routine ArcadeCardShipController::MoveTrenchObject() {
    co_await DelayScaled(InSeconds(revealDelay));
    if (selectedCard) {
        RectTransform::Of(trench.GetRef())->SetParentKeepingPlace(selectedCard);
    }
}

} // namespace Vexlin::Arcade
