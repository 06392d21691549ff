/*
 * Splits the missions announced by the manager into sections and keeps a loading overlay in step
 * with the fetch. Refresh marks the manager dirty and RefreshAsync asks it for missions, but the
 * result of that call isn't used: the list is built in OnMissionsReceived, which the manager's
 * event calls. A claim made in any section runs through MissionClaimFlow and comes back to
 * Refresh, closing the circle. The sections share one cache tag, and their cached cards outlast
 * disabling and are cleared on destruction.
 */
#include "features/missions/presentation/MissionsController.h"

#include "cards/collectibles/CollectibleManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/MissionClaimFlow.h"
#include "features/missions/presentation/MissionsView.h"
#include "ui/scrolltools/PullRefreshPanel.h"

#include <QQuickItem>

namespace Vexlin::Missions {
namespace {

using Periodicity = Mission::MissionPeriodicity;

/// The remembered expansions; an unreadable text is logged and counts as none.
void LoadExpansions() {
    const QString text = NorkaPlayerPrefs::missionIdToCollapsedState.Value();
    if (text.isEmpty()) {
        return;
    }
    // The dictionary is replaced as a whole, and only after a successful read; otherwise it keeps
    // what it already holds in memory.
    if (const auto read = TryFromJson<StringMap<bool>>(text.toUtf8())) {
        NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary = *read;
    } else {
        VELog::LogError(QString("The remembered mission sections '%1' cannot be read.").arg(text));
    }
}

} // namespace

QString MissionsController::DeterminePeriodicityString(Periodicity periodicity) {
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
    case Periodicity::None:
        break;
    }
    VELog::LogError("Periodicity Type not supported!");
    return {};
}

// Both special sections start hidden. The claim section is switched on in OnMissionsReceived once
// a mission can be claimed.
void MissionsController::Awake() {
    ftueMissionsView->Object()->SetActive(false);
    claimMissionsView->Object()->SetActive(false);
}

void MissionsController::OnEnable() {
    if (const auto manager = MissionManager::Instance()) {
        manager->PreMissionsUpdate.Add(this, &MissionsController::OnBeforeMissionsUpdate);
        manager->MissionsUpdated.Add(this, &MissionsController::OnMissionsReceived);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, &MissionsController::OnPullToRefresh);
    }
    // Comes after the listeners are added, so that the announcement caused by this fetch finds
    // them in place.
    Refresh(true);
}

void MissionsController::OnDisable() {
    // They are added again each time the list is enabled.
    if (const auto manager = MissionManager::Instance()) {
        manager->PreMissionsUpdate.Remove(this, &MissionsController::OnBeforeMissionsUpdate);
        manager->MissionsUpdated.Remove(this, &MissionsController::OnMissionsReceived);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.Remove(this, &MissionsController::OnPullToRefresh);
    }
}

void MissionsController::OnDestroy() {
    if (const auto cards = Collectibles::CollectibleManager::Instance()) {
        if (auto* cache = cards->GetCache(CacheTag)) {
            cache->Clear();
        }
    }
}

void MissionsController::Refresh(bool showLoading) {
    if (const auto manager = MissionManager::Instance()) {
        // Has to be set before RefreshAsync, which reads from the manager straight away.
        // RefreshAsync called on its own leaves the flag alone.
        manager->isDirty = true;
    }
    RefreshAsync(showLoading);
}

Task<> MissionsController::RefreshAsync(bool showLoading) {
    // Overlapping refreshes are told apart by number. If two that show the overlay take 1 and 2,
    // the first to return finds refreshNumber at 2 and leaves the overlay up for the second.
    const int mine = ++refreshNumber;
    if (showLoading) {
        loadingScreen->SetActive(true);
    }
    if (const auto manager = MissionManager::Instance()) {
        // The missions come through the manager's announcement.
        co_await manager->GetMissionsAsync();
    }
    if (showLoading && mine == refreshNumber) {
        loadingScreen->SetActive(false);
    }
    // Done by each refresh, even one that has been overtaken, so the pull indicator isn't tied to
    // the latest number.
    if (refreshPanel) {
        refreshPanel->Reset();
    }
}

void MissionsController::OnBeforeMissionsUpdate() {
    loadingScreen->SetActive(true);
}

void MissionsController::OnMissionsReceived(MissionsPtr missions) {
    LoadExpansions();
    QList<MissionPtr> claimable;
    QList<MissionPtr> ftue;
    for (qsizetype i = 0; i < qsizetype(missionOrder.size()); ++i) {
        // Views are created on the first announcement and reused afterwards. The view at index i
        // belongs to missionOrder[i], so missionsViews must keep that order.
        if (i >= missionsViews.size()) {
            missionsViews.append(missionsViewTemplate.Instantiate<MissionsView>(sectionParent));
            missionsViews.last()->Object()->Item()->setObjectName(
                "Missions_" + Mission::GetStringFromPeriodicity(missionOrder[i]));
        }
        const Periodicity periodicity = missionOrder[i];
        QList<MissionPtr> section;
        if (missions) {
            for (const MissionPtr& mission : missions->FilterByMissionPeriodicity(periodicity)) {
                // Tested before IsFtue, so a first-steps mission that can be claimed goes to the
                // ready section and not to its own. Each mission lands in exactly one list, and
                // the two shared lists follow missionOrder.
                if (mission->Status() == Mission::MissionStatus::Claimable) {
                    claimable.append(mission);
                } else if (mission->IsFtue()) {
                    ftue.append(mission);
                } else {
                    section.append(mission);
                }
            }
        }
        const bool alwaysShown = periodicity == Periodicity::Daily || periodicity == Periodicity::Weekly;
        // Runs with an empty section as well, and even when missions is null, so that a reused
        // view drops its earlier missions. Without missions there is no expiry to ask for, and
        // MaxValue stands in.
        missionsViews[i]->Initialize(
            section, CacheTag, DeterminePeriodicityString(periodicity),
            missions ? missions->GetExpirationTime(periodicity) : DateTime::MaxValue(), !alwaysShown,
            {this, [this](MissionPtr mission) { OnClaimMission(mission); }}, {});
    }
    // Once shown, the ready section stays, empty when nothing is left to claim.
    if (!claimable.isEmpty()) {
        claimMissionsView->Object()->SetActive(true);
    }
    if (claimMissionsView->IsActive()) {
        claimMissionsView->Initialize(claimable, CacheTag, I2Loc::Get("Missions/READY_TO_CLAIM"),
                                      DateTime::MaxValue(), false,
                                      {this, [this](MissionPtr mission) { OnClaimMission(mission); }}, {});
    }
    ftueMissionsView->Initialize(ftue, CacheTag, I2Loc::Get("Missions/FTUE"), DateTime::MaxValue(), true,
                                 {this, [this](MissionPtr mission) { OnClaimMission(mission); }}, {});
    if (missions) {
        if (const auto manager = MissionManager::Instance()) {
            // Comes after the sections are initialised, so they are filled before the missions are
            // marked.
            manager->MarkMissionsViewed(*missions);
        }
    }
    // Hides the overlay whatever refreshNumber says, which also ends the one raised by
    // OnBeforeMissionsUpdate.
    loadingScreen->SetActive(false);
}

Task<> MissionsController::OnClaimMission(MissionPtr mission) {
    co_await MissionClaimFlow::Claim(std::move(mission), "MissionsController",
                                     {this, [this](bool showLoading) { Refresh(showLoading); }});
}

} // namespace Vexlin::Missions
