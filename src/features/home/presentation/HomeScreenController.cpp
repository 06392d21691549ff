#include "features/home/presentation/HomeScreenController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/SessionPorts.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Home {
namespace {

/// One of the account updates, or nothing while its feature is not there.
Task<> AccountUpdate(const std::function<Task<>()>& update) {
    return update ? update() : Task<>::Completed();
}

} // namespace

Task<> HomeScreenController::RefreshHomeScreen() {
    co_await WhenAll(
        {AccountUpdate(SessionPorts::AutoJoinProgressions), AccountUpdate(SessionPorts::AutoJoinCampaigns)});
    BackButtonManager::AppendHandler(this, &HomeScreenController::OnQuit);
    if (NorkaPlayerPrefs::FtueCompleted.Value()) {
        AnalyticsManager::TrackEvent("home.view");
    }
}

Task<> HomeScreenController::BecomeActive() {
    co_await RefreshHomeScreen();
    if (refreshPanel) {
        refreshPanel->OnRefresh.Add(this, [this] { RefreshBeginning(); });
    }
}

Task<> HomeScreenController::RefreshBeginning() {
    co_await RefreshHomeScreen();
    GlobalEventDispatcher::Dispatcher().Dispatch(HomeScreenRefreshedEvent());
}

void HomeScreenController::OnDisable() {
    if (BackButtonManager::Instance()) {
        BackButtonManager::RemoveHandler(this, &HomeScreenController::OnQuit);
    }
    if (refreshPanel) {
        refreshPanel->OnRefresh.RemoveAll(this);
    }
}

bool HomeScreenController::OnQuit() {
    Application::Quit();
    return true;
}

} // namespace Vexlin::Home
