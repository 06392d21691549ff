#pragma once

#include "core/events/IEvent.h"
#include "features/fusion/business/FusionModels.h"

namespace Vexlin {

/// A fusion's run has just finished and can be claimed. The recipe is null when the hub no longer lists it.
struct FusionClaimAvailableEvent : IEvent {
    explicit FusionClaimAvailableEvent(Fusion::FusionDefinitionModelPtr definition)
        : FusionDefinitionModel(std::move(definition)) {}

    Fusion::FusionDefinitionModelPtr FusionDefinitionModel;
};

} // namespace Vexlin
