#pragma once

#include "engine/tasks/Task.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <QStringList>

namespace Vexlin::Fusion {

/// The crafting screen opened on its fusion tab.
struct FusionScreens {
    /// On the group when one is named.
    static LayoutTemplateDataPtr GetFusionHubScreen(const QString& groupId);
    /// "fusion" opens the hub, "fusion/{groupId}" on that group, where the edition has the fusion hub.
    static Task<bool> HandleFusionDeeplink(QStringList args, bool clearStack);
};

} // namespace Vexlin::Fusion
