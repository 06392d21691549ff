/*
 * Runs the navigation menu. Start connects the view's signals, gives each button its state and
 * leaves the menu closed; the states are worked out again at every opening, because feature flags
 * may have changed. A typical click closes the menu and passes a built screen to Open, which
 * clears the layout stack and sends the analytics event only if navigation went ahead. Several
 * entries check flags or the guest gate again on the click itself instead of relying on the
 * button's state. Opening also registers a back-button handler, which closing takes away.
 */
#include "ui/navigation/menu/NavMenuController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "engine/events/EngineLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/BackButtonManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/bars/NavMenuToggleEvent.h"
#include "ui/navigation/menu/NavMenuView.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/badges/CustomButton.h"

namespace Vexlin {
namespace {

using Screens = LayoutDefinitions;

// TempOff counts as not On.
bool IsOn(const QString& feature) {
    return FeatureStateSettings::GetFeatureState(feature) == FeatureState::On;
}

// The call may show the sign-up popup, so make it only after the silent checks have passed. When
// no port is set, nobody is refused.
bool IsGuestRefused(const QString& feature) {
    return NavigationPorts::ShowGuestPopup && NavigationPorts::ShowGuestPopup(feature);
}

// A screen that no feature has installed gives null, which Open ignores.
LayoutTemplateDataPtr Built(const FeatureScreens::Screen& screen) {
    return screen ? screen() : nullptr;
}

} // namespace

void NavMenuController::Start() {
    const QList<Ref<CustomButton>> buttons = navMenuButtons.Items();
    // An empty slot still uses up its index: with slot 1 empty, the button in slot 2 gets sibling
    // index 2.
    for (int index = 0; index < buttons.size(); ++index) {
        if (buttons[index]) {
            buttons[index]->Object()->SetSiblingIndex(index);
        }
    }
    NavMenuView& view = *navMenuView;
    view.NewTradeButtonClicked.Add(this, &NavMenuController::NewTradeButtonClicked);
    view.NewsButtonClicked.Add(this, &NavMenuController::NewsButtonClicked);
    view.HomeButtonClicked.Add(this, &NavMenuController::HomeButtonClicked);
    view.CollectionButtonClicked.Add(this, &NavMenuController::CollectionButtonClicked);
    view.StoreButtonClicked.Add(this, &NavMenuController::StoreButtonClicked);
    view.CraftingButtonClicked.Add(this, &NavMenuController::CraftingButtonClicked);
    view.AwardsButtonClicked.Add(this, &NavMenuController::AwardsButtonClicked);
    view.ArcadeButtonClicked.Add(this, &NavMenuController::ArcadeButtonClicked);
    view.MissionsButtonClicked.Add(this, &NavMenuController::MissionsButtonClicked);
    view.ContestsButtonClicked.Add(this, &NavMenuController::ContestsButtonClicked);
    view.CollectorTimelineButtonClicked.Add(this, &NavMenuController::CollectorTimelineButtonClicked);
    view.CampaignButtonClicked.Add(this, &NavMenuController::CampaignButtonClicked);
    // A lambda, because this handler returns a task while the other button handlers return
    // nothing. The task is dropped here, so nothing waits for it.
    view.LauncherButtonClicked.Add(this, [this] { LauncherButtonClicked(); });
    view.ProfileButtonClicked.Add(this, &NavMenuController::ProfileButtonClicked);
    view.SettingsButtonClicked.Add(this, &NavMenuController::SettingsButtonClicked);
    view.ProgressionButtonClicked.Add(this, &NavMenuController::ProgressionButtonClicked);
    view.OnShowNavMenu.Add(this, &NavMenuController::OnNavOpen);
    view.OnHideNavMenu.Add(this, &NavMenuController::OnNavClose);
    SetButtonStates();
    view.ToggleNavMenuOff();
}

// States

bool NavMenuController::HasScreen(const QString& featureKey) {
    // The map is built once but holds the addresses of the screen functions, not copies, so a
    // screen installed later is noticed at the next call.
    static const QHash<QString, const FeatureScreens::Screen*> featureScreens{
        {"Trade", &FeatureScreens::Trade},
        {"Collection", &FeatureScreens::LocalUserCollection},
        {"Store", &FeatureScreens::Store},
        {"Awards", &FeatureScreens::Awards},
        {"Profile", &FeatureScreens::LocalUserProfile},
        {"Progressions", &FeatureScreens::Progression},
    };
    const FeatureScreens::Screen* const screen = featureScreens.value(featureKey);
    // A key outside the map counts as having a screen. Only a listed feature whose function is
    // still empty gives false.
    return !screen || static_cast<bool>(*screen);
}

// Only the features named here depend on the edition; every other key passes.
bool NavMenuController::EditionHas(const QString& featureKey) {
    if (featureKey == FeatureStateSettings::FEATURE_KEY_COLLECTOR_TIMELINE) {
        return GameConfig::HasCollectorTimelineFor(GameConfig::Bundle());
    }
    if (featureKey == FeatureStateSettings::FEATURE_KEY_CONTESTS) {
        return GameConfig::HasContestsFor(GameConfig::Bundle());
    }
    if (featureKey == LauncherEntry) {
        return SceneNames::HasLauncher();
    }
    return true;
}

void NavMenuController::SetButtonStates() {
    const bool hasUpgradeables = GameConfig::HasUpgradeablesFor(GameConfig::Bundle());
    for (const Ref<CustomButton>& button : navMenuButtons) {
        if (!button) {
            continue;
        }
        const QString& name = button->ButtonName();
        FeatureState state = FeatureStateSettings::GetFeatureState(name);
        // In editions with upgradeables CraftingButtonClicked can lead to either feature, so the
        // button's state is worked out from both flags.
        if (hasUpgradeables && name == FeatureStateSettings::FEATURE_KEY_FUSION) {
            state = FeatureStateSettings::GetJointFeaturesState({"Fusion", "Upgrades"});
        }
        // A feature whose screen is not built yet, or that the edition lacks, has no entry.
        NavMenuView::SetButtonState(button, HasScreen(name) && EditionHas(name) ? state : FeatureState::Off);
    }
}

// Opening and closing

void NavMenuController::OnNavOpen() {
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(true));
    SetButtonStates();
    AnalyticsManager::TrackEvent("nav_menu.Clicked");
    // OnNavClose must name the same view and method, or the handler would stay registered after
    // the menu has closed.
    BackButtonManager::AddHandler(navMenuView.Get(), &NavMenuView::ToggleNavMenuOff);
}

