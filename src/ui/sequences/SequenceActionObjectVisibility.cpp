/*
 * Switches the listed objects to `show` when the step runs or is cancelled, and to the opposite in
 * `Awake` if asked. Empty entries are skipped.
 */
#include "ui/sequences/SequenceActionObjectVisibility.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin {

void SequenceActionObjectVisibility::Awake() {
    if (invertOnAwake) {
        SetObjectsActive(!show);
    }
}

Task<bool> SequenceActionObjectVisibility::ExecuteInternal() {
    SetObjectsActive(show);
    co_return true;
}

void SequenceActionObjectVisibility::SetObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace Vexlin
