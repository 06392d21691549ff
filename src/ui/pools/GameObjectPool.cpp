/*
 * Lends out copies of one template, making a new one when none is parked.
 */
#include "ui/pools/GameObjectPool.h"

namespace Vexlin {

void GameObjectPool::Init(int initialCount, int maxCount, const ObjectTemplate& objectToPool) {
    if (objectToPool) {
        poolObject = objectToPool;
    }
    SceneObjectPool<>& pool = Pool();
    pool.SetMaxCount(maxCount);
    // Counts free objects only: with 2 free, an initial count of 5 and a maximum of 4, it makes 2
    // more.
    for (int count = pool.Count(); count < std::min(maxCount, initialCount); ++count) {
        const Ref<SceneObject> instance = poolObject.Instantiate(Storage());
        // Release accepts only objects that are handed out, so a new one is registered as such
        // before it is parked.
        pool.AddAndAcquireObject(instance);
        pool.ReleaseObject(instance);
    }
}

Ref<SceneObject> GameObjectPool::GetGameObject(const Ref<QObject>& parent) {
    if (const Ref<SceneObject> parked = Pool().TryAcquireObject(parent)) {
        return parked;
    }
    const Ref<SceneObject> instance = poolObject.Instantiate(parent);
    Pool().AddAndAcquireObject(instance);
    return instance;
}

void GameObjectPool::ReturnToPool(const Ref<QObject>& instance) {
    const Ref<SceneObject> object = SceneObject::Of(instance);
    if (!Pool().ReleaseObject(object)) {
        Destroy(object);
    }
    Pool().RemoveDestroyedGameObjects();
}

SceneObjectPool<>& GameObjectPool::Pool() {
    if (!objectPool) {
        // The pool must exist before Init runs, as Init calls Pool() and would otherwise recurse
        // without end.
        objectPool.emplace(Storage());
        Init(initialPoolCount, maxPoolCount);
    }
    return *objectPool;
}

} // namespace Vexlin