void NavMenuController::OnNavClose() {
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(false));
    // The toggle event goes out even when there is no back-button manager; only the removal is
    // skipped.
    if (BackButtonManager::Instance()) {
        BackButtonManager::RemoveHandler(navMenuView.Get(), &NavMenuView::ToggleNavMenuOff);
    }
}

void NavMenuController::CloseMenu() {
    navMenuView->ToggleNavMenuOff();
}

// Nothing is navigated unless TryHaltAsync agrees, and the caller learns this from the false. The
// parameters are taken by value so that they survive the wait.
Task<bool> NavMenuController::TryNavigateToLayout(LayoutTemplateDataPtr initializerData,
                                                  QString transitionInName) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (!navigation || !co_await navigation->TryHaltAsync()) {
        co_return false;
    }
    // Clearing the stack makes a menu destination a new starting point instead of one more screen
    // on top of the old ones.
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, initializerData,
                                    {.clearStack = true, .transitionIn = transitionInName});
    co_return true;
}

// The button handlers do not wait for this task. If the halt is refused, the menu is already
// closed, the old screen stays and no event is sent.
Task<> NavMenuController::Open(LayoutTemplateDataPtr screen, QString transitionIn, QString analyticsEvent) {
    if (!screen) {
        co_return;
    }
    if (co_await TryNavigateToLayout(screen, transitionIn)) {
        AnalyticsManager::TrackEvent(analyticsEvent);
    }
}

