/*
 * Runs the shared life of a missions list: enabling it subscribes to the manager and may fetch,
 * and the missions then arrive through the manager's events, not as the result of the fetch. A
 * claim goes to the manager and, when it succeeds, leads back into a refresh, so the list changes
 * through that same path. Concurrent refreshes share one counter that decides which of them may
 * take the loading overlay down.
 */
#include "features/missions/presentation/lists/BaseMissionsController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "features/activity/business/ActivityManager.h"
#include "features/missions/business/MissionManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Missions {

QString BaseMissionsController::DeterminePeriodicityString(Mission::MissionPeriodicity periodicity) {
    using Periodicity = Mission::MissionPeriodicity;
    switch (periodicity) {
    case Periodicity::Daily:
        return I2Loc::Get("Missions/DAILY");
    case Periodicity::Weekly:
        return I2Loc::Get("Missions/WEEKLY");
    case Periodicity::Monthly:
        return I2Loc::Get("Missions/MONTHLY");
    case Periodicity::Yearly:
        return I2Loc::Get("Missions/YEARLY");
    case Periodicity::Foreverly:
        return I2Loc::Get("Missions/FOREVERLY");
    // The switch has no default label, so a value outside the listed cases also ends at the log
    // and gives an empty title.
    case Periodicity::None:
        break;
    }
    VELog::LogError("Periodicity Type not supported!");
    return {};
}

void BaseMissionsController::OnEnable() {
    if (const auto manager = MissionManager::Instance()) {
        manager->PreMissionsUpdate.Add(this, [this] { OnBeforeMissionsUpdate(); });
        manager->MissionsUpdated.Add(this, [this](MissionsPtr missions) { OnMissionsReceived(missions); });
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, &BaseMissionsController::OnPullToRefresh);
    }
    // The listeners have to be in place before this fetch: RefreshAsync discards what
    // GetMissionsAsync returns, and only MissionsUpdated hands missions to the list.
    if (RefreshesOnEnable()) {
        Refresh(true);
    }
}

void BaseMissionsController::OnDisable() {
    // They are added again each time the list is enabled.
    if (const auto manager = MissionManager::Instance()) {
        // Both handlers were added under this object, so removing by owner drops them without
        // keeping any handle to the lambdas.
        manager->PreMissionsUpdate.RemoveAll(this);
        manager->MissionsUpdated.RemoveAll(this);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Remove(this, &BaseMissionsController::OnPullToRefresh);
    }
}

// The cards are dropped here and not in OnDisable, so a list that is only hidden keeps its cache
// for the next time it is enabled.
void BaseMissionsController::OnDestroy() {
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag())) {
            cache->Clear();
        }
    }
}

void BaseMissionsController::Refresh(bool showLoading) {
    if (const auto manager = MissionManager::Instance()) {
        // The mark has to be set before RefreshAsync reads the manager.
        manager->isDirty = true;
    }
    RefreshAsync(showLoading);
}

Task<> BaseMissionsController::RefreshAsync(bool showLoading) {
    // Each call takes its own number before it waits. If refresh 1 is still waiting when refresh 2
    // starts, the counter stands at 2, so refresh 1 resumes with 1, finds a mismatch and leaves
    // the overlay to refresh 2.
    const int mine = ++refreshNumber;
    if (showLoading) {
        ShowLoading();
    }
    if (const auto manager = MissionManager::Instance()) {
        // The missions come through the manager's announcement.
        co_await manager->GetMissionsAsync();
    }
    if (showLoading && mine == refreshNumber) {
        HideLoading();
    }
    // The pull panel is reset after every refresh, including a superseded one or one that found no
    // manager.
    if (refreshPanel) {
        refreshPanel->Reset();
    }
}

void BaseMissionsController::ShowLoading() {
    loadingScreen->SetActive(true);
}

void BaseMissionsController::HideLoading() {
    loadingScreen->SetActive(false);
}

void BaseMissionsController::OnClaimMission(MissionPtr mission) {
    Claim(std::move(mission));
}

// The mission is taken by value because the coroutine still needs it after its caller has
// returned.
Task<> BaseMissionsController::Claim(MissionPtr mission) {
    const auto manager = MissionManager::Instance();
    if (!manager || !mission) {
        co_return;
    }
    using Result = MissionManager::ClaimMissionResult;
    const MissionManager::ClaimOutcome outcome = co_await manager->ClaimMissionAsync(mission);
    if (outcome.code == Result::SUCCESS) {
        if (const auto activity = Activity::ActivityManager::Instance()) {
            activity->RefreshActivity(ActivityType::Missions, -1, true);
        }
        // The setting decides only whether this refresh handles the overlay; the fetch happens
        // either way.
        Refresh(ConfigManager::Get(ConfigSection::UI, "ShowLoadingOnClaimMission", true));
        co_return;
    }
    VELog::LogError(QString("%1 failed to claim Mission: %2").arg(CacheTag(), outcome.message));
    const Ref<PopupManager> popups = PopupManager::Instance();
    if (!popups) {
        co_return;
    }
    // Whatever went wrong, confirming shows the list afresh.
    const PopupCallback again{this, [this] { Refresh(true); }};
    // An already claimed mission gets a message of its own; the other failures share the general
    // server popup.
    if (outcome.code == Result::NOT_FOUND_IN_DATABASE) {
        popups->Instantiate(I2Loc::Get("Error/ALREADY_CLAIMED_MISSION"), I2Loc::Get("Common/Error"), {}, {},
                            again);
        co_return;
    }
    popups->DisplayServerErrorPopup(again);
}

} // namespace Vexlin::Missions
