#pragma once

#include "engine/objects/SceneObject.h"

#include <optional>

namespace Vexlin {

/// The life cycle that components and scene items share. Derive from Component or from SceneItem.
///
/// `Awake` runs once, when the object is first active in the tree, enabled or not. `OnEnable` and `OnDisable`
/// follow "enabled, and active in the tree". `Start` runs once before the first `Update`. `OnDestroy` runs
/// only after an `Awake`. Parents wake before children, and one object's components in the order they are
/// declared.
class Behaviour : public ComponentLookup {
public:
    /// The scene object that this belongs to.
    Ref<SceneObject> Object() const;
    QQuickItem* Item() const override;
    QString Name() const { return Object()->Name(); }

    /// Unique among objects and components, and never 0.
    int InstanceId() const { return instanceId; }

    /// These three are the object's, and so affect all its components.
    void SetActive(bool active) { Object()->SetActive(active); }
    bool IsActive() const { return Object()->IsActive(); }
    bool IsActiveInTree() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isEnabled && IsActiveInTree(); }

    /// Cancelled when this is destroyed.
    CancellationToken DestroyToken() const;

    /// Stops the member routines, as deactivating the object does. Tasks run on.
    void StopAllRoutines();
    CancellationToken RoutineScope() const;

protected:
    explicit Behaviour(QObject* self);
    virtual ~Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// A behaviour that leaves either of these as it is, or whose override calls it, is not called for it
    /// again while it stays enabled.
    virtual void Update() { lifeNotes.updates = false; }
    virtual void LateUpdate() { lifeNotes.lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}

    /// Nothing wakes between these two, while QML is setting the authored fields.
    void BeginAuthoring();
    void EndAuthoring();

private:
    friend class Lifecycle;

    enum class LifeStage { Authoring, Asleep, Waking, Awake, Ended };
    static constexpr std::size_t NotRunning = -1;

    /// Lifecycle's notes on this behaviour.
    struct LifeNotes {
        LifeStage stage = LifeStage::Asleep;
        bool started = false;
        bool wasActive = false;
        bool awaitsRefresh = false;
        /// Cleared by the empty `Update` and `LateUpdate`, the first time each runs.
        bool updates = true;
        bool lateUpdates = true;
        std::size_t runningSlot = NotRunning;
    };

    QObject* asObject;
    int instanceId;
    bool isEnabled = true;
    LifeNotes lifeNotes;
    mutable Ref<SceneObject> sceneObject;
    mutable std::optional<CancellationSource> routineScope;
};

} // namespace Vexlin
