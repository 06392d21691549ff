/*
 * Connects progression and missions to the hooks for screens, deep links, the navigation menu, the
 * profile bar, the session and the activity badges. One refresh function for the main progression
 * is shared by the features that give rewards, each through its own static callback. Badge counts
 * depend on the feature's state as well as on its data. The progression and mission managers are
 * looked up when a hook runs, so a missing one leaves the hook without effect.
 */
#include "app/wiring/Wiring.h"
#include "core/config/FeatureStateSettings.h"
#include "core/session/SessionPorts.h"
#include "engine/objects/ObjectTemplate.h"
#include "features/activity/business/ActivityManager.h"
#include "features/articles/business/ArticlePorts.h"
#include "features/campaigns/business/CampaignManager.h"
#include "features/contests/business/ContestPorts.h"
#include "features/crafting/business/CraftingManager.h"
#include "features/fusion/business/FusionManager.h"
#include "features/fusion/presentation/hub/FusionRewardsPopup.h"
#include "features/giveaways/business/GiveawaysManager.h"
#include "features/missions/business/MissionManager.h"
#include "features/profile/presentation/bar/UserProfileBar.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/data/ProgressionService.h"
#include "features/progression/presentation/ProgressionHeaderView.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/VipSpotlightView.h"
#include "features/store/business/StoreManager.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/deeplinks/DeepLinkConstants.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"
#include "ui/navigation/menu/NavMenuView.h"

