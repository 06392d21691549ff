#pragma once

#include "cards/collectibles/CardMetadata.h"
#include "cards/collectibles/CollectibleModel.h"
#include "cards/views/CollectibleCreationData.h"

namespace Vexlin::Collectibles {

class ICollectibleVfxHandler;

/// How one layer face of an upgradeable card is built: the server's definition of the layer, the card's
/// effect hub and the layer's first render queue, over the card's celebration options.
class CollectibleLayerCreationData : public CollectibleCreationData {
public:
    CollectibleLayerCreationData() = default;
    /// Takes only the celebration options and tags of `data`; everything else starts at the defaults.
    explicit CollectibleLayerCreationData(const CollectibleCreationData& data) {
        GenerateCelebrationFx = data.GenerateCelebrationFx;
        UseDefaultCelebration = data.UseDefaultCelebration;
        CelebrationScene = data.CelebrationScene;
        ForceShowTags = data.ForceShowTags;
    }

    LayerDefinitionModelPtr layerDefinitionModel;
    ICollectibleVfxHandler* handler = nullptr;
    int initialQueue = 0;
};

using CollectibleLayerCreationDataPtr = std::shared_ptr<CollectibleLayerCreationData>;

} // namespace Vexlin::Collectibles
