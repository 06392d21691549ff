#pragma once

#include "engine/objects/Component.h"
#include "ui/pools/MonoBehaviourPool.h"

#include <optional>

namespace Vexlin {

/// A ready-made pool of the instances of one template.
class GameObjectPool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Bounds the pool and fills it up to `initialCount`. A given template replaces the authored one.
    void Init(int initialCount, int maxCount, const ObjectTemplate& objectToPool = {});

    /// An active instance under `parent`: a parked one if there is any.
    Ref<SceneObject> GetGameObject(const Ref<QObject>& parent);
    /// Parks the object, or destroys it if the pool is full or does not know it.
    void ReturnToPool(const Ref<QObject>& instance);

protected:
    void Awake() override { Pool(); }

private:
    /// Made on first use, as a neighbour may wake first and ask.
    SceneObjectPool<>& Pool();
    Ref<SceneObject> Storage() const { return poolStorage ? poolStorage.GetRef() : Object(); }

    /// Where free instances wait; the own object by default.
    AUTHORED_REF(SceneObject, poolStorage);
    AUTHORED_TEMPLATE(poolObject);
    AUTHORED(int, maxPoolCount, 10);
    AUTHORED(int, initialPoolCount, 0);
    std::optional<SceneObjectPool<>> objectPool;
};

} // namespace Vexlin
