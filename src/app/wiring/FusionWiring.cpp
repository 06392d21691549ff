#include "app/wiring/Wiring.h"
#include "features/fusion/presentation/upgrades/UpgradesScreens.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Upgradeables::UpgradesScreens;

const Wiring fusion([] {
    FeatureScreens::Upgrades = [] { return UpgradesScreens::GetUpgradesScreen(); };
    DeepLinkRoutes::SetAction(DeepLinkConstants::UPGRADES, UpgradesScreens::HandleUpgradesDeepLink);
});

} // namespace
} // namespace Vexlin
