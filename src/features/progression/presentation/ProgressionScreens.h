#pragma once

#include "features/progression/business/ProgressionModel.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin::Progression {

/// What the level detail screen opens on: a season and the position of one of its levels.
struct ProgressionLevelDetailsData {
    ProgressionModelPtr model;
    int index = 0;
};

/// The progression screens as the navigation opens them.
struct ProgressionScreens {
    /// The hub; a season id makes it select that season when it opens.
    static LayoutTemplateDataPtr GetProgressionScreen(const QString& progressionId);
    static LayoutTemplateDataPtr GetProgressionLevelDetailsScreen(ProgressionModelPtr model, int index);
};

} // namespace Vexlin::Progression
