/*
 * Sends crafting entries to the right screen by one edition check made in both methods: with
 * fusion improvements FusionScreens takes over, otherwise the crafting hub layout is used, and a
 * deep link opens it only while the fusion feature is On.
 */
#include "features/crafting/presentation/CraftingScreens.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "features/fusion/presentation/hub/FusionHubController.h"
#include "features/fusion/presentation/hub/FusionScreens.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Crafting {

LayoutTemplateDataPtr CraftingScreens::GetCraftingScreen(const QString& craftId) {
    if (GameConfig::HasFusionImprovementsFor(GameConfig::Bundle())) {
        // The fusion hub gets no set to scroll to, so `craftId` has no effect on this path.
        return Fusion::FusionScreens::GetFusionHubScreen(QString());
    }
    return LayoutDefinitions::GetCraftingHubScreen(
        Value::Box(Fusion::CraftingInitializerData{craftId, QString()}));
}

Task<bool> CraftingScreens::HandleCraftingDeeplink(QStringList args, bool clearStack) {
    if (GameConfig::HasFusionImprovementsFor(GameConfig::Bundle())) {
        co_return co_await Fusion::FusionScreens::HandleFusionDeeplink(args, clearStack);
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_FUSION) != FeatureState::On) {
        co_return false;
    }
    // `value(0)` yields an empty string for a link without arguments, so no size check is needed.
    co_await Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, GetCraftingScreen(args.value(0)),
                                             {.clearStack = clearStack});
    co_return true;
}

} // namespace Vexlin::Crafting
