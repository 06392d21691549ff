/*
 * Connects one tab of the tab bar to its mission list. TabSetUp comes first, since it stores the
 * filter, the index and the callbacks that the rest relies on. Each set of missions received is
 * filtered through the manager, put into the view, and then reported to the bar as available or
 * not. Showing the tab or returning to the screen asks the manager for missions again. Much of
 * this runs in coroutines, so isShown and view can change between one wait and the next.
 */
#include "features/missions/presentation/tabs/TabMissionsController.h"

#include "core/logging/VELog.h"
#include "engine/tasks/Tasks.h"
#include "features/missions/business/MissionManager.h"
#include "features/missions/presentation/tabs/TabMissionSO.h"
#include "features/missions/presentation/tabs/TabMissionsView.h"
#include "ui/loading/LoadingManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Missions {

void TabMissionsController::TabSetUp(const Ref<TabBaseScriptableObject>& unTypedFilter, int index,
                                     TabCallbacks callbacks) {
    isSetup = true;
    indexInTabBar = index;
    changeState = std::move(callbacks.setState);
    myChangeToTabType = std::move(callbacks.changeToTab);
    myTabInteractivity = std::move(callbacks.setInteractivity);
    // An asset of another type is logged and leaves myTabMissionSo as it was; while that is null,
    // TabMissionsReceived returns at once.
    const Ref<TabMissionSO> asset = unTypedFilter.As<TabMissionSO>();
    if (!asset) {
        VELog::LogError("SO_DTO MisMatch !! Was expecting TabMissionSO_DTO, Received : " +
                        QString(unTypedFilter ? unTypedFilter->metaObject()->className() : "null"));
        return;
    }
    myTabMissionSo = asset;
    myFilter = asset->GetFilter();
    myDataObject = asset->GetDetails();
}

void TabMissionsController::MultiTabSetUp(const Value& /*dataBlob*/, int /*index*/,
                                          const Ref<BaseTabItem>& /*tabItem*/, TabCallbacks /*callbacks*/) {
    VELog::LogError(Name() + ": Not multitabable!!");
}

void TabMissionsController::ShowView() {
    // Only the step from inactive to active asks for missions, so the ShowView call in
    // TabMissionsReceived does not fetch again for an active view. Without a view only the flag is
    // set, and the view is shown once missions arrive.
    if (view && !view->Object()->IsActive()) {
        view->Object()->SetActive(true);
        OnFocusRefresh(false);
    }
    isShown = true;
}

void TabMissionsController::HideView() {
    if (view) {
        view->Hide();
    }
    isShown = false;
    HideLoading();
}

void TabMissionsController::OnSceneFocus() {
    if (isSetup && isShown) {
        OnFocusRefresh(true);
    }
}

void TabMissionsController::OnDestroy() {
    changeState = {};
    myChangeToTabType = {};
    myTabInteractivity = {};
    BaseMissionsController::OnDestroy();
}

void TabMissionsController::ShowLoading() {
    // Hidden tabs receive updates too, but only the shown one may put up the loading display.
    if (isShown) {
        BaseMissionsController::ShowLoading();
    }
}

bool TabMissionsController::HasMissions() const {
    return view && view->HasMissions();
}

bool TabMissionsController::InteractiveIfEmpty() const {
    const std::optional<TabDefinition> definition =
        myTabMissionSo ? myTabMissionSo->GetTabDefinition(QString()) : std::nullopt;
    return definition && definition->interactiveIfEmpty;
}

void TabMissionsController::MakeView() {
    if (view) {
        return;
    }
    // It starts hidden, as its template does.
    view = missionViewTemplate.Instantiate<TabMissionsView>(viewParent);
    // The panel can be attached only now, because the scroll rect belongs to the view just made.
    if (view && refreshPanel) {
        refreshPanel->Init(view->GetScrollRect());
    }
}

void TabMissionsController::InitializeView(const QList<MissionPtr>& filtered, DateTime expiration) {
    view->Initialize(filtered, CacheTag(), myTabMissionSo->GetTiltleText(), expiration, InteractiveIfEmpty(),
                     {this, &TabMissionsController::OnClaimMission},
                     {this, &TabMissionsController::OnExpiration}, myDataObject);
}

Task<> TabMissionsController::TabMissionsReceived(MissionsPtr missions) {
    const auto manager = MissionManager::Instance();
    if (!myTabMissionSo || !manager) {
        co_return;
    }
    const QList<MissionPtr> filtered = co_await manager->GetFilteredMissions(myFilter);
    // The time is that of the filter's period, for example the weekly one for periodicity 2. With
    // no set of missions, MaxValue stands in.
    const DateTime expiration = missions && myFilter
                                    ? missions->GetExpirationTime(myFilter->missionPeriodicity)
                                    : DateTime::MaxValue();
    // A new view is filled although it is still hidden. A later set reaches it only while it is
    // active; ShowView asks for missions again when it activates a hidden one.
    if (!view) {
        MakeView();
        if (view) {
            InitializeView(filtered, expiration);
        }
    } else if (view->Object()->IsActive()) {
        InitializeView(filtered, expiration);
    }
    co_await NextFrame();
    // The flag is read after the wait, as the user may have left the tab during that frame.
    if (isShown) {
        ShowView();
    }
    // An available tab keeps its button and its view; one that stays when empty keeps them inert.
    if (!filtered.isEmpty()) {
        changeState(indexInTabBar, true, std::nullopt);
    } else if (InteractiveIfEmpty()) {
        changeState(indexInTabBar, true, std::nullopt);
        myTabInteractivity(indexInTabBar, false);
    } else {
        // A frame later, so that the tabs with missions are on the bar when an open one steps aside.
        co_await NextFrame();
        changeState(indexInTabBar, false, std::nullopt);
    }
    if (missions) {
        manager->MarkMissionsViewed(*missions);
    }
}

Task<> TabMissionsController::OnFocusRefresh(bool forceSwitch) {
    const auto manager = MissionManager::Instance();
    if (!manager) {
        co_return;
    }
    // The guard lives as long as the coroutine, so it spans the wait below and ends on every way
    // out.
    const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    if (forceSwitch) {
        manager->isDirty = true;
    }
    const MissionsPtr missions = co_await manager->GetMissionsAsync();
    if (missions) {
        if (view) {
            view->RefreshList();
        }
        // Only OnSceneFocus passes forceSwitch, so opening a tab by hand does not move the user to
        // another one. The test looks at the whole set, not at this tab's filtered part.
        if (forceSwitch && !missions->FilterByMissionStatus(Mission::MissionStatus::Claimable).isEmpty()) {
            myChangeToTabType(claimableMissionSO.GetRef());
        }
        co_return;
    }
    VELog::LogError("No Missions were received!!");
    // With nothing fetched yet, the open tab still says it has nothing to list.
    if (!view && myTabMissionSo && isShown) {
        MakeView();
    }
    if (view) {
        // ShowEmpty switches the content but does not activate the view itself, so that is done
        // here, and only for the open tab.
        if (isShown) {
            view->Object()->SetActive(true);
        }
        view->ShowEmpty();
    }
}

} // namespace Vexlin::Missions
