/*
 * Ties a step's layers to the celebration's scene: Init attaches them before the record is shown,
 * and Cleanup removes them after the base has cleaned up. The summary and flow steps build on
 * this, one holding back the tap, the other preloading its chain.
 */
#include "features/redemption/presentation/celebration/RedemptionSequenceStep.h"

#include "engine/tasks/Tasks.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/redemption/presentation/celebration/SequenceActionRedemptionTemplate.h"
#include "ui/layout/layered/SceneLayer.h"

namespace Vexlin::Redemption {

Task<TaskOutcome> RedemptionSequenceStep::Init(Fields::PropertyFieldModelPtr data, Ref<LayeredScene> scene,
                                               int index) {
    // Stored before the check below, which reads it; a null scene or an empty layer list skips
    // attaching here and removing in Cleanup.
    layeredScene = std::move(scene);
    if (UsesLayers()) {
        for (const Ref<SceneLayer>& layer : layers) {
            layeredScene->AttachLayer(layer);
        }
    }
    return Init(std::move(data), index);
}

Task<TaskOutcome> RedemptionSequenceStep::Init(Fields::PropertyFieldModelPtr data, int stepIndex) {
    index = stepIndex;
    hideIfSequenceLocked.SetActive(!RedemptionCelebrationManager::LockSequenceFlow);
    return SequenceActionPropertyFieldEvaluator::Init(std::move(data));
}

void RedemptionSequenceStep::Cleanup() {
    SequenceActionPropertyFieldEvaluator::Cleanup();
    if (UsesLayers()) {
        for (const Ref<SceneLayer>& layer : layers) {
            layeredScene->RemoveLayer(layer);
        }
    }
}

void RedemptionSequenceStep::SetVisibility(bool visible) {
    SetActive(visible);
    layers.SetActive(visible);
}

bool RedemptionSequenceStep::UsesLayers() const {
    return layeredScene && !layers.Items().isEmpty();
}

void SummaryRedemptionSequence::CallIterate() {
    Guarded([&] { Iterate(); });
}

// The guard lives in the coroutine's frame, so the tap stays held until the awaited base finishes;
// returning the base's task without awaiting it would release the hold at once.
Task<bool> SummaryRedemptionSequence::ExecuteInternal() {
    const ScopeGuard restore = RedemptionCelebrationManager::HoldTapToContinue();
    co_return co_await RedemptionSequenceStep::ExecuteInternal();
}

Task<TaskOutcome> FlowRedemptionSequence::Init(Fields::PropertyFieldModelPtr data, int index) {
    Task<TaskOutcome> showing = RedemptionSequenceStep::Init(std::move(data), index);
    // Runs between starting the record's fields and awaiting them, so preloading need not wait for
    // them to finish.
    templateChain->Preload();
    co_return co_await showing;
}

} // namespace Vexlin::Redemption