namespace Vexlin {
namespace {

using Missions::MissionManager;
using Progression::ProgressionManager;

Task<> AutoJoinProgressions() {
    if (const auto manager = ProgressionManager::Instance()) {
        co_await manager->AutoJoinProgressions();
    }
}

/// The refresh after a reward that carried experience.
Task<> RefreshMainProgression() {
    if (const auto manager = ProgressionManager::Instance()) {
        co_await manager->GetMainCurrentProgression();
    }
}

bool IsOn(const QString& feature) {
    // Only On passes. Any other state hides the badge, which is stricter than a test for "not
    // Off".
    return FeatureStateSettings::GetFeatureState(feature, FeatureState::On) == FeatureState::On;
}

/// A feature that is not on has no badge.
Task<std::optional<int>> ClaimableLevelCount(bool, CancellationToken token) {
    // The check comes before the service is touched, so a feature that is not on causes no
    // request. The refresh flag is unnamed because it has no effect here: each call that passes
    // the check asks the service, and the token goes along with it.
    if (!IsOn(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS)) {
        co_return std::nullopt;
    }
    co_return co_await Progression::ProgressionService::Instance()->GetClaimableProgressionCountOnly(token);
}

Task<std::optional<int>> ClaimableMissionCount(bool refresh, CancellationToken) {
    // A missing manager and a feature that is not on give the same nullopt, so the caller sees no
    // count in both cases.
    if (!MissionManager::Instance() || !IsOn(FeatureStateSettings::FEATURE_KEY_MISSIONS)) {
        co_return std::nullopt;
    }
    co_return co_await MissionManager::Instance()->GetNotificationCountAsync(refresh);
}

/// "progressions/<season id>": the hub, on that season when it has one.
Task<bool> OpenProgressions(QStringList args, bool clearStack) {
    // QList::value returns a default string when the index is out of range, so a link without a
    // season id is valid, where args[0] would not be. With the arguments {"s3"} the screen is
    // asked for "s3". The navigation is awaited, so true is reported only once its task has ended.
    co_await Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, Progression::ProgressionScreens::GetProgressionScreen(args.value(0)),
        {.clearStack = clearStack});
    co_return true;
}

Task<bool> OpenMissions(QStringList, bool clearStack) {
    co_await Navigator::Url()->NavigateToUrl(
        Navigator::LayoutMiddleMain, LayoutDefinitions::GetMissionsScreen(), {.clearStack = clearStack});
    co_return true;
}

/// The profile bar draws its season block itself, so that the block can come out while the bar is hidden.
void SubscribeToMainProgression(const Lifetime& owner, std::function<void(std::optional<int>)> changed) {
    if (const auto manager = ProgressionManager::Instance()) {
        // The handler outlives this call, so it captures the callback by copy, and the owner's
        // lifetime bounds the subscription. If there is no manager at this moment, nothing is
        // subscribed and the callback will not be called later either.
        manager->OnMainProgressionUpdate.Add(owner, [changed](const Progression::ProgressionModelPtr& model) {
            // A null model becomes nullopt, while a model with an accrued value of 0 gives 0, so
            // the bar can tell no season from a season without progress.
            changed(model ? std::optional(model->AccruedValue()) : std::nullopt);
        });
    }
}

void RefreshProgressionHeader(const Ref<SceneObject>& header) {
    const auto manager = ProgressionManager::Instance();
    // The header is used without a test, so the caller must pass a live object. The view and the
    // manager may each be missing, and then the header stays as it is.
    if (const auto view = header->GetComponent<Progression::ProgressionHeaderView>(); view && manager) {
        view->RefreshProgression(manager->CurrentMainProgression());
    }
}

const Wiring progression([] {
    FeatureScreens::Progression = [] { return Progression::ProgressionScreens::GetProgressionScreen({}); };
    DeepLinkRoutes::SetAction(DeepLinkConstants::PROGRESSIONS, OpenProgressions);
    DeepLinkRoutes::SetAction(DeepLinkConstants::MISSIONS, OpenMissions);
    NavMenuView::DecorateProgressionEntry = [](const Ref<SceneObject>& slot) {
        ObjectTemplate::Named("ProgressionNavMenuButtonTemplate").Instantiate<QQuickItem>(slot);
    };
    // The two halves belong together: Subscribe reports the accrued value on each update, and
    // Refresh redraws a header from the manager's current main progression.
    Profile::UserProfileBar::ProgressionHeader = {.Subscribe = SubscribeToMainProgression,
                                                  .Refresh = RefreshProgressionHeader};
    // The VIP reward's preview is fusion's floating rewards popup.
    Progression::VipSpotlightView::InstantiateFusionRewardsPopup =
        [](std::shared_ptr<const Redemption::Redeemable> redeemable, const Ref<SceneObject>& target,
           bool group, const QString& tag) {
            Fusion::FusionRewardsPopup::InstantiateFusionRewardsPopup(std::move(redeemable), target, group,
                                                                      tag);
        };
    SessionPorts::AutoJoinProgressions = AutoJoinProgressions;
    // The port returns nothing, so a caller cannot wait for the missions; it can only pass a token
    // along to the manager.
    SessionPorts::GenerateMissions = [](const CancellationToken& token) {
        if (const auto manager = MissionManager::Instance()) {
            manager->GenerateMissionsAsync(token);
        }
    };
    // The lambda drops the task, so this hook gives the store nothing to wait for. The hooks below
    // are given the function itself.
    Store::StoreManager::RefreshMainProgression = [] { RefreshMainProgression(); };
    Giveaways::GiveawaysManager::RefreshMainProgression = RefreshMainProgression;
    Fusion::FusionManager::RefreshMainProgression = RefreshMainProgression;
    Crafting::CraftingManager::RefreshMainProgression = RefreshMainProgression;
    Articles::ArticlePorts::RefreshMainProgression = RefreshMainProgression;
    Campaigns::CampaignManager::RefreshMainProgression = RefreshMainProgression;
    Contests::ContestPorts::RefreshMainProgression = RefreshMainProgression;
    Activity::ActivityManager::SetCountSource(ActivityType::Progressions, ClaimableLevelCount);
    Activity::ActivityManager::SetCountSource(ActivityType::Missions, ClaimableMissionCount);
});

} // namespace
} // namespace Vexlin
