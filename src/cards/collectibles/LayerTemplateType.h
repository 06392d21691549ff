#pragma once

#include "cards/items/LayerTemplateType.h"

namespace Vexlin::Collectibles {

using DisplayableItems::LayerTemplateType;
using DisplayableItems::LayerTemplateTypes;

} // namespace Vexlin::Collectibles
