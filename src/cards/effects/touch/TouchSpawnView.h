#pragma once

#include "cards/effects/touch/TouchPoint.h"
#include "engine/objects/Component.h"

#include <QSet>

#include <optional>

namespace Vexlin {
class GameObjectPool;
class ParticleSystem;
} // namespace Vexlin

namespace Vexlin::Collectibles {

/// Places copies of an effect on the card where the finger touches it (at the start of a touch, at its end or
/// along a drag) and takes them away after a delay, counted from each spawn or from the end of the touch.
/// Spawned copies can follow the finger, easing toward it and turning to the surface.
///
/// This view builds what it spawns from a card effect's objects; `TouchPointSpawnView` spawns its pool's own
/// template.
class TouchSpawnView : public Component, public ITouchView {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(Vexlin::Collectibles::ITouchView)

public:
    enum class SpawnOption { SpawnOnTouchStart = 0, SpawnOnTouchEnd = 1, SpawnDuringDrag = 2 };
    Q_ENUM(SpawnOption)
    enum class DespawnOption { Immediate = 0, OnTouchEnd = 1 };
    Q_ENUM(DespawnOption)

    using Component::Component;

    /// Takes the given objects as what each spawn copies.
    void Setup(const QList<Ref<SceneObject>>& objects);

    void OnBeginTouch(const TouchPoint& touchPoint) override;
    void OnMovedTouch(const TouchPoint& touchPoint) override;
    void OnStationaryTouch(const TouchPoint& touchPoint) override;
    void OnEndTouch(const TouchPoint& touchPoint) override;
    void Setup(const Ref<MeshRenderer>& meshRenderer, const Ref<MeshFilter>& meshFilter = {},
               const QList<Ref<SceneObject>>& objs = {}) override;
    void SetActive(bool state) override;

    int SpawnedCount() const { return spawned; }
    const QSet<Ref<SceneObject>>& DraggedObjects() const { return draggedObjects; }

protected:
    virtual Task<> DestroySpawnedObject(TouchPoint touchPoint, Ref<SceneObject> obj, int msDelay);
    virtual Ref<SceneObject> CreateSpawnedObject(const TouchPoint& touchPoint);
    virtual Task<> DragObject();
    /// Turns a new copy to the surface: this view points its forward direction along the normal.
    virtual void Orient(const Ref<SceneObject>& object, Vector3 normal) const;

    AUTHORED_REF(GameObjectPool, pool);
    AUTHORED(SpawnOption, spawnOption, SpawnOption::SpawnOnTouchStart);
    AUTHORED(DespawnOption, despawnOption, DespawnOption::Immediate);
    AUTHORED(int, msDespawnDelay, 3000);
    AUTHORED(bool, followTouch, false);
    AUTHORED(float, followSpeed, 10);
    AUTHORED(float, dragThreshold, 0.1F);

private:
    void Spawn(const TouchPoint& touchPoint);
    /// A new holder with fresh copies of the effect's particle systems and its other objects.
    Ref<SceneObject> CopyTemplate(const Ref<QObject>& parent) const;

    bool isDragging = false;
    std::optional<TouchPoint> movingTouchPoint;
    std::optional<TouchPoint> deltaTouchPoint;
    QSet<Ref<SceneObject>> objectsDestoyedOnEnd;
    QSet<Ref<SceneObject>> draggedObjects;
    Ref<SceneObject> holder;
    QList<Ref<SceneObject>> parked;
    int spawned = 0;
};

/// The spawn view placed under a surface's touch controller: it spawns its pool's authored template and
/// points the copies' up direction along the surface normal.
class TouchPointSpawnView : public TouchSpawnView {
    Q_OBJECT
    QML_ELEMENT

public:
    using TouchSpawnView::TouchSpawnView;

protected:
    void Orient(const Ref<SceneObject>& object, Vector3 normal) const override;
};

} // namespace Vexlin::Collectibles
