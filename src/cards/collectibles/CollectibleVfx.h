#pragma once

#include "cards/collectibles/CollectibleDefinition.h"
#include "core/startup/Singleton.h"

#include <QHash>

namespace Vexlin::Collectibles {

/// One effect definition of the binder context.
class CollectibleVfxDefinitionModel {
public:
    explicit CollectibleVfxDefinitionModel(CollectibleVfxDefinitionDTO dto) : dto(std::move(dto)) {}

    QString Id() const { return dto.id; }
    QString Template() const { return dto.Template; }

    CollectibleVfxDefinitionDTO dto;
};

using CollectibleVfxDefinitionModelPtr = std::shared_ptr<const CollectibleVfxDefinitionModel>;

/// The effect definitions of the running edition, by id. A new context adds and replaces; definitions that
/// it no longer lists stay available.
class VfxManager : public Singleton<VfxManager> {
public:
    void Initialize(const QList<CollectibleVfxDefinitionDTO>& definitions);
    CollectibleVfxDefinitionModelPtr TryGetDefinition(const QString& id) const {
        return definitionMap.value(id);
    }

private:
    QHash<QString, CollectibleVfxDefinitionModelPtr> definitionMap;
};

/// The effects of one card, by channel.
class CollectibleVfxModel {
public:
    explicit CollectibleVfxModel(const QList<VfxChannelDTO>& channels);

    /// True for a card with a channel, even one without effects.
    bool HasVfx() const { return !vfxChannels.isEmpty(); }

    QMap<int, VfxChannelDTO> vfxChannels;
};

} // namespace Vexlin::Collectibles
