/*
 * Builds the bottom bar from a table of rows, one for each button that opens a feature, and keeps
 * the highlight on the feature that the current screen belongs to. Start feeds the rows into two
 * maps: main scene to button, and any scene of a feature to its main scene. A press passes a
 * repeat guard, a guest check and a halt of navigation before the row's screen is opened.
 * Navigation's events then lead back from the tabs of the current container to a main scene, and
 * from there to its button or to "More".
 */
#include "ui/navigation/bars/NavigationBar.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/geometry/RectTransform.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/design/components/ButtonPresenter.h"
#include "ui/enhanceables/TransitionEnhanceable.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/TransitionNames.h"
#include "ui/navigation/bars/FeatureScreens.h"
#include "ui/navigation/bars/NavMenuToggleEvent.h"
#include "ui/widgets/panels/PressOutsideHandler.h"

namespace Vexlin {
namespace {

constexpr double DefaultButtonsDelay = 0.5;

// In seconds. Looked up at the press, not kept, so the bar follows the configuration as it stands
// then.
double ButtonsDelay() {
    return ConfigManager::Get(ConfigSection::UI, "NavigationButtonsDelaySec", DefaultButtonsDelay);
}

/// A screen whose factory a feature fills in; none while that feature is not built.
NavigationBar::ScreenFunction FeatureScreen(const Lifetime& bar, const FeatureScreens::Screen& screen) {
    // An empty factory has to become an empty ScreenFunction, since InitButton takes that
    // emptiness as the sign to hide the button. The test is made while Start builds the rows, so a
    // factory filled in after that gives no button.
    return screen ? NavigationBar::ScreenFunction(bar, screen) : NavigationBar::ScreenFunction();
}

// Most buttons are optional references, so a bar that lacks one is passed over here.
void SetShown(const Ref<ButtonPresenter>& button, bool shown) {
    if (button) {
        button->Object()->SetActive(shown);
    }
}

} // namespace

// The table behind the bar. The main scene is the key of a row, so it must differ between rows;
// the sub-scenes only make the row's button light up for further screens. Edition checks are made
// once, when the table is built, while the factories run at the press.
QList<NavigationBar::Row> NavigationBar::Rows() const {
    using Screens = LayoutDefinitions;
    const bool hasUpgradeables = GameConfig::HasUpgradeablesFor(GameConfig::Bundle());
    QStringList craftingKeys{"Fusion"};
    if (hasUpgradeables) {
        craftingKeys.append("Upgrades");
    }
    // Which screen opens is settled at the press: upgrades if the edition has them, the feature is
    // on and its factory is filled in, fusion in all other cases. The button therefore still leads
    // somewhere when only fusion is available.
    const auto crafting = [hasUpgradeables]() -> LayoutTemplateDataPtr {
        if (hasUpgradeables && FeatureStateSettings::GetFeatureState("Upgrades") == FeatureState::On &&
            FeatureScreens::Upgrades) {
            return FeatureScreens::Upgrades();
        }
        return Screens::GetCraftingScreen(Screens::CraftingScreenTab::FUSION, {}, {});
    };
    // The feature state is read at the press, so the button opens on missions whenever campaigns
    // are not fully on.
    const auto quests = []() {
        const bool campaignsOn = FeatureStateSettings::GetFeatureState("Campaigns") == FeatureState::On;
        return Screens::GetQuestsScreen(campaignsOn ? Screens::QuestsScreenType::CAMPAIGN
                                                    : Screens::QuestsScreenType::MISSIONS);
    };

    // The bar keeps the rows' factories in its buttons' handlers.
    const auto opens = [this](auto factory) { return ScreenFunction(this, std::move(factory)); };

    QList<Row> rows{
        {homeButton,
         {},
         SceneNames::HomeMenu(),
         opens(&Screens::GetHomeScreen),
         {},
         false,
         false,
         TransitionNames::InScale,
         "nav_menu.home.Clicked"},
        {storeButton,
         {"Store"},
         SceneNames::Store(),
         FeatureScreen(this, FeatureScreens::Store),
         {SceneNames::ProductDetail(), SceneNames::CurrencyStore(), SceneNames::PrizeWheel()},
         false,
         false,
         {},
         "nav_menu.store.Clicked"},
        {collectionButton,
         {"Collection"},
         SceneNames::UserCollection(),
         FeatureScreen(this, FeatureScreens::LocalUserCollection),
         {},
         false,
         false,
         {},
         "nav_menu.collection.Clicked"},
        {tradeButton,
         {"Trade"},
         SceneNames::Trade(),
         FeatureScreen(this, FeatureScreens::Trade),
         {SceneNames::Trade(), SceneNames::TradesMenu(), SceneNames::TradeDetail(), SceneNames::Feed(),
          SceneNames::TradeWishlist(), SceneNames::BlindTrade()},
         true,
         true,
         {},
         "nav_menu.trade.Clicked"},
        {craftingButton,
         craftingKeys,
         SceneNames::FusionHub(),
         opens(crafting),
         {},
         true,
         false,
         {},
         "nav_menu.fusion.Clicked"},
        {setsButton,
         {"Sets"},
         SceneNames::SetCollection(),
         FeatureScreen(this, FeatureScreens::Awards),
         {SceneNames::SetDetail(), SceneNames::SetAwardProgress(), SceneNames::CuratedCollections(),
          SceneNames::CuratedCollection(), SceneNames::CollectiblesSelection()},
         true,
         false,
         {},
         "nav_menu.awards.Clicked"},
    };
    // An edition with contests folds missions and campaigns into one quests button; the others
    // give each its own. The campaign journey scene therefore belongs to the missions entry in the
    // first case and to the campaign hub entry in the second.
    if (GameConfig::HasContestsFor(GameConfig::Bundle())) {
        rows.append(
            {contestButton,
             {"Contests"},
             SceneNames::JoinedContests(),
             opens([] {
                 return Screens::GetContestsScreen(Screens::ContestsScreenTab::UPCOMING_CONTESTS, {});
             }),
             {SceneNames::UpcomingContests(), SceneNames::ContestDetails(), SceneNames::ContestLineupEditor(),
              SceneNames::ContestLineup(), SceneNames::ContestScoring(), SceneNames::ContestEventsScoring(),
              SceneNames::ContestStandings(), SceneNames::ContestPrizes(), SceneNames::ContestSchedule()},
             true,
             true,
             {},
             "nav_menu.contests.Clicked"});
        rows.append({questButton,
                     {"Missions", "Campaigns"},
                     SceneNames::Missions(),
                     opens(quests),
                     {SceneNames::CampaignHub(), SceneNames::CampaignJourney(), SceneNames::CampaignFeed()},
                     true,
                     false,
                     {},
                     "nav_menu.quests.Clicked"});
    } else {
        rows.append({missionsButton,
                     {"Missions"},
                     SceneNames::Missions(),
                     opens(&Screens::GetMissionsScreen),
                     {},
                     true,
                     false,
                     {},
                     "nav_menu.missions.Clicked"});
        rows.append({eventsButton,
                     {"Campaigns"},
                     SceneNames::CampaignHub(),
                     opens(&Screens::GetCampaignHubScreen),
                     {SceneNames::CampaignJourney(), SceneNames::CampaignFeed()},
                     true,
                     false,
                     {},
                     "nav_menu.campaigns.Clicked"});
    }
    return rows;
}

// The order matters: the rows fill the maps and set the buttons' visibility, and only then can
// "More" be judged, the panel be closed and the highlight be placed, as these three read the maps.
void NavigationBar::Start() {
    // Home counts as active until navigation reports a screen.
    activeSceneName = SceneNames::HomeMenu();
    NavigationManager::NavigationInTheMiddleEvent.Add(this, &NavigationBar::HandleNavigationInTheMiddle);
    NavigationManager::FinishedNavigatingEvent.Add(this, &NavigationBar::HandleFinishedNavigating);
    NavigationManager::NavVisibilityChanged.Add(this, &NavigationBar::OnVisibilityChanged);

    // Buttons of the other edition have no row, so InitButton never reaches them and this is where
    // they are hidden. For those shown here, InitButton still has the last word, by feature state.
    const bool hasContests = GameConfig::HasContestsFor(GameConfig::Bundle());
    SetShown(contestButton, hasContests);
    SetShown(questButton, hasContests);
    SetShown(missionsButton, !hasContests);
    SetShown(eventsButton, !hasContests);
    // The count on "More" sums what waits behind the buttons that the panel shows in this edition. Missions
    // are behind the missions button, or behind the quests button where the edition has contests.
    using ActivityTypes::ActivityType;
    QList<ActivityType> waiting = {ActivityType::Trade, ActivityType::Crafting, ActivityType::Fusion,
                                   ActivityType::Awards, ActivityType::Missions};
    if (hasContests) {
        waiting.append(ActivityType::Contests);
    }
    moreButton->SetRoosterTypes(waiting);
    for (const Row& row : Rows()) {
        InitButton(row);
    }

    moreButton->OnClick.Add(this, &NavigationBar::ToggleExpanded);
    homeButton->OnClick.Add(this, [this] { moreButton->UpdateRooster(); });
    pressOutsideHandler->OnPressOutside.Add(this, &NavigationBar::OnPressOutside);
    UpdateMoreButton();
    SetExpanded(false);
    RefreshHighlight();
    // The first screen may have asked for the bar before the bar was there.
    if (visibilityEnahanceable) {
        visibilityEnahanceable->Enhance(NavigationManager::IsNavVisible() ? 1 : 0, true);
    }
}

// Enters one row into the maps and sets up its button. A row without a button is left out
// altogether, so the maps hold no null button and the highlight code can use them unchecked.
void NavigationBar::InitButton(const Row& row) {
    if (!row.button) {
        return;
    }
    sceneButtonMap[row.mainScene] = {row.button, row.isExpanded};
    // The main scene maps to itself, which lets ComputeActiveScene find main and sub-scenes with
    // the same lookup.
    featureMap[row.mainScene] = row.mainScene;
    for (const QString& scene : row.subFeatureScenes) {
        featureMap[scene] = row.mainScene;
    }
    // The handler holds its own copy of the row, since the table is gone once Start returns.
    row.button->OnClick.Add(this, [this, row] { Press(row); });

    // A feature whose screen is not built yet has no button.
    const FeatureState state =
        row.screen ? FeatureStateSettings::GetJointFeaturesState(row.featureKeys) : FeatureState::Off;
    // Off hides the button, On makes it usable, and any other state leaves it visible but inert.
    SetShown(row.button, state != FeatureState::Off);
    row.button->SetInteractable(state == FeatureState::On);
}

// The row comes by value because the coroutine still needs it after its waits. A press that is
// dropped, sent to the guest popup or refused by navigation opens nothing and is not tracked at
// the end.
Task<> NavigationBar::Press(Row row) {
    if (row.button == processingButton) {
        // A negative time means that the screen of the last press is not up yet, and holds the
        // same button back without limit. Once it is up, the delay counts from there: up at 20.0
        // with a delay of 0.5, the button works again at 20.5. Another button is not held back and
        // takes the guard over.
        const bool pending = processingTime < 0;
        if (pending || Clock::RealTime() - processingTime < ButtonsDelay()) {
            co_return;
        }
    }
    // The guard is released before the guest check, so a guest who closes the popup can press the
    // same button again at once.
    processingButton = nullptr;
    processingTime = -1;
    if (row.guestGated && NavigationPorts::ShowGuestPopup &&
        NavigationPorts::ShowGuestPopup(row.analyticsEvent)) {
        co_return;
    }

    // Set before the wait, so that a second press during the halt finds the button pending and is
    // dropped. If navigation refuses, the guard is given back.
    processingButton = row.button;
    if (!co_await NavigationManager::Instance()->TryHaltAsync()) {
        processingButton = nullptr;
        co_return;
    }
    if (row.isExpanded) {
        SetExpanded(false);
    }
    const UrlBuilderPtr url = Navigator::Url();
    url->MiddleSectionInitialized.Add(this, [this, pressed = row.button](const UrlBuilderPtr&) {
        // Another button may have been pressed before this screen came up; the guard is then about
        // that one, and its time must stay as it is.
        if (processingButton == pressed) {
            processingTime = Clock::RealTime();
        }
    });
    // A factory that yields no result becomes null data, which the navigation accepts.
    url->NavigateToUrl(Navigator::LayoutMiddleMain, row.screen().value_or(nullptr),
                       {.clearStack = true, .transitionIn = row.transitionIn});
    AnalyticsManager::TrackEvent(row.analyticsEvent);
}

// The highlight

void NavigationBar::OnEnable() {
    RefreshHighlightNextFrame();
}

// Only places the highlight again, a frame after the bar is enabled; the active scene is kept from
// the last navigation.
Task<> NavigationBar::RefreshHighlightNextFrame() {
    co_await NextFrame();
    RefreshHighlight();
}

void NavigationBar::HandleNavigationInTheMiddle(const UrlBuilderPtr&) {
    ComputeActiveScene();
    RefreshHighlight();
}

void NavigationBar::HandleFinishedNavigating(const UrlBuilderPtr& url) {
    // A screen reached from outside the middle container (the first-time pages, a sign-in, a start) has no
    // handover in the middle of a transition. Its container holds the screen's tabs only once its middle
    // section is up, and by then another screen may have been asked for.
    if (!url || !url->HasMiddleSection()) {
        return;
    }
    url->MiddleSectionInitialized.Add(this, [this](const UrlBuilderPtr& reached) {
        const Ref<NavigationManager> navigation = NavigationManager::Instance();
        if (!navigation || navigation->CurrentURL() != reached->Url()) {
            return;
        }
        ComputeActiveScene();
        RefreshHighlight();
    });
}

// Takes the first tab whose scene belongs to a row, and skips tabs without a URL or scene. With
// contests in the edition, a tab on the campaign feed gives the missions scene, which is the
// quests button's key. The name is cleared first, so a screen that no row claims leaves the bar
// without a highlight.
void NavigationBar::ComputeActiveScene() {
    activeSceneName.clear();
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    const Ref<LayoutContainer> container =
        navigation ? navigation->GetCurrentMiddleLayoutContainer() : nullptr;
    const LayoutTemplateMiddleSectionPtr data = container ? container->TemplateData() : nullptr;
    if (!data) {
        return;
    }
    for (const LayoutTemplateMiddleSection::TabList& tab : data->initializationData) {
        if (tab.isEmpty() || !tab.first().url || tab.first().url->Scene().isEmpty()) {
            continue;
        }
        if (const auto owner = featureMap.find(tab.first().url->Scene()); owner != featureMap.end()) {
            activeSceneName = owner->second;
            return;
        }
    }
}

// The mark is hidden first and comes back only for a match, so no active scene means no mark. A
// button inside the panel is lit itself, but the mark goes under "More", which stays visible when
// the panel is closed.
void NavigationBar::RefreshHighlight() {
    coreSelectionIndicator->SetActive(false);
    bool moreHighlighted = false;
    for (const auto& [scene, placement] : sceneButtonMap) {
        const bool isActive = !activeSceneName.isEmpty() && scene == activeSceneName;
        placement.button->SetHighlighted(isActive);
        if (!isActive) {
            continue;
        }
        moreHighlighted = placement.isExpanded;
        if (!placement.isExpanded) {
            PlaceIndicatorUnder(placement.button);
        }
    }
    moreButton->SetHighlighted(moreHighlighted);
    if (moreHighlighted) {
        PlaceIndicatorUnder(moreButton);
    }
}

void NavigationBar::PlaceIndicatorUnder(const Ref<ButtonPresenter>& button) {
    coreSelectionIndicator->SetActive(true);
    const Ref<RectTransform> target = RectTransform::Of(button->Object());
    const Ref<RectTransform> indicator = RectTransform::Of(coreSelectionIndicator);
    // Only across: the bar may still be growing into place, and the mark's height in it is the scene's.
    const float across = indicator->ScreenToLocal(target->Position()).x;
    indicator->SetAnchoredPosition(Axis::Horizontal, indicator->AnchoredPosition().x + across);
}

// The panel of further features

void NavigationBar::SetExpanded(bool open) {
    expandedVisible = open;
    expansionEnahanceable->Enhance(open ? 1 : 0, !open);
    pressOutsideHandler->Object()->SetActive(open);
    const auto active = sceneButtonMap.find(activeSceneName);
    moreButton->SetHighlighted(active != sceneButtonMap.end() && active->second.isExpanded);
    GlobalEventDispatcher::Dispatcher().Dispatch(NavMenuToggleEvent(open));
}

void NavigationBar::ToggleExpanded() {
    SetExpanded(!expandedVisible);
    AnalyticsManager::TrackEvent("nav_menu.Clicked");
}

// The check keeps a press outside a closed panel from publishing another close.
void NavigationBar::OnPressOutside() {
    if (expandedVisible) {
        SetExpanded(false);
    }
}

// Judges by the buttons' active state, so it has to run after InitButton has applied the feature
// states. A button that is shown but inert still counts.
void NavigationBar::UpdateMoreButton() {
    // With no further feature to offer, the panel would open empty.
    const bool offersAny = std::ranges::any_of(sceneButtonMap, [](const auto& entry) {
        return entry.second.isExpanded && entry.second.button->Object()->IsActive();
    });
    SetShown(moreButton, offersAny);
}

// Handles later changes only; Start applies the visibility that was set before the bar subscribed.
void NavigationBar::OnVisibilityChanged(bool visible) {
    if (visibilityEnahanceable) {
        visibilityEnahanceable->Enhance(visible ? 1 : 0);
    }
}

} // namespace Vexlin
