#include "cards/collectibles/CollectibleVfx.h"

namespace Vexlin::Collectibles {

void VfxManager::Initialize(const QList<CollectibleVfxDefinitionDTO>& definitions) {
    for (const CollectibleVfxDefinitionDTO& definition : definitions) {
        definitionMap.insert(definition.id,
                             std::make_shared<const CollectibleVfxDefinitionModel>(definition));
    }
}

CollectibleVfxModel::CollectibleVfxModel(const QList<VfxChannelDTO>& channels) {
    for (const VfxChannelDTO& channel : channels) {
        vfxChannels.insert(channel.channel, channel);
    }
}

} // namespace Vexlin::Collectibles
