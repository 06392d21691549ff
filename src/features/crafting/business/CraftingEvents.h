#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "features/crafting/business/CraftingModels.h"
#include "features/fusion/business/FusionModels.h"

namespace Vexlin::Crafting {

/// A running craft has reached its end and can be claimed.
struct CraftingClaimAvailableEvent : IEvent {
    explicit CraftingClaimAvailableEvent(Models::CraftingDefinitionModelPtr definition)
        : CraftingDefinition(std::move(definition)) {}

    Models::CraftingDefinitionModelPtr CraftingDefinition;
};

/// The start of a craft, ending at `endTime`; without a model only the time is set.
Collectibles::CraftingStartedEvent StartedEvent(DateTime endTime,
                                                const Models::CraftingDefinitionModelPtr& craft);
/// The start of a fusion, which used the cards `inputIds`.
Collectibles::CraftingStartedEvent
StartedEvent(DateTime endTime, const Fusion::FusionDefinitionModelPtr& fusion, QStringList inputIds);

} // namespace Vexlin::Crafting
