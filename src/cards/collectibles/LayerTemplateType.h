#pragma once

#include "ui/items/LayerTemplateType.h"

namespace Vexlin::Collectibles {

using DisplayableItems::LayerTemplateType;
using DisplayableItems::LayerTemplateTypes;

} // namespace Vexlin::Collectibles
