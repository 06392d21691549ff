/*
 * Builds the crafting screen opened on its fusion tab and leads the fusion deep link to it.
 * HandleFusionDeeplink checks that the hub is available before it navigates to the data made by
 * GetFusionHubScreen.
 */
#include "features/fusion/presentation/hub/FusionScreens.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "features/fusion/presentation/hub/FusionHubController.h"
#include "features/fusion/presentation/upgrades/UpgradeablesCollectionController.h"
#include "features/profile/business/ProfileManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Fusion {

LayoutTemplateDataPtr FusionScreens::GetFusionHubScreen(const QString& groupId) {
    const auto profiles = Profile::ProfileManager::Instance();
    // Without a profile manager the upgrades data gets an empty profile id, and the screen is
    // still built.
    const QString profileId = profiles ? profiles->ProfileId() : QString();
    return LayoutDefinitions::GetCraftingScreen(
        LayoutDefinitions::CraftingScreenTab::FUSION,
        Value::Box(Upgradeables::UpgradeablesCollectionInitializationData(profileId)),
        Value::Box(CraftingInitializerData{QString(), groupId}));
}

Task<bool> FusionScreens::HandleFusionDeeplink(QStringList args, bool clearStack) {
    // Both conditions must hold; otherwise the result is false and no navigation starts.
    if (!GameConfig::HasFusionImprovementsFor(GameConfig::Bundle()) ||
        FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_FUSION) != FeatureState::On) {
        co_return false;
    }
    // QStringList::value gives an empty string when the argument is missing, so a bare link names
    // no group.
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, GetFusionHubScreen(args.value(0)),
                                             {.clearStack = clearStack});
    co_return true;
}

} // namespace Vexlin::Fusion
