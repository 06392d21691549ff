#include "features/home/presentation/HomeScreenController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/SessionPorts.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "features/activity/business/ActivityManager.h"
#include "features/ads/business/AdUnitsProvider.h"
#include "features/awards/business/AwardsManager.h"
#include "features/giveaways/business/GiveawaysManager.h"
#include "features/guide/business/GuideManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

namespace Vexlin::Home {
namespace {

/// One of the account updates, or nothing while its feature is not there.
Task<> AccountUpdate(const std::function<Task<>()>& update) {
    return update ? update() : Task<>::Completed();
}

/// Offers the bonuses the server holds, which may wait for the user to claim them.
Task<> OfferGiveaways() {
    if (const SingletonRef<Giveaways::GiveawaysManager> giveaways = Giveaways::GiveawaysManager::Instance()) {
        co_await giveaways->FetchGiveawaysAsync();
    }
}

} // namespace

// The first-time guide begins only once a pending sign-up bonus has been claimed.
Task<> HomeScreenController::RefreshHomeScreen() {
    const CancellationToken thisVisit = visit.Token();
    RefreshBadges();
    co_await WhenAll({OfferGiveaways(), AccountUpdate(SessionPorts::AutoJoinProgressions),
                      AccountUpdate(SessionPorts::AutoJoinCampaigns)});
    if (thisVisit.IsCancelled()) {
        co_return;
    }
    if (const SingletonRef<Guide::GuideManager> guides = Guide::GuideManager::Instance()) {
        guides->StartFTUEGuide();
    }
    BackButtonManager::AppendHandler(this, &HomeScreenController::OnQuit);
    if (NorkaPlayerPrefs::FtueCompleted.Value()) {
        AnalyticsManager::TrackEvent("home.view");
    }
    // A pass that runs as the user signs out would only be refused.
    if (const auto awards = Awards::AwardsManager::Instance(); awards && AuthorizationManager::IsLoggedIn()) {
        awards->FetchNumClaimableCountOnly(true);
    }
    if (!Ads::AdUnitsProvider::IsInitialized()) {
        Ads::AdUnitsProvider::Initialize();
    }
}

void HomeScreenController::RefreshBadges() {
    const auto activities = Activity::ActivityManager::Instance();
    if (!activities) {
        return;
    }
    activities->RefreshActivity(ActivityType::Mail);
    activities->RefreshActivity(ActivityType::Threads);
    if (GameConfig::HasArticlesInMailFor(GameConfig::Bundle())) {
        activities->RefreshActivity(ActivityType::Articles);
    }
}

void HomeScreenController::OnEnable() {
    BecomeActive(visit.Renew());
}

Task<> HomeScreenController::BecomeActive(CancellationToken thisVisit) {
    co_await RefreshHomeScreen();
    // A pass that ends after the screen was hidden binds nothing, or a return would bind twice.
    if (!thisVisit.IsCancelled() && refreshPanel) {
        refreshPanel->OnRefresh.Add(this, [this] { RefreshBeginning(); });
    }
}

Task<> HomeScreenController::RefreshBeginning() {
    co_await RefreshHomeScreen();
    GlobalEventDispatcher::Dispatcher().Dispatch(HomeScreenRefreshedEvent());
}

void HomeScreenController::OnDisable() {
    visit.Cancel();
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
