/*
 * Puts a copy of a template into the scene, tracks one copy at a time, and removes it after its
 * life time or on a stop. A play drops the former copy, makes a new one and arms a timer that ends
 * in the virtual DestroyObject. The effect kind then learns the duration from the copy itself,
 * arms the timer again with it and plays the copy.
 */
#include "ui/effects/InstantiateEffect.h"

#include "core/memory/MemoryManager.h"
#include "core/utility/Check.h"
#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin {

void InstantiateEffectBase::CheckSettings() {
    // Exactly one of the two sources must be set; both or neither fails the check.
    Check(this, bool(objectToInstantiate) != !objectResourcesPath.isEmpty(),
          "objectToInstantiate/objectResourcesPath");
    // Only the latest copy is tracked, so overlapping copies could not each be removed.
    if (prevPlayChange == PrevPlayChange::Repeat) {
        prevPlayChange = PrevPlayChange::Interrupt;
        EngineLog::Warning(
            Format("'{0}' InstantiateEffect may not be 'Repeat', switched to 'Interrupt'", Name()));
    }
}

ObjectTemplate InstantiateEffectBase::Template() {
    if (objectToInstantiate) {
        return ObjectTemplate(objectToInstantiate.Source());
    }
    if (!loadedObjectToInstantiate && !objectResourcesPath.isEmpty()) {
        loadedObjectToInstantiate = ObjectTemplate::Named(objectResourcesPath);
    }
    return loadedObjectToInstantiate;
}

std::optional<float> InstantiateEffectBase::PlayEffect() {
    // An old timer would end the new copy early: with a life of 3 s and a replay after 2 s, it
    // would go after 1 s.
    pendingDestroy.Stop();
    // DestroyObject is not used here, since it would also drop the loaded template that is about
    // to be copied.
    if (instantiatedObject) {
        Destroy(instantiatedObject);
        instantiatedObject = {};
    }
    const ObjectTemplate source = Template();
    if (!source) {
        return std::nullopt;
    }
    instantiatedObject = source.Instantiate(parent);
    ScheduleDestroy();
    return Duration();
}

void InstantiateEffectBase::ScheduleDestroy() {
    pendingDestroy.Stop();
    if (LifeTime() > 0) {
        pendingDestroy = DestroyLater(LifeTime());
    }
}

Routine InstantiateEffectBase::DestroyLater(float delay) {
    co_await DelayScaled(Seconds(delay));
    DestroyObject();
}

void InstantiateEffectBase::Stop() {
    pendingDestroy.Stop();
    DestroyObject();
}

void InstantiateEffectBase::DestroyObject() {
    if (instantiatedObject) {
        Destroy(instantiatedObject);
        instantiatedObject = {};
    }
    if (loadedObjectToInstantiate) {
        // The next play loads it afresh.
        loadedObjectToInstantiate = {};
        MemoryManager::UnloadUnusedAssets();
    }
}

std::optional<float> InstantiateEffect::Duration() const {
    if (!preferEffectDurationAsLifeTime) {
        return lifeTime;
    }
    // Until a copy has told its duration, or if it has none to tell, the life time stands in.
    return templateDuration ? templateDuration : std::optional(lifeTime);
}

float InstantiateEffect::LifeTime() const {
    if (lifeTime > 0) {
        return lifeTime;
    }
    // With a life time of 0 and a copy that lasts 2.5 s this gives 2.5; with no known duration it
    // gives 0, and the copy stays.
    return Duration().value_or(lifeTime);
}

std::optional<float> InstantiateEffect::PlayEffect() {
    const std::optional<float> duration = InstantiateEffectBase::PlayEffect();
    const Ref<Effect> copy = instantiatedObject ? instantiatedObject->GetComponent<Effect>() : Ref<Effect>();
    if (!copy) {
        return duration;
    }
    templateDuration = copy->Duration();
    // Only now is the copy's own length known.
    ScheduleDestroy();
    copy->Play();
    return Duration();
}

void InstantiateEffect::DestroyObject() {
    if (instantiatedObject) {
        // The copy's effect is stopped while its object still exists.
        if (const Ref<Effect> copy = instantiatedObject->GetComponent<Effect>()) {
            copy->Stop();
        }
    }
    InstantiateEffectBase::DestroyObject();
}

std::optional<float> InstantiateObjectEffect::Duration() const {
    // A copy that stays for ever has no known duration.
    return lifeTime > 0 ? std::optional(lifeTime) : std::nullopt;
}

} // namespace Vexlin
