#pragma once

#include "features/fusion/presentation/upgrades/UpgradeablesCollectionController.h"
#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin::Upgradeables {

/// The crafting screen opened on its upgrades tab, for the signed-in user.
struct UpgradesScreens {
    static LayoutTemplateDataPtr GetUpgradesScreen();
    static LayoutTemplateDataPtr GetUpgradesScreen(const QString& setId, const QString& variantId);
    static LayoutTemplateDataPtr
    GetUpgradesScreen(const QString& setId, const QString& variantId,
                      std::optional<UpgradingType> upgradingType,
                      const Collectibles::CollectibleModelPtr& selectedCollectibleModel);

    /// "upgrades" opens the upgrades screen; "upgrades/set/{setId}" opens it on that set, and
    /// "upgrades/set/{setId}/upgrade|burn/{cardId}" selects in that mode with the card chosen when the user
    /// owns it and it belongs to the set.
    static Task<bool> HandleUpgradesDeepLink(QStringList args, bool clearStack);
};

} // namespace Vexlin::Upgradeables
