/*
 * Applies the stored switch once on waking, then follows the manager's change event and passes
 * each new value for its own type to its activation groups.
 */
#include "core/visuals/AdjustableVisualController.h"

#include "core/visuals/AdjustableVisualManager.h"

namespace Vexlin {

void AdjustableVisualController::Awake() {
    const SingletonRef<AdjustableVisualManager> manager = AdjustableVisualManager::Instance();
    // Without a type or a manager the groups keep the state they were authored with.
    if (type == KeyType::None || !manager) {
        return;
    }
    UpdateVisuals(manager->GetValue(type));
    manager->OnValueChanged.Add(this, &AdjustableVisualController::OnValueChanged);
}

void AdjustableVisualController::OnValueChanged(KeyType changed, bool value) {
    if (changed == type) {
        UpdateVisuals(value);
    }
}

void AdjustableVisualController::UpdateVisuals(bool active) {
    for (const Ref<AdjustableVisualActivationGroup>& group : activationGroups) {
        group->SetActiveState(active);
    }
}

} // namespace Vexlin
