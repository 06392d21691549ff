/*
 * Gives all filled material slots one shared queue; a caller that wants the next element higher
 * must add to the returned number.
 */
#include "cards/views/CollectibleLayer.h"

namespace Vexlin::Collectibles {

int CollectibleLayer::SetRenderQueue(int queue) {
    for (const Ref<Fields::RendererIndexedMaterial>& slot : indexedRenderers) {
        if (slot) {
            slot->SetRenderQueue(queue);
        }
    }
    return queue;
}

} // namespace Vexlin::Collectibles
