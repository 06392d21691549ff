#include "features/missions/presentation/MissionsSceneController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "engine/typography/TextItem.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/MissionClaimFlow.h"
#include "features/missions/presentation/MissionItemView.h"
#include "features/missions/presentation/TabMissionSO.h"
#include "ui/widgets/meters/TimerView.h"
#include "ui/widgets/tabs/BadgedTab.h"

namespace Vexlin::Missions {
void MissionsSceneController::Awake() {
    ScreenControllerBase::Awake();
    ShowTabs();
}

void MissionsSceneController::OnCanvasVisible() {
    if (const auto manager = MissionManager::Instance()) {
        manager->PreMissionsUpdate.Add(this, &MissionsSceneController::OnBeforeMissionsUpdate);
        manager->MissionsUpdated.Add(this, &MissionsSceneController::OnMissionsReceived);
    }
}

void MissionsSceneController::OnCanvasInvisible() {
    // They are added again each time the screen shows.
    if (const auto manager = MissionManager::Instance()) {
        manager->PreMissionsUpdate.Remove(this, &MissionsSceneController::OnBeforeMissionsUpdate);
        manager->MissionsUpdated.Remove(this, &MissionsSceneController::OnMissionsReceived);
    }
}

void MissionsSceneController::ShowDataLoading() {
    loadingRoot->SetActive(true);
}

Task<bool> MissionsSceneController::UpdateDataAsync(CancellationToken token) {
    const auto manager = MissionManager::Instance();
    if (!manager) {
        co_return false;
    }
    manager->isDirty = true;
    const MissionsPtr received = co_await manager->GetMissionsAsync();
    if (token.IsCancelled()) {
        co_return false;
    }
    loadingRoot->SetActive(false);
    if (!received) {
        VELog::Log("No Missions were received!!");
        OnMissionsReceived(nullptr);
        co_return false;
    }
    // A set the manager announced has been shown already.
    if (received != missions) {
        OnMissionsReceived(received);
    }
    co_return true;
}

void MissionsSceneController::OnBeforeMissionsUpdate() {
    loadingRoot->SetActive(true);
}

void MissionsSceneController::OnMissionsReceived(MissionsPtr received) {
    loadingRoot->SetActive(false);
    missions = std::move(received);
    if (missions) {
        if (const auto manager = MissionManager::Instance()) {
            manager->MarkMissionsViewed(*missions);
        }
    }
    // The first set with something to claim opens on the claimable tab.
    if (!switchedToClaimable && claimableMissionSO) {
        int claimable = -1;
        for (qsizetype i = 0; i < tabs.Items().size(); ++i) {
            if (tabs.Items()[i].Get() == claimableMissionSO.Get()) {
                claimable = static_cast<int>(i);
            }
        }
        if (claimable >= 0 && !MissionsOf(claimable).isEmpty()) {
            switchedToClaimable = true;
            selected = claimable;
        }
    }
    if (selected < 0) {
        selected = claimableMissionSO && tabs.Items().size() > 1 ? 1 : 0;
    }
    ShowTabs();
    ShowMissions();
}

QList<MissionPtr> MissionsSceneController::MissionsOf(int tab) {
    QList<MissionPtr> found;
    if (!missions || tab < 0 || tab >= tabs.Items().size() || !tabs.Items()[tab]) {
        return found;
    }
    const TabMissionFilter filter = tabs.Items()[tab]->GetFilter();
    for (const MissionPtr& mission : missions->GetMissions()) {
        if (filter.Passes(*mission)) {
            found.append(mission);
        }
    }
    return found;
}

void MissionsSceneController::ShowTabs() {
    for (const Ref<BadgedTab>& tab : tabButtons) {
        Destroy(tab->Object());
    }
    tabButtons.clear();
    for (qsizetype i = 0; i < tabs.Items().size(); ++i) {
        const TabMissionSO* asset = tabs.Items()[i].Get();
        if (!asset) {
            continue;
        }
        int claimable = 0;
        for (const MissionPtr& mission : MissionsOf(static_cast<int>(i))) {
            claimable += mission->Status() == Mission::MissionStatus::Claimable ? 1 : 0;
        }
        const Ref<BadgedTab> tab = tabTemplate.Instantiate<BadgedTab>(tabParent);
        tab->Show(I2Loc::Get(asset->titleTerm), claimable, i == selected);
        tab->OnSelected = {this, [this, i] { SelectTab(static_cast<int>(i)); }};
        tabButtons.append(tab);
    }
}

void MissionsSceneController::SelectTab(int index) {
    if (index == selected || index < 0 || index >= tabs.Items().size()) {
        return;
    }
    selected = index;
    for (qsizetype i = 0; i < tabButtons.size(); ++i) {
        tabButtons[i]->SetSelected(i == selected);
    }
    AnalyticsManager::TrackEventMetadata("Missions.Tab", {{"tab", tabs.Items()[index]->titleTerm}});
    AnalyticsManager::TrackEvent("Missions.Tab");
    ShowMissions();
}

void MissionsSceneController::ShowMissions() {
    for (const Ref<MissionItemView>& item : items) {
        Destroy(item->Object());
    }
    items.clear();
    const QList<MissionPtr> shown = MissionsOf(selected);
    for (const MissionPtr& mission : shown) {
        const Ref<MissionItemView> item = itemTemplate.Instantiate<MissionItemView>(itemParent);
        item->Show(mission, "TabMissionsController");
        item->OnClaim = {this, [this](MissionPtr claimed) { ClaimMission(std::move(claimed)); }};
        items.append(item);
    }
    emptyRoot->SetActive(shown.isEmpty());
    const TabMissionSO* asset =
        selected >= 0 && selected < tabs.Items().size() ? tabs.Items()[selected].Get() : nullptr;
    if (asset) {
        emptyText.SetText(I2Loc::Get(asset->emptyTerm));
    }
    const TabMissionFilter filter = asset ? asset->GetFilter() : TabMissionFilter();
    const DateTime expiry = missions && asset && asset->showsExpiry
                                ? missions->GetExpirationTime(filter.missionPeriodicity)
                                : DateTime::MaxValue();
    // No expiry is the largest date: nothing counts down.
    const bool expires = !expiry.IsMaxValue() && !shown.isEmpty();
    expiryRoot.SetActive(expires);
    if (expires && expiryTimer) {
        expiryTimer->StartTimer(expiry, I2Loc::Get("Missions/THESE_MISSIONS_WILL_EXPIRE_IN"));
    }
}

Task<> MissionsSceneController::ClaimMission(MissionPtr mission) {
    if (const auto manager = MissionManager::Instance()) {
        // The tab's next read fetches.
        manager->isDirty = true;
    }
    co_await MissionClaimFlow::Claim(std::move(mission), "TabMissionsController",
                                     {this, [](bool) {
                                          if (const auto manager = MissionManager::Instance()) {
                                              manager->Refresh();
                                          }
                                      }});
}

} // namespace Vexlin::Missions
