/*
 * Feeds two profile widgets from ProgressionManager, one with a collector's season and one with
 * the user's VIP ladder. In both, SetData reads the feature state to choose between fetching, an
 * empty widget and hiding the module. Its answer does not wait for the fetch, so the loading
 * screen it raises has to be taken down by whichever path follows. After a purchase, a claim or an
 * expired timer the data is fetched again rather than adjusted in place.
 */
#include "features/profile/presentation/modules/ProgressionProfileModules.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/FeatureStateSettings.h"
#include "engine/tasks/Tasks.h"
#include "features/profile/business/ProfileManager.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionScreens.h"
#include "features/progression/presentation/ProgressionSeasonPopups.h"
#include "features/progression/presentation/ProgressionSpotlightView.h"
#include "features/progression/presentation/VipSpotlightView.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin::Profile {
namespace {

using Progression::ProgressionManager;

FeatureState StateOf(const QString& feature) {
    return FeatureStateSettings::GetFeatureState(feature, FeatureState::On);
}

} // namespace

// ---- The season
// ------------------------------------------------------------------------------------------------

bool ProgressionsProfileModule::SetData(const std::optional<ProfileViewModel>& model, bool) {
    view->ShowLoadingScreen();
    switch (StateOf(FeatureStateSettings::FEATURE_KEY_PROGRESSIONS)) {
    case FeatureState::On:
        // The task is not awaited, so the module is reported as shown while its data may still be
        // on the way.
        FetchProgression(model ? model->Id : QString());
        return true;
    case FeatureState::TempOff:
        ShowNoSeason();
        return true;
    default:
        view->HideLoadingScreen();
        return false;
    }
}

Task<> ProgressionsProfileModule::FetchProgression(QString profileId) {
    const auto manager = ProgressionManager::Instance();
    // A missing manager and a season that could not be found both end as null, and the view is
    // still given that null so that it can settle on its empty content.
    progressionModel = manager ? co_await manager->GetProgressionInstanceForProfile(profileId) : nullptr;
    // An ended season reads as none here; the season's own screen keeps its rewards.
    co_await view->SetProgressionSummaryData(progressionModel,
                                             {this, &ProgressionsProfileModule::OfferSeasonPass},
                                             {this, &ProgressionsProfileModule::NavigateToProgressions});
    // Without a running season no timer is set, and so RefreshOwn is not called later.
    if (progressionModel && !progressionModel->IsEndedSeason()) {
        view->SetProgressionTimer(progressionModel->TimeUntilEnded,
                                  {this, &ProgressionsProfileModule::RefreshOwn});
    }
    view->HideLoadingScreen();
}

Task<> ProgressionsProfileModule::ShowNoSeason() {
    co_await view->SetProgressionSummaryData(nullptr, {}, {});
    view->HideLoadingScreen();
}

void ProgressionsProfileModule::RefreshOwn() {
    SetData(ProfileViewModel::Own(), true);
}

void ProgressionsProfileModule::NavigateToProgressions() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    Progression::ProgressionScreens::GetProgressionScreen({}));
    AnalyticsManager::TrackEvent("progressions.navigate_from_profile_detail");
}

void ProgressionsProfileModule::OfferSeasonPass() {
    // The popup and the purchase both work on the season last stored by FetchProgression.
    Progression::PurchaseProgressionSeasonPassPopup::InstantiatePurchaseProgressionSeasonPassPopup(
        progressionModel, {this, [this] { PurchaseSeasonPass(); }});
}

Task<> ProgressionsProfileModule::PurchaseSeasonPass() {
    const auto manager = ProgressionManager::Instance();
    // A purchase that does not go through leaves the widget untouched. After a successful one the
    // fetch replaces progressionModel.
    if (!manager || !co_await manager->PurchaseSeasonPass(progressionModel)) {
        co_return;
    }
    const auto profiles = ProfileManager::Instance();
    co_await FetchProgression(profiles ? profiles->ProfileId() : QString());
}

// ---- The VIP ladder
// ------------------------------------------------------------------------------------------------

bool VipProfileModule::SetData(const std::optional<ProfileViewModel>&, bool) {
    // The ladder is always the user's own, whoever's page it stands on.
    view->ShowLoadingScreen();
    switch (StateOf(FeatureStateSettings::FEATURE_KEY_VIP_PROGRESSIONS)) {
    case FeatureState::On:
        FetchVip();
        return true;
    case FeatureState::TempOff:
        view->SetVipSummaryData(nullptr, {});
        view->HideLoadingScreen();
        return true;
    default:
        // The loading screen was raised before the state was known, so it is taken down even
        // though the module is to be hidden.
        view->HideLoadingScreen();
        return false;
    }
}

Progression::ProgressionLevelModelPtr
VipProfileModule::UnclaimedLevel(const QList<Progression::VipProgressionModelPtr>& ladders) {
    using Status = Progression::ProgressionLevelModel::ClaimStatus;
    for (const Progression::VipProgressionModelPtr& ladder : ladders) {
        // The current ladder is passed over, as only past ones count here. Given a current ladder,
        // a past one with 0 claimable and a past one with 2, the search reads the levels of the
        // third.
        if (!ladder || ladder->IsCurrent() || ladder->ClaimableCount() < 1) {
            continue;
        }
        for (const Progression::ProgressionLevelModelPtr& level : ladder->Levels) {
            // Only the free reward is tested. If no level of this ladder matches, the search goes
            // on to the next ladder.
            if (level && level->FreeRedeemableClaimStatus == Status::Claimable) {
                return level;
            }
        }
    }
    return nullptr;
}

Progression::VipProgressionModelPtr
VipProfileModule::ShownLadder(const QList<Progression::VipProgressionModelPtr>& ladders) {
    for (const Progression::VipProgressionModelPtr& ladder : ladders) {
        if (ladder && ladder->IsCurrent()) {
            return ladder;
        }
    }
    // For an empty list value(0) gives a null pointer instead of reading out of range, and
    // FetchVip takes null as nothing to show.
    return ladders.value(0);
}

Task<> VipProfileModule::FetchVip() {
    const auto manager = ProgressionManager::Instance();
    const std::optional<QList<Progression::VipProgressionModelPtr>> ladders =
        manager ? co_await manager->GetProfileVipProgression() : std::nullopt;
    // A failed fetch and an empty list both come out as null. Past the check below, ladders is
    // therefore known to hold a value, which the later dereference relies on.
    const Progression::VipProgressionModelPtr shown = ladders ? ShownLadder(*ladders) : nullptr;
    if (!shown) {
        co_await view->SetVipSummaryData(nullptr, {});
        view->HideLoadingScreen();
        co_return;
    }
    if (const Progression::ProgressionLevelModelPtr unclaimed = UnclaimedLevel(*ladders)) {
        view->SetUnclaimedRewards(unclaimed);
    }
    co_await view->SetVipSummaryData(shown, {this, [this] { FetchVip(); }});
    // An ended ladder counts down to the end of its claim period, a running one to the end of its
    // season.
    view->SetProgressionTimer(shown->IsEndedSeason() ? shown->TimeUntilClaimBy : shown->TimeUntilEnded,
                              OwnedCallback<>(this, [this] { RefreshAfterExpiry(); }));
    view->HideLoadingScreen();
}

Task<> VipProfileModule::RefreshAfterExpiry() {
    // The wait is 1500 milliseconds. The refresh then goes through SetData rather than FetchVip,
    // so the loading screen comes up and the feature state is read again.
    co_await Delay(std::chrono::milliseconds(DELAY_BEFORE_REFRESH));
    SetData(ProfileViewModel::Own(), true);
}

} // namespace Vexlin::Profile
