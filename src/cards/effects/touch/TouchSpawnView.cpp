/*
 * Puts effect objects where a finger touches the card and takes them away after a delay. Objects
 * come from a template built by Setup, whose used copies are parked for reuse, or from the pool
 * when there is no template. spawnOption picks the touch phase that spawns, and despawnOption
 * decides whether the countdown starts at once or when the touch ends. The touch handlers also
 * keep movingTouchPoint current, which DragObject reads frame by frame to pull objects along.
 */
#include "cards/effects/touch/TouchSpawnView.h"

#include "cards/effects/touch/TouchController.h"
#include "engine/objects/ObjectCopy.h"
#include "engine/objects/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/pools/GameObjectPool.h"

#include <algorithm>

namespace Vexlin::Collectibles {
namespace {

/// As many copies of an effect's objects as a pool keeps.
constexpr int MaxParkedCopies = 10;

} // namespace

// The originals sit under an inactive holder and serve as the template. Their local pose is
// cleared so that a copy's parts start at the touch point. Parked copies were made from the
// previous objects, so they are destroyed.
void TouchSpawnView::Setup(const QList<Ref<SceneObject>>& objects) {
    holder = SceneObject::Create("TouchSpawnTemplate", Object());
    holder->SetActive(false);
    for (const Ref<SceneObject>& object : objects) {
        if (!object) {
            continue;
        }
        object->SetParent(holder);
        if (const Ref<Transform> transform = Transform::Of(object)) {
            transform->SetLocalPosition(Vector3::Zero());
            transform->SetLocalRotation(Quaternion());
        }
    }
    for (const Ref<SceneObject>& copy : parked) {
        Destroy(copy);
    }
    parked.clear();
}

void TouchSpawnView::Setup(const Ref<MeshRenderer>&, const Ref<MeshFilter>&, const QList<Ref<SceneObject>>&) {
}

void TouchSpawnView::SetActive(bool state) {
    Object()->SetActive(state);
}

Ref<SceneObject> TouchSpawnView::CopyTemplate(const Ref<QObject>& parent) const {
    const Ref<SceneObject> copy = SceneObject::Create("TouchSpawn", parent);
    // Each spawn copies every object of the template: particle systems with their settings, playing, and
    // the effect's other objects as they were authored.
    for (const Ref<SceneObject>& child : holder->Children()) {
        if (const Ref<ParticleSystem> particles = child->GetComponent<ParticleSystem>()) {
            const Ref<ParticleSystem> fresh = particles->Copy(copy);
            if (fresh) {
                SceneObject::Of(fresh)->SetActive(true);
                fresh->Play();
            }
        } else if (const Ref<SceneObject> other = CopyObject(child, copy)) {
            other->SetActive(true);
        }
    }
    return copy;
}

Ref<SceneObject> TouchSpawnView::CreateSpawnedObject(const TouchPoint& touchPoint) {
    Ref<SceneObject> object;
    // Once a template exists, the pool serves merely as the parent of new copies.
    if (holder) {
        const Ref<QObject> parent = pool ? Ref<QObject>(pool->Object().Get()) : Ref<QObject>(Object().Get());
        if (!parked.isEmpty()) {
            object = parked.takeLast();
        }
        if (!object) {
            object = CopyTemplate(parent);
        }
    } else if (pool) {
        object = pool->GetGameObject(pool->Object());
    }
    if (!object) {
        return nullptr;
    }
    object->SetActive(true);
    if (const Ref<Transform> transform = Transform::Of(object)) {
        transform->SetPosition(touchPoint.hit.point);
    }
    Orient(object, touchPoint.hit.normal);
    ++spawned;
    if (followTouch) {
        // Inserted before the loop starts, because DragObject ends at once when the set is empty.
        // isDragging keeps it to a single loop for all followed objects.
        draggedObjects.insert(object);
        if (!isDragging) {
            DragObject();
        }
    }
    return object;
}

void TouchSpawnView::Orient(const Ref<SceneObject>& object, Vector3 normal) const {
    if (const Ref<Transform> transform = Transform::Of(object)) {
        transform->SetRotation(Quaternion::LookRotation(normal));
    }
}

// Here the up axis follows the normal, where the base class turns the forward axis to it. A normal
// equal to up gives no rotation.
void TouchPointSpawnView::Orient(const Ref<SceneObject>& object, Vector3 normal) const {
    if (const Ref<Transform> transform = Transform::Of(object)) {
        transform->SetRotation(Quaternion::FromToRotation(Vector3::Up(), normal));
    }
}

void TouchSpawnView::Spawn(const TouchPoint& touchPoint) {
    const Ref<SceneObject> object = CreateSpawnedObject(touchPoint);
    if (!object) {
        return;
    }
    if (despawnOption == DespawnOption::OnTouchEnd) {
        objectsDestoyedOnEnd.insert(object);
        return;
    }
    DestroySpawnedObject(touchPoint, object, msDespawnDelay);
}

void TouchSpawnView::OnBeginTouch(const TouchPoint& touchPoint) {
    // Set before spawning, so that a follow loop started by the spawn already has a target.
    movingTouchPoint = touchPoint;
    if (spawnOption == SpawnOption::SpawnOnTouchStart) {
        Spawn(touchPoint);
    }
}

void TouchSpawnView::OnMovedTouch(const TouchPoint& touchPoint) {
    movingTouchPoint = touchPoint;
    // AllowMove stands first in the condition, so deltaTouchPoint advances whatever spawnOption
    // is.
    if (TouchController::AllowMove(touchPoint, deltaTouchPoint, dragThreshold) &&
        spawnOption == SpawnOption::SpawnDuringDrag) {
        Spawn(touchPoint);
    }
}

void TouchSpawnView::OnStationaryTouch(const TouchPoint& touchPoint) {
    movingTouchPoint = touchPoint;
}

void TouchSpawnView::OnEndTouch(const TouchPoint& touchPoint) {
    movingTouchPoint = touchPoint;
    if (spawnOption == SpawnOption::SpawnOnTouchEnd) {
        Spawn(touchPoint);
    }
    // Taken after the spawn above, so an object created by this end of the touch is released with
    // the others. The exchange empties the set, so a later end does not start a second countdown
    // for them.
    const QSet<Ref<SceneObject>> waiting = std::exchange(objectsDestoyedOnEnd, {});
    for (const Ref<SceneObject>& object : waiting) {
        DestroySpawnedObject(touchPoint, object, msDespawnDelay);
    }
}

// Holds the object by value across the wait; a delay of 1500 ms becomes 1.5 s. The entry leaves
// draggedObjects before the null check, since a leftover one would keep DragObject running.
Task<> TouchSpawnView::DestroySpawnedObject(TouchPoint, Ref<SceneObject> obj, int msDelay) {
    co_await Delay(Seconds(static_cast<float>(msDelay) / 1000));
    draggedObjects.remove(obj);
    if (!obj) {
        co_return;
    }
    if (holder) {
        obj->SetActive(false);
        // Up to ten copies are kept for reuse; an eleventh is destroyed.
        if (parked.size() < MaxParkedCopies) {
            parked.append(obj);
        } else {
            Destroy(obj);
        }
        co_return;
    }
    if (pool) {
        pool->ReturnToPool(obj);
    } else {
        Destroy(obj);
    }
}

Task<> TouchSpawnView::DragObject() {
    isDragging = true;
    while (!draggedObjects.isEmpty()) {
        co_await EndOfFrame();
        if (!movingTouchPoint) {
            continue;
        }
        // The share of the remaining way covered in this frame. At a followSpeed of 10, a frame of
        // 0.02 s gives 0.2, and one of 0.5 s gives 5, which is clamped to 1 so that a long frame
        // lands on the finger and not beyond it.
        const float t = std::clamp(Clock::DeltaTime() * followSpeed, 0.0F, 1.0F);
        for (const Ref<SceneObject>& object : std::as_const(draggedObjects)) {
            const Ref<Transform> transform = object ? Transform::Of(object) : nullptr;
            if (!transform) {
                continue;
            }
            transform->SetPosition(Vector3::Lerp(transform->Position(), movingTouchPoint->hit.point, t));
            // The turn from the current up axis to the normal is applied on top of the current
            // rotation, so the object tilts with the surface and is not reset to a fixed heading.
            const Quaternion turn = Quaternion::FromToRotation(transform->Up(), movingTouchPoint->hit.normal);
            transform->SetRotation(Quaternion::Slerp(transform->Rotation(), turn * transform->Rotation(), t));
        }
    }
    isDragging = false;
}

} // namespace Vexlin::Collectibles
