/*
 * Answers questions about the scene object through a cached Ref, and tells Lifecycle when
 * enabling, authoring or destruction changes this behaviour's state.
 */
#include "engine/objects/Behaviour.h"

#include "engine/objects/Lifecycle.h"

#include <utility>

namespace Vexlin {

Behaviour::Behaviour(QObject* self) : asObject(self), instanceId(Lifecycle::NextInstanceId()) {}

Behaviour::~Behaviour() {
    Lifecycle::Forget(*this);
}

Ref<SceneObject> Behaviour::Object() const {
    // An empty result is not kept: a call made before there is a scene object leaves the next one
    // to look again.
    if (!sceneObject) {
        sceneObject = SceneObject::Of(asObject);
    }
    return sceneObject;
}

QQuickItem* Behaviour::Item() const {
    const Ref<SceneObject> object = Object();
    return object ? object->Item() : nullptr;
}

bool Behaviour::IsActiveInTree() const {
    const Ref<SceneObject> object = Object();
    return object && object->IsActiveInTree();
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the value it already has refreshes nothing.
    if (std::exchange(isEnabled, enabled) != enabled) {
        Lifecycle::Refresh(*this);
    }
}

CancellationToken Behaviour::DestroyToken() const {
    return CancellationToken(asObject);
}

void Behaviour::StopAllRoutines() {
    // The scope is emptied before it is cancelled, so a RoutineScope call made during the
    // cancelling gets a new one.
    if (const auto stopped = std::exchange(routineScope, {})) {
        stopped->Cancel();
    }
}

CancellationToken Behaviour::RoutineScope() const {
    if (!routineScope) {
        routineScope.emplace();
    }
    return routineScope->Token();
}

void Behaviour::BeginAuthoring() {
    lifeNotes.stage = LifeStage::Authoring;
}

void Behaviour::EndAuthoring() {
    lifeNotes.stage = LifeStage::Asleep;
    Lifecycle::RefreshSoon(*this);
}

} // namespace Vexlin
