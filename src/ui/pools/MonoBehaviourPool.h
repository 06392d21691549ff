#pragma once

#include "core/logging/VELog.h"
#include "engine/text/TypeName.h"
#include "ui/pools/ObjectPool.h"
#include "ui/pools/TransformState.h"

namespace Vexlin {

/// A pool of components, or of scene objects. A free one waits inactive under a parking root, placed as it
/// was when it was registered; a deleted one is destroyed with its object.
template <class TObject, class TTag = int>
class MonoBehaviourPool : public ObjectPool<TObject, TTag> {
    using Base = ObjectPool<TObject, TTag>;

public:
    explicit MonoBehaviourPool(const Ref<QObject>& availableObjectsRoot, int maxCount = Base::Unbounded)
        : Base(maxCount), availableObjectsRoot(SceneObject::Of(availableObjectsRoot)) {
        if (!availableObjectsRoot) {
            VELog::LogError(QString("MonoBehaviourPool<%1> initialized with null 'availableObjectsRoot'")
                                .arg(TypeName<TObject>()));
        }
    }

    using Base::TryAcquireObject;

    /// Also moves the object under `parent` and activates it.
    Ref<TObject> TryAcquireObject(const Ref<QObject>& parent, const TTag& tag = {}) {
        const Ref<TObject> object = Base::TryAcquireObject(tag);
        if (const Ref<SceneObject> sceneObject = ObjectOf(object)) {
            sceneObject->SetParent(parent);
            sceneObject->SetActive(true);
        }
        return object;
    }

    Ref<TObject> TryAcquireObject(Vector3 position, Quaternion rotation, Vector3 scale,
                                  const Ref<QObject>& parent, const TTag& tag = {}) {
        const Ref<TObject> object = TryAcquireObject(parent, tag);
        if (object) {
            TransformState::Place(ObjectOf(object), position, rotation, scale);
        }
        return object;
    }

    bool AddAndAcquireObject(const Ref<TObject>& object, const TTag& tag = {}) override {
        if (!Base::AddAndAcquireObject(object, tag)) {
            return false;
        }
        initialTransformStateMap.insert(object, TransformState(ObjectOf(object)));
        return true;
    }

    bool ReleaseObject(const Ref<TObject>& object) override {
        if (!Base::ReleaseObject(object)) {
            return false;
        }
        const Ref<SceneObject> sceneObject = ObjectOf(object);
        sceneObject->SetActive(false);
        sceneObject->SetParent(availableObjectsRoot);
        initialTransformStateMap.value(object).Restore(sceneObject);
        return true;
    }

protected:
    /// One whose life the engine has ended is gone too, even while something still holds it: parked or handed
    /// out again, it would never wake.
    bool Exists(const Ref<TObject>& object) const override {
        return object && !IsBeingDestroyed(ObjectOf(object)) && !HasEnded(object.template As<QObject>());
    }

    void OnRemove(const Ref<TObject>& object) override {
        initialTransformStateMap.remove(object);
        Base::OnRemove(object);
    }

    void OnDelete(const Ref<TObject>& object) override {
        Destroy(ObjectOf(object));
        OnRemove(object);
    }

private:
    static Ref<SceneObject> ObjectOf(const Ref<TObject>& object) {
        return SceneObject::Of(object.template As<QObject>());
    }

    Ref<SceneObject> availableObjectsRoot;
    QHash<Ref<TObject>, TransformState> initialTransformStateMap;
};

template <class TTag = int>
using SceneObjectPool = MonoBehaviourPool<SceneObject, TTag>;

} // namespace Vexlin
