/*
 * Sorts each announced set of missions into sections: one per period, one for missions ready to
 * claim and one for first steps. The remembered expansions are loaded first, because the sections
 * look them up while they are initialized. Period sections are created on the first set and reused
 * by position afterwards, and the loading overlay comes down once all sections are filled.
 */
#include "features/missions/presentation/lists/MissionsController.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/lists/MissionsView.h"

namespace Vexlin::Missions {
namespace {

using Periodicity = Mission::MissionPeriodicity;

/// The remembered expansions; an unreadable text is logged and counts as none.
void LoadExpansions() {
    const QString text = NorkaPlayerPrefs::missionIdToCollapsedState.Value();
    // An empty text leaves the dictionary as it stands; the sections read the dictionary and never
    // this text.
    if (text.isEmpty()) {
        return;
    }
    if (const auto read = TryFromJson<StringMap<bool>>(text.toUtf8())) {
        NorkaPlayerPrefs::MissionIdToCollapsedStateDictionary = *read;
    } else {
        VELog::LogError(QString("The remembered mission sections '%1' cannot be read.").arg(text));
    }
}

} // namespace

void MissionsController::Awake() {
    ftueMissionsView->Object()->SetActive(false);
    claimMissionsView->Object()->SetActive(false);
}

void MissionsController::OnMissionsReceived(MissionsPtr missions) {
    LoadExpansions();
    QList<MissionPtr> claimable;
    QList<MissionPtr> ftue;
    for (qsizetype i = 0; i < qsizetype(missionOrder.size()); ++i) {
        // A view's index is its period's index in missionOrder, so view 1 stays the Daily section
        // through every later set.
        if (i >= missionsViews.size()) {
            missionsViews.append(missionsViewTemplate.Instantiate<MissionsView>(sectionParent));
            missionsViews.last()->Object()->Item()->setObjectName(
                "Missions_" + Mission::GetStringFromPeriodicity(missionOrder[i]));
        }
        const Periodicity periodicity = missionOrder[i];
        QList<MissionPtr> section;
        if (missions) {
            for (const MissionPtr& mission : missions->FilterByMissionPeriodicity(periodicity)) {
                // Claimable is tested first, so a first-steps mission that is ready to claim moves
                // to the claim section. Each mission lands in exactly one of the three lists.
                if (mission->Status() == Mission::MissionStatus::Claimable) {
                    claimable.append(mission);
                } else if (mission->IsFtue()) {
                    ftue.append(mission);
                } else {
                    section.append(mission);
                }
            }
        }
        // Daily and Weekly pass false for hideIfEmpty and show their empty content when they have
        // no missions; Monthly, for example, passes true and disappears. Without a mission set,
        // the largest date also keeps the timer hidden.
        const bool alwaysShown = periodicity == Periodicity::Daily || periodicity == Periodicity::Weekly;
        missionsViews[i]->Initialize(
            section, CacheTag(), DeterminePeriodicityString(periodicity),
            missions ? missions->GetExpirationTime(periodicity) : DateTime::MaxValue(), !alwaysShown,
            {this, &MissionsController::OnClaimMission}, {this, &MissionsController::OnExpiration});
    }
    // Once shown, the ready section stays, empty when nothing is left to claim.
    if (!claimable.isEmpty()) {
        claimMissionsView->Object()->SetActive(true);
    }
    // The section starts hidden in Awake and is first shown by a claimable mission. Initializing
    // it again with an empty list, while it is active, removes the rows of missions claimed since.
    if (claimMissionsView->IsActive()) {
        claimMissionsView->Initialize(claimable, CacheTag(), I2Loc::Get("Missions/READY_TO_CLAIM"),
                                      DateTime::MaxValue(), false,
                                      {this, &MissionsController::OnClaimMission}, {});
    }
    // The largest date means no countdown starts, so the empty expiry callback is never needed.
    ftueMissionsView->Initialize(ftue, CacheTag(), I2Loc::Get("Missions/FTUE"), DateTime::MaxValue(), true,
                                 {this, &MissionsController::OnClaimMission}, {});
    if (missions) {
        if (const auto manager = MissionManager::Instance()) {
            manager->MarkMissionsViewed(*missions);
        }
    }
    HideLoading();
}

} // namespace Vexlin::Missions
