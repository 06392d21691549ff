#pragma once

#include "engine/tasks/Task.h"
#include "ui/layout/data/LayoutTemplateData.h"

#include <QStringList>

namespace Vexlin::Crafting {

/// Where the crafting entries lead: the fusion hub in an edition that has it, else the crafting screen.
struct CraftingScreens {
    /// Scrolled to the set `craftId` on the crafting screen.
    static LayoutTemplateDataPtr GetCraftingScreen(const QString& craftId);
    /// "fusion" and "crafting2" open the fusion hub or, in an edition without it, the crafting screen on the
    /// set named by the first argument; nothing while the feature is not on.
    static Task<bool> HandleCraftingDeeplink(QStringList args, bool clearStack);
};

} // namespace Vexlin::Crafting
