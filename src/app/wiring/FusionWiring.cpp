/*
 * Connects fusion and crafting to the shared hooks for screens, deep links and activity counts.
 * Two coroutines supply the badge counts, and one listener marks the matching activity as changed
 * when a claim-available event arrives. Managers are looked up at the time of the call, so a
 * missing one leads to no count or no action.
 */
#include "app/wiring/Wiring.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/activity/business/ActivityManager.h"
#include "features/crafting/business/CraftingEvents.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/crafting/presentation/CraftingScreens.h"
#include "features/fusion/business/FusionEvents.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/hub/FusionScreens.h"
#include "features/fusion/presentation/upgrades/UpgradesScreens.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

namespace Vexlin {
namespace {

using Activity::ActivityManager;
using Fusion::FusionScreens;
using Upgradeables::UpgradesScreens;

/// The fusion badge counts the runs that wait to be claimed.
Task<std::optional<int>> ClaimableFusions(bool refresh, CancellationToken) {
    const auto manager = Fusion::FusionManager::Instance();
    // The co_await sits inside the conditional, so without a manager nothing is awaited. The
    // result is then nullopt, meaning no count, which a caller can tell apart from a count of
    // zero.
    co_return manager ? co_await manager->GetNumClaimableCrafts(refresh) : std::nullopt;
}

/// The crafting badge counts the crafts that wait to be claimed.
Task<std::optional<int>> ClaimableCrafts(bool refresh, CancellationToken) {
    const auto manager = Crafting::CraftingManager::Instance();
    co_return manager ? co_await manager->GetNumClaimableCrafts(refresh) : std::nullopt;
}

/// A run that became claimable makes its activity's count stale.
struct ClaimAvailability : QObject {
    void OnFusion(const FusionClaimAvailableEvent&) { MarkChanged(ActivityType::Fusion); }
    void OnCraft(const Crafting::CraftingClaimAvailableEvent&) { MarkChanged(ActivityType::Crafting); }
    // Each handler passes its own type, so a fusion event names only the fusion activity and a
    // crafting event only the crafting one.
    static void MarkChanged(ActivityType type) {
        if (const auto activities = ActivityManager::Instance()) {
            activities->SetActivityChanged(type);
        }
    }
};

const Wiring fusion([] {
    FeatureScreens::Upgrades = [] { return UpgradesScreens::GetUpgradesScreen(); };
    FeatureScreens::FusionHub = [] { return FusionScreens::GetFusionHubScreen(QString()); };
    DeepLinkRoutes::SetAction(DeepLinkConstants::UPGRADES, UpgradesScreens::HandleUpgradesDeepLink);
    DeepLinkRoutes::SetAction(DeepLinkConstants::FUSION, Crafting::CraftingScreens::HandleCraftingDeeplink);
    DeepLinkRoutes::SetAction(DeepLinkConstants::FUSION_IMPROVEMENTS,
                              Crafting::CraftingScreens::HandleCraftingDeeplink);
    ActivityManager::SetCountSource(ActivityType::Fusion, ClaimableFusions);
    ActivityManager::SetCountSource(ActivityType::Crafting, ClaimableCrafts);
    // The dispatcher is handed the address of this object, so it has to outlive the lambda. A
    // plain local would be gone by the time the first event arrives.
    static ClaimAvailability listener;
    GlobalEventDispatcher::Dispatcher().AddListener(&listener, &ClaimAvailability::OnFusion);
    GlobalEventDispatcher::Dispatcher().AddListener(&listener, &ClaimAvailability::OnCraft);
});

} // namespace
} // namespace Vexlin
