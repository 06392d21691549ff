/*
 * Runs a step's own work only after the step has been taken, so a busy step returns its failure
 * and `EvaluateAttributeAsync` is not reached.
 */
#include "cards/effects/steps/CollectibleVfxAttribute.h"

#include "engine/tasks/Tasks.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> CollectibleVfxAttribute::EvaluateAsync(CollectibleVfxDataPtr groupData) {
    if (TaskOutcome taken = TryInitEvaluation(); !taken.success) {
        co_return taken;
    }
    co_return co_await EvaluateAttributeAsync(std::move(groupData));
}

// Does nothing by default, so steps that do not react to touch need no override.
void CollectibleVfxAttribute::EnableInteraction(DisplayableItems::InteractionLayer, bool) {}

} // namespace Vexlin::Collectibles