// An empty title term becomes no title at all, so it is never looked up as a translation.
void NavMenuController::ShowPopup(const QString& messageTerm, const QString& titleTerm) {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->Instantiate(I2Loc::Get(messageTerm),
                            titleTerm.isEmpty() ? std::nullopt : std::optional(I2Loc::Get(titleTerm)));
    }
}

// The entries

void NavMenuController::NewTradeButtonClicked() {
    // Both checks come before CloseMenu, so a refused click leaves the menu open. When the trade
    // lock already refuses, the guest check is not made.
    if (PopupManager::TradesLockedPopup() || IsGuestRefused("nav_menu_trade_button_clicked")) {
        return;
    }
    CloseMenu();
    Open(Built(FeatureScreens::Trade), {}, "nav_menu.trade.Clicked");
}

void NavMenuController::NewsButtonClicked() {
    CloseMenu();
    OpenArticles();
}

// Articles are opened by NavigationManager itself, not as a layout passed to Open, so the halt
// check and the event are repeated here in the same order.
Task<> NavMenuController::OpenArticles() {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    if (!navigation || !co_await navigation->TryHaltAsync()) {
        co_return;
    }
    navigation->NavigateToArticles(false);
    AnalyticsManager::TrackEvent("nav_menu.news.Clicked");
}

void NavMenuController::HomeButtonClicked() {
    CloseMenu();
    Open(Screens::GetHomeScreen(), TransitionNames::InScale, "nav_menu.home.Clicked");
}

void NavMenuController::CollectionButtonClicked() {
    CloseMenu();
    Open(Built(FeatureScreens::LocalUserCollection), {}, "nav_menu.collection.Clicked");
}

void NavMenuController::StoreButtonClicked() {
    CloseMenu();
    Open(Built(FeatureScreens::Store), {}, "nav_menu.store.Clicked");
}

void NavMenuController::CraftingButtonClicked() {
    CloseMenu();
    // Upgrades needs the edition, the flag and an installed screen. If one is lacking, for example
    // the flag is On but no screen is installed, the click opens the FUSION tab instead.
    const bool upgrades = GameConfig::HasUpgradeablesFor(GameConfig::Bundle()) && IsOn("Upgrades");
    const LayoutTemplateDataPtr screen =
        upgrades && FeatureScreens::Upgrades
            ? FeatureScreens::Upgrades()
            : Screens::GetCraftingScreen(Screens::CraftingScreenTab::FUSION, {}, {});
    Open(screen, {}, "nav_menu.fusion.Clicked");
}

void NavMenuController::AwardsButtonClicked() {
    CloseMenu();
    Open(Built(FeatureScreens::Awards), {}, "nav_menu.awards.Clicked");
}

void NavMenuController::ArcadeButtonClicked() {
    CloseMenu();
    Open(Screens::GetArcadeScreen(), {}, "nav_menu.wheel.Clicked");
}

void NavMenuController::MissionsButtonClicked() {
    CloseMenu();
    // The menu is already closed here, so the popup appears without it.
    if (!IsOn("Missions")) {
        ShowPopup("Common/Coming Soon");
        return;
    }
    Open(Screens::GetMissionsScreen(), {}, "nav_menu.missions.Clicked");
}

