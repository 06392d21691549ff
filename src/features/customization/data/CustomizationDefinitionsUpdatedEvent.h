#pragma once

#include "core/events/IEvent.h"
#include "features/customization/data/CustomizationService.h"

namespace Vexlin::Customization {

/// Published by features whose own answers carry definitions.
struct CustomizationDefinitionsUpdatedEvent : IEvent {
    QList<CustomizationDefinitionData> Data;
};

} // namespace Vexlin::Customization
