#include "cards/views/CollectibleLayerSubView.h"

#include "cards/effects/vfx/VfxView.h"

namespace Vexlin::Collectibles {

void CollectibleLayerSubView::Build(const Templates::TemplatableModelPtr& model,
                                    const Templates::CreationDataPtr& creationData) {
    GetVfxController();
    CollectibleSubView::Build(model, creationData);
}

VfxController* CollectibleLayerSubView::GetVfxController() {
    if (!vfxController) {
        vfxController = std::make_unique<VfxController>();
    }
    return vfxController.get();
}

Ref<VfxViewData> CollectibleLayerSubView::GetVfxViewData() {
    return vfxViewData.Get();
}

int CollectibleLayerSubView::GetOffset() {
    int offset = RenderQueueOffset();
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            offset = std::max(offset, layer->GetOffset());
        }
    }
    if (vfxController) {
        for (const Ref<CollectibleVfx>& vfx : vfxController->VfxList()) {
            if (vfx) {
                offset = std::max(offset, vfx->GetOffset());
            }
        }
    }
    return offset;
}

int CollectibleLayerSubView::SetRenderQueue(int queue) {
    queue += 1;
    for (const Ref<CollectibleLayer>& layer : collectibleLayers) {
        if (layer) {
            queue = layer->SetRenderQueue(queue);
        }
    }
    queue += 1;
    if (vfxController) {
        int index = 0;
        for (const Ref<CollectibleVfx>& vfx : vfxController->VfxList()) {
            if (vfx) {
                queue = vfx->SetRenderQueue(queue + index);
            }
            ++index;
        }
    }
    return queue + RenderQueueOffset();
}

void CollectibleLayerSubView::Cleanup() {
    if (vfxController) {
        vfxController->Cleanup();
        vfxController.reset();
    }
    CollectibleSubView::Cleanup();
}

} // namespace Vexlin::Collectibles
