#pragma once

#include "features/profile/presentation/ProfilePorts.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <functional>

namespace Vexlin::Trade {

/// What trading asks of features built beside it. Each stays empty until its feature fills it, and what
/// needs it stays hidden meanwhile.
struct TradePorts {
    /// The screen that shares one of the user's card lists as a post of their timeline.
    static inline std::function<LayoutTemplateDataPtr(Profile::ListSectionType list)> ShareListToTimeline;
};

} // namespace Vexlin::Trade