void NavMenuController::ContestsButtonClicked() {
    // SetButtonStates gives the button Off in editions without contests, so a click that gets this
    // far is logged as an error.
    if (!GameConfig::HasContestsFor(GameConfig::Bundle())) {
        QStringList editions;
        for (const GameConfig::BundleName bundle : GameConfig::ContestsGames()) {
            editions.append(EnumName(bundle));
        }
        EngineLog::Error(
            Format("Contests are available only for the following configurations {0}", editions.join(", ")));
        return;
    }
    const FeatureState state = FeatureStateSettings::GetFeatureState("Contests");
    if (state == FeatureState::Off) {
        return;
    }
    // The setting holds contests back even while the flag is On; it counts as false when absent.
    // Off was dealt with above without a message, and guests are asked to sign up only once
    // contests can really be opened.
    if (ConfigManager::Get(ConfigSection::UI, "ContestsBetaComingSoon", false) ||
        state == FeatureState::TempOff) {
        ShowPopup("Error/GENERIC_STAY_TUNED", "Error/CONTESTS_COMING_SOON_TITLE");
        return;
    }
    if (IsGuestRefused("nav_menu.contests.Clicked")) {
        return;
    }
    CloseMenu();
    Open(Screens::GetContestsScreen(Screens::ContestsScreenTab::UPCOMING_CONTESTS, {}), {},
         "nav_menu.contests.Clicked");
}

void NavMenuController::CollectorTimelineButtonClicked() {
    if (!GameConfig::HasCollectorTimelineFor(GameConfig::Bundle())) {
        EngineLog::Error(
            Format("Collector Timeline is not available only for '{0}' configuration", GameConfig::Bundle()));
        return;
    }
    // Only Off stops the click here, whereas TempOff goes on to the guest check. The flag is
    // tested first, so a switched-off timeline shows no sign-up popup.
    if (FeatureStateSettings::GetFeatureState("CollectorTimeline") == FeatureState::Off ||
        IsGuestRefused("nav_menu.timeline.Clicked")) {
        return;
    }
    CloseMenu();
    Open(Screens::GetCollectorTimelinePostsScreen({}, {}), {}, "nav_menu.timeline.Clicked");
}

void NavMenuController::CampaignButtonClicked() {
    // Checked before CloseMenu, so the menu stays open behind the popup, unlike in
    // MissionsButtonClicked.
    if (!IsOn("Campaigns")) {
        ShowPopup("Campaigns/CAMPAIGNS_COMING_SOON");
        return;
    }
    CloseMenu();
    Open(Screens::GetCampaignHubScreen(), {}, "nav_menu.campaigns.Clicked");
}

// There are three outcomes. The default app with a launcher opens the launcher screen; the default
// app without one goes straight home; another app first switches to the default app, if the port
// is set, and then goes home. Only the first sends the launcher event.
Task<> NavMenuController::LauncherButtonClicked() {
    // In the host edition the entry is the way to its launcher; from another edition it leads back home.
    if (GameConfig::IsDefaultAppSet() && SceneNames::HasLauncher()) {
        CloseMenu();
        Open(Screens::GetBundleLauncherScreen(), {}, "nav_menu.launcher.Clicked");
        co_return;
    }
    if (!GameConfig::IsDefaultAppSet() && NavigationPorts::SwitchToDefaultApp) {
        // The guard lives until the switch has finished and is gone before NavigateHome runs.
        const LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
        co_await NavigationPorts::SwitchToDefaultApp();
    }
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->NavigateHome(true);
    }
    CloseMenu();
}

void NavMenuController::ProfileButtonClicked() {
    CloseMenu();
    Open(Built(FeatureScreens::LocalUserProfile), TransitionNames::InScale, "nav_menu.profile.Clicked");
}

void NavMenuController::SettingsButtonClicked() {
    CloseMenu();
    Open(Screens::GetSettingsScreen(), TransitionNames::InScale, "nav_menu.settings.Clicked");
}

// Until a feature installs the Progression screen, a click would only close the menu. HasScreen
// keeps the "Progressions" button Off for that time.
void NavMenuController::ProgressionButtonClicked() {
    CloseMenu();
    Open(Built(FeatureScreens::Progression), TransitionNames::InScale, "nav_menu.progressions.Clicked");
}

} // namespace Vexlin
