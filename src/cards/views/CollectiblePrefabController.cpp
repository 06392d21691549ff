/*
 * Binds an extra object to a card and places its layers in the card's draw order. Both `Init`
 * overloads end in the same evaluation of the property group, and the effect remembered there
 * stays available until `Cleanup`.
 */
#include "cards/views/CollectiblePrefabController.h"

#include "cards/effects/embedded/EmbeddedVfx.h"
#include "cards/effects/vfx/VfxView.h"
#include "ui/fields/PropertyFieldEvaluatorGroup.h"

namespace Vexlin::Collectibles {

Task<TaskOutcome> CollectiblePrefabController::Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embedded) {
    // Stored before the evaluation is awaited, so `GetEmbeddedVfx` already answers while the
    // values are loading.
    embeddedVfx = embedded;
    if (!propertyGroup) {
        co_return TaskOutcome::Success();
    }
    co_return co_await propertyGroup->Evaluate(model);
}

Task<TaskOutcome> CollectiblePrefabController::Init(CollectibleModelPtr model, Ref<EmbeddedVfx> embedded,
                                                    CollectibleCreationDataPtr /*creationData*/,
                                                    CancellationToken /*token*/) {
    // The base needs neither the creation data nor the token; an override that does can use them.
    return Init(std::move(model), std::move(embedded));
}

void CollectiblePrefabController::Cleanup() {
    embeddedVfx = {};
}

Ref<VfxViewData> CollectiblePrefabController::GetVfxViewData() const {
    return vfxViewData.Get();
}

int CollectiblePrefabController::GetOffset() {
    int offset = renderQueueOffset;
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            offset = std::max(offset, layer->GetOffset());
        }
    }
    return offset;
}

int CollectiblePrefabController::SetRenderQueue(int queue) {
    // The object's own offset is applied before its layers: a queue of 2500 with an offset of 3
    // puts the first layer at 2503. Each later layer starts from what the one before returned.
    queue += renderQueueOffset;
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            queue = layer->SetRenderQueue(queue);
        }
    }
    return queue;
}

} // namespace Vexlin::Collectibles
