#include "cards/views/CollectibleLayer.h"

#include "engine/rendering/Material.h"
#include "engine/space/Renderer.h"

namespace Vexlin::Collectibles {

bool RendererIndexedMaterial::HasRenderer() {
    if (!hasRenderer) {
        hasRenderer = bool(renderer);
    }
    return *hasRenderer && renderer;
}

Ref<Material> RendererIndexedMaterial::GetMaterial() {
    return HasRenderer() ? renderer->GetMaterial(index) : Ref<Material>();
}

int RendererIndexedMaterial::GetRenderQueue(const Ref<Material>& material) const {
    return material ? material->RenderQueue() : Material::DefaultRenderQueue;
}

int RendererIndexedMaterial::SetRenderQueue(int queue) {
    const int drawnAt = queue + renderQueueOffset;
    if (const Ref<Material> material = GetMaterial()) {
        material->SetRenderQueue(drawnAt);
    }
    return drawnAt;
}

int CollectibleLayer::SetRenderQueue(int queue) {
    for (const Ref<RendererIndexedMaterial>& slot : indexedRenderers) {
        if (slot) {
            slot->SetRenderQueue(queue);
        }
    }
    return queue;
}

} // namespace Vexlin::Collectibles
