/*
 * Turns a request for a screen into a LayoutTemplateData: a top section, a middle section with the
 * tabs and their header, and a bottom section. A table pairs each navigation target with a title
 * key and a feature key. A getter picks rows from it, has GetDefinition copy them with the
 * screen's own data, collects them in a Screen and ends in Build, which settles the header and the
 * tab that opens first. Feature flags are read while a getter runs, so a screen built earlier does
 * not follow a later change of a flag.
 */
#include "ui/layout/screens/LayoutDefinitions.h"

#include "core/config/FeatureStateSettings.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "ui/layout/LayoutTemplate.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"

#include <tuple>

namespace Vexlin {
namespace {

using InitializationData = LayoutDefinitions::InitializationData;
using TabList = LayoutDefinitions::TabList;

// The feature key comes before the tooltip key here, but after it in the InitializationData
// constructor. All of them are strings, so a swapped pair would compile and go unnoticed.
InitializationData Row(const char* url, const QString& titleKey, const QString& featureKey,
                       const QString& tooltipKey = {}) {
    return InitializationData(Navigator::Url()->SetUrl(url), titleKey, tooltipKey, featureKey, std::nullopt);
}

bool IsOff(const QString& featureKey) {
    return FeatureStateSettings::GetFeatureState(featureKey, FeatureState::On) == FeatureState::Off;
}

// Not the opposite of IsOff: a feature that is TempOff is neither on nor off. Code that keeps a
// temporarily closed tab has to test !IsOff, and code that picks the tab to open tests IsOn.
bool IsOn(const QString& featureKey) {
    return FeatureStateSettings::GetFeatureState(featureKey, FeatureState::On) == FeatureState::On;
}

/// One screen being assembled: its tabs in order, and what differs from the usual header and sections.
struct Screen {
    /// The header rule when empty.
    std::optional<HeaderMode> header;
    // May be set before the tabs are added, and may be out of range, because it is checked against
    // the finished list in Build.
    int start = 0;
    // The getters set these fields by designated initializers, which C++ accepts only in the order
    // of declaration, so moving a field here breaks them.
    DisplayMode top = DisplayMode::Small;
    // Goes to the top section as it is. The getters for the local user leave it empty.
    ProfileViewModelPtr profile = {};
    bool bottomVisible = true;
    // Each inner list is one tab. Add puts a single row into each, so the length of the outer list
    // is the number of tabs.
    QList<TabList> tabs = {};

    /// A tab of its own scene, numbered by the tabs before it. An empty title key keeps the row's title.
    Screen& Add(const InitializationData& row, const Value& data = {},
                const std::optional<QString>& titleKey = QString(),
                std::optional<ActivityType> badge = std::nullopt) {
        // Read before the append, so the first tab gets 0 and the third gets 2. Tabs that a getter
        // leaves out take no number.
        const auto tabIndex = static_cast<int>(tabs.size());
        tabs.append({LayoutDefinitions::GetDefinition(row, data, {}, tabIndex, titleKey, badge)});
        // Returning the screen itself lets a getter chain from a temporary such as
        // Screen{...}.Add(row).Build(); the temporary lives until the end of that whole
        // expression. A reference from Add must not be kept beyond it.
        return *this;
    }

    /// The screen, its header changed first by `adjustHeader` where one is given.
    LayoutTemplateDataPtr Build(const std::function<void(LayoutContainerData&)>& adjustHeader = {}) const {
        // A header that the getter set wins. The rule's argument is still worked out in that case,
        // as value_or takes a finished value, but its result is dropped.
        LayoutContainerData container(header.value_or(LayoutDefinitions::SetHeaderTypeForFeatures(tabs)),
                                      true, true, {}, true, std::nullopt);
        // Has to come before the middle section is made, which is given the container as it stands
        // after the adjustment.
        if (adjustHeader) {
            adjustHeader(container);
        }
        // A tab that a feature flag left out moves the ones behind it forward; a start that names no tab
        // built opens the first.
        const int startIndex = start >= 0 && start < tabs.size() ? start : 0;
        // With two tabs, a start of 1 stands, while 2 or -1 has become 0 by now. An empty tab list
        // gives 0 too.
        auto middle = std::make_shared<LayoutTemplateMiddleSection>(tabs, container, startIndex, 0);
        return std::make_shared<LayoutTemplateData>(LayoutTemplateTopSection(top, profile), middle,
                                                    LayoutTemplateBottomSection(bottomVisible));
    }
};

// Leaving the header out amounts to HeaderMode::Default here: the header rule wants at least two
// rows for tabs, and this screen has one. Passing HeaderMode::Default spells out the same result.
LayoutTemplateDataPtr SingleTab(const InitializationData& row, const Value& data,
                                std::optional<HeaderMode> header = std::nullopt,
                                DisplayMode top = DisplayMode::Small) {
    return Screen{.header = header, .top = top}.Add(row, data).Build();
}

} // namespace

// The feature key does not remove a row by itself. Add appends the row whatever its flag says, so
// a getter that should drop a tab has to ask the flag first; here the key feeds the header rule.
// Several rows may share a key, as the store and product detail rows do. Rows such as
// tradesMenuData have no title key because their getter supplies the title.
LayoutDefinitions::Table::Table()
    : craftingData(Row(Navigator::CraftingMain, "NavMenu/FUSION", FeatureStateSettings::FEATURE_KEY_FUSION)),
      storeCanvasData(Row(Navigator::StoreMain, "NavMenu/STORE", FeatureStateSettings::FEATURE_KEY_STORE)),
      dynamicStoreData(Row(Navigator::DynamicStoreMain, "NavMenu/STORE",
                           FeatureStateSettings::FEATURE_KEY_STORE, "DynamicStore")),
      productDetailData(Row(Navigator::ProductDetailMain, "NavMenu/PRODUCT_DETAIL",
                            FeatureStateSettings::FEATURE_KEY_STORE)),
      collectibleDetailData(Row(Navigator::CollectibleDetailMain, "NavMenu/COLLECTIBLE_DETAIL",
                                FeatureStateSettings::FEATURE_KEY_COLLECTIBLE_DETAIL)),
      homeData(Row(Navigator::HomeMain, "NavMenu/HOME", {})),
      settingsData(Row(Navigator::Settings, "NavMenu/SETTINGS", FeatureStateSettings::FEATURE_KEY_SETTINGS)),
      userCollectionData(
          Row(Navigator::UserCollection, "NavMenu/COLLECTION", FeatureStateSettings::FEATURE_KEY_COLLECTION)),
      upgradeablesCollectionData(Row(Navigator::UpgradeablesCollection, "NavMenu/UPGRADES",
                                     FeatureStateSettings::FEATURE_KEY_UPGRADES)),
      setCollectionData(
          Row(Navigator::SetCollection, "NavMenu/SET_COLLECTION", FeatureStateSettings::FEATURE_KEY_SETS)),
      setAwardProgressData(Row(Navigator::SetAwardProgress, "NavMenu/SET_AWARD_PROGRESS",
                               FeatureStateSettings::FEATURE_KEY_AWARDS)),
      setDetailData(Row(Navigator::SetDetail, "NavMenu/SET_DETAIL", FeatureStateSettings::FEATURE_KEY_SETS)),
      prizeWheelData(
          Row(Navigator::PrizeWheelMain, "NavMenu/PRIZE_WHEEL", FeatureStateSettings::FEATURE_KEY_SPIN)),
      feedData(Row(Navigator::FeedMain, "NavMenu/FEED", FeatureStateSettings::FEATURE_KEY_FEED)),
      tradeData(Row(Navigator::TradeMain, "NavMenu/TRADES", FeatureStateSettings::FEATURE_KEY_TRADE)),
      tradesMenuData(Row(Navigator::TradesMenu, {}, {})),
      tradeWishlistData(Row(Navigator::TradeWishlistMain, "NavMenu/TRADE_LIST",
                            FeatureStateSettings::FEATURE_KEY_TRADELIST)),
      tradeDetailData(
          Row(Navigator::TradeDetail, "NavMenu/TRADE_DETAIL", FeatureStateSettings::FEATURE_KEY_TRADE)),
      blindTradeData(
          Row(Navigator::BlindTrade, "NavMenu/BLIND_TRADE", FeatureStateSettings::FEATURE_KEY_TRADE)),
      articleData(Row(Navigator::Articles, "NavMenu/NEWS", FeatureStateSettings::FEATURE_KEY_NEWS)),
      articleDetailData(
          Row(Navigator::ArticleDetail, "NavMenu/NEWS_DETAIL", FeatureStateSettings::FEATURE_KEY_NEWS)),
      trophiesData(
          Row(Navigator::TrophiesMain, "NavMenu/TROPHIES", FeatureStateSettings::FEATURE_KEY_AWARDS)),
      trophyDetailData(
          Row(Navigator::TrophyDetail, "NavMenu/TROPHY_DETAIL", FeatureStateSettings::FEATURE_KEY_AWARDS)),
      notificationsData(Row(Navigator::NotificationsMain, "NavMenu/NOTIFICATIONS",
                            FeatureStateSettings::FEATURE_KEY_INBOX)),
      missionsData(
          Row(Navigator::MissionsMain, "NavMenu/MISSIONS", FeatureStateSettings::FEATURE_KEY_MISSIONS)),
      // Nothing opens the medal list; the detail opens from it.
      achievementsData(Row(Navigator::AchievementsMain, "Missions/ACHIEVEMENTS",
                           FeatureStateSettings::FEATURE_KEY_ACHIEVEMENTS)),
      achievementDetailData(Row(Navigator::AchievementDetailMain, "Missions/ACHIEVEMENT",
                                FeatureStateSettings::FEATURE_KEY_ACHIEVEMENTS)),
      userProfileData(Row(Navigator::ProfileDetail, "ProfileMenu/PROFILE", {})),
      userFollowData(Row(Navigator::ProfileFollow, "Social/FOLLOW", {})),
      profileCustomizationData(Row(Navigator::ProfileCustomization, "NavMenu/PROFILE_CUSTOMIZATION", {})),
      collectorTimelinePostsData(Row(Navigator::CollectorTimelinePosts, "CollectorTimeline/TIMELINE", {})),
      collectorTimelinePostsMenuData(Row(Navigator::CollectorTimelinePostsMenu, {}, {})),
      collectorTimelinePostCreationData(Row(Navigator::CollectorTimelinePostCreation, {}, {})),
      upcomingContestsData(Row(Navigator::UpcomingContests, "Contests/JOIN", {})),
      joinedContestsData(Row(Navigator::JoinedContests, "Contests/MY_CONTESTS", {})),
      contestsHeatIndexData(Row(Navigator::ContestsHeatIndex, "Contests/HEAT_INDEX",
                                FeatureStateSettings::FEATURE_KEY_HEATINDEX)),
      contestDetailsData(Row(Navigator::ContestDetails, "Contests/CONTEST_DETAILS", {})),
      contestLineupData(Row(Navigator::ContestLineup, "Contests/LINEUP", {})),
      contestScoringData(Row(Navigator::ContestScoring, "Contests/CONTEST_SCORING", {})),
      contestStandingsData(Row(Navigator::ContestStandings, "Contests/CONTEST_STANDINGS", {})),
      contestLineupEditorData(Row(Navigator::ContestLineupEditor, "Contests/LINEUP_EDITOR", {})),
      contestEligibleCardsData(Row(Navigator::ContestEligibleCards, "Contests/ELIGIBLE_CARDS", {})),
      contestPrizesData(Row(Navigator::ContestPrizes, "Contests/PRIZES", {})),
      contestScheduleData(Row(Navigator::ContestSchedule, "Contests/SCHEDULE", {})),
      contestEventsScoringData(Row(Navigator::ContestEventsScoring, "Contests/CONTEST_SCORING", {})),
      threadsInboxData(Row(Navigator::ThreadsInbox, "Feed/THREADS", {})),
      threadsData(Row(Navigator::Threads, "Feed/THREADS", {})),
      campaignHubData(Row(Navigator::CampaignHub, "Home/ACTIVITY_EVENT_TITLE",
                          FeatureStateSettings::FEATURE_KEY_CAMPAIGNS)),
      campaignJoinData(Row(Navigator::CampaignJoin, "Campaigns/JOIN_CAMPAIGN",
                           FeatureStateSettings::FEATURE_KEY_CAMPAIGNS)),
      campaignJourneyData(
          Row(Navigator::CampaignJourney, "NavMenu/EVENTS", FeatureStateSettings::FEATURE_KEY_CAMPAIGNS)),
      campaignFeedData(Row(Navigator::CampaignFeed, "NavMenu/FEED", FeatureStateSettings::FEATURE_KEY_FEED)),
      bundleLauncherData(Row(Navigator::BundleLauncher, "NavMenu/LAUNCHER", {})),
      collectiblesSelectionData(Row(Navigator::CollectiblesSelection, {}, {})),
      // The sets screen asks the flag before it adds its curated tab; the tabs themselves read as on.
      curatedCollectionsData(Row(Navigator::CuratedCollections, "CuratedCollections/CURATED", {})),
      curatedCollectionData(Row(Navigator::CuratedCollection, "CuratedCollections/COLLECTIBLES", {})),
      progressionData(Row(Navigator::ProgressionMain, "NavMenu/SEASON", {})),
      progressionLevelDetailData(Row(Navigator::ProgressionLevelDetails, "NavMenu/SEASON_DETAILS", {})),
      fusionHubData(Row(Navigator::FusionHub, "Crafting/FUSION", FeatureStateSettings::FEATURE_KEY_FUSION)),
      fusionDetailData(Row(Navigator::FusionDetail, "Crafting/FUSION", {})) {}

// The table is built on the first call, not at program start, because its rows call
// Navigator::Url(). C++ runs this initialisation once even if threads race for it. The reference
// is not const, so writing through it would change the row for each later screen; change a copy
// instead, as GetCollectiblesSelectionScreen does.
LayoutDefinitions::Table& LayoutDefinitions::Rows() {
    static Table table;
    return table;
}

// Works on its own copy, since data is taken by value, so the table's row keeps its title, data
// and tab number whatever a screen asks for.
InitializationData LayoutDefinitions::GetDefinition(InitializationData data, const Value& initializationData,
                                                    const ScreenCallback& callback, int tabIndex,
                                                    const std::optional<QString>& titleKey,
                                                    std::optional<ActivityType> activityType) {
    // A target of its own: the target keeps the data it was last opened with, so one shared with the
    // table's row would hand a screen opened without data what another screen of that row was given.
    if (data.url) {
        data.url = Navigator::Url()->SetUrl(data.url->OriginalUrl());
    }
    data.initializationData = initializationData;
    data.callback = callback;
    data.tabIndex = tabIndex;
    data.activityType = activityType;
    // There are three cases. An empty key leaves the row's title alone, a key such as
    // "Common/Back" replaces it, and no value at all sets an empty title key. Add passes an empty
    // key by default, so a plain Add keeps the title.
    if (!titleKey || !titleKey->isEmpty()) {
        data.SetTitleKey(titleKey.value_or(QString()));
    }
    return data;
}

// Sets nothing despite its name: it counts the rows by the state of their features and returns the
// header that fits. Build calls it with the finished tab list when the getter named no header.
HeaderMode LayoutDefinitions::SetHeaderTypeForFeatures(const QList<TabList>& initializationDataLists) {
    int on = 0;
    int temporarilyOff = 0;
    for (const TabList& list : initializationDataLists) {
        for (const InitializationData& entry : list) {
            // On is passed as the fallback, so a row whose feature has no state of its own counts
            // as on.
            switch (FeatureStateSettings::GetFeatureState(entry.featureKey, FeatureState::On)) {
            case FeatureState::On:
                ++on;
                break;
            case FeatureState::TempOff:
                ++temporarilyOff;
                break;
            case FeatureState::Off:
                break;
            }
        }
    }
    // Tabs need one open feature and a second that is at least temporarily closed. On with TempOff
    // gives 1 and 2, so Tabs; two TempOff give 0 and 2, so Default; On with Off gives 1 and 1, so
    // Default.
    return on >= 1 && on + temporarilyOff >= 2 ? HeaderMode::Tabs : HeaderMode::Default;
}

LayoutTemplateDataPtr LayoutDefinitions::GetDynamicStoreScreen(const Value& initializationData) {
    return SingleTab(Rows().dynamicStoreData, initializationData);
}

LayoutTemplateDataPtr LayoutDefinitions::GetStoreScreen() {
    return SingleTab(Rows().storeCanvasData, Value());
}

LayoutTemplateDataPtr LayoutDefinitions::GetProductDetailScreen(const Value& initializationData) {
    return SingleTab(Rows().productDetailData, initializationData);
}

LayoutTemplateDataPtr
LayoutDefinitions::GetUserCollectibleDetailScreen(const Value& initializationData,
                                                  const ProfileViewModelPtr& profileViewModel) {
    // No header is named, and one tab cannot satisfy the rule for tabs, so this comes out as
    // Default.
    return Screen{.profile = profileViewModel}.Add(Rows().collectibleDetailData, initializationData).Build();
}

LayoutTemplateDataPtr
LayoutDefinitions::GetLocalUserCollectibleDetailScreen(const Value& initializationData) {
    return GetUserCollectibleDetailScreen(initializationData, {});
}

LayoutTemplateDataPtr LayoutDefinitions::GetLocalUserCollectionScreen(const Value& initializationData) {
    return Screen{.header = HeaderMode::Default}.Add(Rows().userCollectionData, initializationData).Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetHomeScreen() {
    const bool updatedBar = GameConfig::HasUpdatedProfileBarFor(GameConfig::Bundle());
    // The top section is full unless the bundle has the updated profile bar, in which case the
    // small one is used.
    Screen screen{.top = updatedBar ? DisplayMode::Small : DisplayMode::Full};
    // Changes just the fields listed; the rest of the header stays as Build made it.
    return screen.Add(Rows().homeData).Build([](LayoutContainerData& header) {
        header.showFrame = false;
        header.showBackButton = false;
        header.showSettingsButton = true;
        header.showTooltip = false;
        header.analyticsEventTracker = "homescreen_settings";
    });
}

LayoutTemplateDataPtr LayoutDefinitions::GetBundleLauncherScreen() {
    // The one screen here that switches the bottom section off. The top section, the frame and the
    // back button go as well, which leaves the launcher's own tab to fill the layout.
    Screen screen{.top = DisplayMode::Hidden, .bottomVisible = false};
    return screen.Add(Rows().bundleLauncherData).Build([](LayoutContainerData& header) {
        header.showFrame = false;
        header.showBackButton = false;
    });
}

LayoutTemplateDataPtr LayoutDefinitions::GetArcadeScreen() {
    return SingleTab(Rows().prizeWheelData, {}, HeaderMode::Default);
}

LayoutTemplateDataPtr LayoutDefinitions::GetSettingsScreen() {
    // The same row also serves GetSettingsStandalone. What differs is the header: Title here,
    // Standalone there.
    return SingleTab(Rows().settingsData, {}, HeaderMode::Title, DisplayMode::Hidden);
}

LayoutTemplateDataPtr LayoutDefinitions::GetSetDetailScreen(const Value& setInitializationData) {
    return SingleTab(Rows().setDetailData, setInitializationData, HeaderMode::Default);
}

namespace {

// The bundle must support curated collections and the flag must not be Off. A flag that is TempOff
// still counts as available, so the tab stays in place.
bool CuratedCollectionsAvailable() {
    return GameConfig::HasCuratedCollectionsFor(GameConfig::Bundle()) &&
           FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_CURATED_COLLECTIONS,
                                                 FeatureState::On) != FeatureState::Off;
}

} // namespace

LayoutTemplateDataPtr LayoutDefinitions::GetSetsScreen(SetsScreenType tab) {
    // Where curated collections are available, their tab takes the place of the trophies tab in
    // the tabbed screen, so trophies open as a screen of their own. The last test guards against
    // calling an empty hook; without the hook the request falls through to the tabbed screen.
    if (tab == SetsScreenType::TROPHIES && CuratedCollectionsAvailable() && FeatureScreens::Trophies) {
        return FeatureScreens::Trophies();
    }
    return GetSetsScreen(tab, CuratedCollectionsType::PERSONAL);
}

LayoutTemplateDataPtr LayoutDefinitions::GetSetsScreen(SetsScreenType tab,
                                                       CuratedCollectionsType curatedCollectionsType) {
    Screen screen{.header = HeaderMode::Tabs};
    // Awards are tab 0 and sets are tab 1 in each case, which the choice of start below relies on.
    // The third place goes to curated collections or to trophies, not to both.
    screen.Add(Rows().setAwardProgressData).Add(Rows().setCollectionData);
    if (CuratedCollectionsAvailable()) {
        // The tab's data comes from a hook. While the hook is empty the tab is left out, and
        // trophies do not step in for it.
        if (CuratedCollectionsTabData) {
            screen.Add(Rows().curatedCollectionsData, CuratedCollectionsTabData(curatedCollectionsType));
        }
    } else if (TrophiesTabData) {
        screen.Add(Rows().trophiesData, TrophiesTabData(), QString("NavMenu/TROPHIES"));
    }
    const int last = static_cast<int>(screen.tabs.size()) - 1;
    // Without a third tab, last is 1, so a request for tab 2 opens the sets at 1. Left at 2 it
    // would be out of range, and Build would open the awards at 0.
    screen.start = std::min(tab == SetsScreenType::AWARDS ? 0 : tab == SetsScreenType::SETS ? 1 : 2, last);
    return screen.Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetTrophyDetailScreen(const Value& trophyInitializationData) {
    return SingleTab(Rows().trophyDetailData, trophyInitializationData, HeaderMode::Default);
}

LayoutTemplateDataPtr LayoutDefinitions::GetArticlesScreen(const Value& initializationData) {
    return SingleTab(Rows().articleData, initializationData);
}

LayoutTemplateDataPtr LayoutDefinitions::GetArticleDetailScreen(const Value& initializationData) {
    return SingleTab(Rows().articleDetailData, initializationData);
}

LayoutTemplateDataPtr LayoutDefinitions::GetMissionsScreen() {
    return SingleTab(Rows().missionsData, {}, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetAchievementDetailScreen(const Value& initializationData) {
    return SingleTab(Rows().achievementDetailData, initializationData);
}

LayoutTemplateDataPtr LayoutDefinitions::GetThreadsScreen(const Value& initializationData) {
    return SingleTab(Rows().threadsData, initializationData, HeaderMode::Default);
}

LayoutTemplateDataPtr LayoutDefinitions::GetTradeLayoutData(int startingTab, const Value& ownListData) {
    // No header is named, so the rule decides from the tabs that are left. Feed on and trade
    // temporarily off gives Tabs; a single remaining tab gives Default.
    Screen screen;
    // Tests for anything but Off, so a temporarily closed feature keeps its tab. The two tests
    // below follow the same rule.
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_FEED) != FeatureState::Off) {
        screen.Add(Rows().feedData);
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_TRADE) != FeatureState::Off) {
        screen.Add(Rows().tradeData);
    }
    if (FeatureStateSettings::GetFeatureState(FeatureStateSettings::FEATURE_KEY_TRADELIST) !=
        FeatureState::Off) {
        screen.Add(Rows().tradeWishlistData, ownListData);
    }
    // Counts the tabs that were built. With all three, 1 is trades; with the feed off, trades are
    // 0 and the wishlist is 1.
    screen.start = startingTab;
    return screen.Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetTradeScreen(const Value& initializationData,
                                                        DisplayMode displayMode, const QString& titleKey,
                                                        bool showBackButton) {
    Screen screen{.header = HeaderMode::Default, .top = displayMode};
    // An empty titleKey keeps the row's own title, as Add treats an empty key as no change.
    return screen.Add(Rows().blindTradeData, initializationData, titleKey)
        .Build([showBackButton](LayoutContainerData& header) { header.showBackButton = showBackButton; });
}

LayoutTemplateDataPtr LayoutDefinitions::GetOtherUserCardListScreen(
    const Value& listData, const ProfileViewModelPtr& profileViewModel, DisplayMode displayMode) {
    // Uses the same row as the wishlist tab in GetTradeLayoutData. The two can be open with
    // different lists because GetDefinition gives each a navigation target of its own.
    return Screen{.header = HeaderMode::Default, .top = displayMode, .profile = profileViewModel}
        .Add(Rows().tradeWishlistData, listData)
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetTradesMenuScreen(const Value& initializationData) {
    // The row has no title key, so the key passed to Add is what gives this header its text. The
    // mode of the top section is asked for on each call and not stored.
    return Screen{.header = HeaderMode::Default,
                  .top = LayoutTemplate::NewNavigationTopSectionHiddenOverride()}
        .Add(Rows().tradesMenuData, initializationData, "Common/Back")
        .Build();
}

LayoutTemplateDataPtr
LayoutDefinitions::GetUserTradeDetailScreen(const Value& initializationData,
                                            const ProfileViewModelPtr& profileViewModel) {
    return Screen{.header = HeaderMode::Default,
                  .top = LayoutTemplate::NewNavigationTopSectionHiddenOverride(),
                  .profile = profileViewModel}
        .Add(Rows().tradeDetailData, initializationData)
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetLocalUserTradeDetailScreen(const Value& initializationData) {
    return GetUserTradeDetailScreen(initializationData, {});
}

LayoutTemplateDataPtr LayoutDefinitions::GetCollectorTimelinePostsScreen(const QString& profileId,
                                                                         const QString& postId) {
    Screen screen{.header = HeaderMode::Title};
    // The profile id comes first and the post id second. Both are QStrings, so swapping them would
    // compile. The header keeps its Title mode and just has the text switched off.
    return screen.Add(Rows().collectorTimelinePostsData, Value::Box(std::tuple(profileId, postId)))
        .Build([](LayoutContainerData& header) { header.showTitle = false; });
}

LayoutTemplateDataPtr LayoutDefinitions::GetCollectorTimelinePostsMenuScreen(const Value& data) {
    return Screen{.header = HeaderMode::Default,
                  .top = LayoutTemplate::NewNavigationTopSectionHiddenOverride()}
        .Add(Rows().collectorTimelinePostsMenuData, data, "Common/Back")
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestDetailsScreen(const Value& initializationData) {
    // Depends on the app, whereas the home, sets and crafting screens ask about the bundle.
    const bool zezezuve = GameConfig::App() == GameConfig::AppName::Zezezuve;
    return SingleTab(Rows().contestDetailsData, initializationData,
                     zezezuve ? HeaderMode::Default : HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestDetailsScreen(const QString& contestId,
                                                                 ContestDetailsScreenType screenType) {
    // Packs both arguments into one value and hands over to the overload above, so the row and
    // header are chosen in one place. The overloads for eligible cards, prizes and schedule work
    // the same way. The order and types of the tuple are part of the contract with whatever
    // unpacks it.
    return GetContestDetailsScreen(Value::Box(std::tuple(contestId, screenType)));
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestLineupEditorScreen(const QString& contestId,
                                                                      std::optional<int> slotIndex,
                                                                      bool navigateToLineupOnConfirm) {
    // slotIndex is boxed as an optional, so a request without a slot stays distinct from one for
    // slot 0.
    const Value data = Value::Box(std::tuple(contestId, slotIndex, navigateToLineupOnConfirm));
    return SingleTab(Rows().contestLineupEditorData, data, HeaderMode::Default);
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestEligibleCardsScreen(const Value& initializationData) {
    return SingleTab(Rows().contestEligibleCardsData, initializationData, HeaderMode::Title);
}

LayoutTemplateDataPtr
LayoutDefinitions::GetContestEligibleCardsScreen(const QString& contestId,
                                                 ContestEligibleCardsScreenType screenType) {
    return GetContestEligibleCardsScreen(Value::Box(std::tuple(contestId, screenType)));
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestPrizesScreen(const Value& initializationData) {
    return SingleTab(Rows().contestPrizesData, initializationData, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestPrizesScreen(const QString& contestId,
                                                                ContestContestPrizesScreenType screenType) {
    return GetContestPrizesScreen(Value::Box(std::tuple(contestId, screenType)));
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestScheduleScreen(const Value& initializationData) {
    return SingleTab(Rows().contestScheduleData, initializationData, HeaderMode::Title);
}

LayoutTemplateDataPtr
LayoutDefinitions::GetContestScheduleScreen(const QString& contestId,
                                            ContestContestScheduleScreenType screenType) {
    return GetContestScheduleScreen(Value::Box(std::tuple(contestId, screenType)));
}

LayoutTemplateDataPtr
LayoutDefinitions::GetContestEventsScoringScreen(const QString& contestEventsScoringId) {
    // A lone id is passed as it is, without a tuple around it, as in GetCampaignJoinScreen.
    return SingleTab(Rows().contestEventsScoringData, contestEventsScoringId, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetCampaignHubScreen() {
    return SingleTab(Rows().campaignHubData, {}, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetCampaignJoinScreen(const QString& campaignId) {
    return SingleTab(Rows().campaignJoinData, campaignId, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetCollectiblesSelectionScreen(const QString& titleKey,
                                                                        const Value& data) {
    // A copy, because the title is changed below. Taking a reference would leave this caller's
    // title in the table for the next one.
    InitializationData row = Rows().collectiblesSelectionData;
    if (titleKey.isEmpty()) {
        row.SetTitle({});
    } else {
        row.SetTitleKey(titleKey);
    }
    // An empty key means the screen has no title, so the Title header is used only when there is
    // one to show. Add is then called without a key, which keeps the title set on the copy.
    Screen screen{.header = titleKey.isEmpty() ? HeaderMode::Default : HeaderMode::Title};
    return screen.Add(row, data).Build([](LayoutContainerData& header) { header.showBackButton = false; });
}

LayoutTemplateDataPtr LayoutDefinitions::GetJoinedContestScreen(JoinedContestScreenTab tab,
                                                                const QString& contestId,
                                                                const QString& seasonType, int season) {
    // The number behind tab is used as the index, so the enumeration must count in the order of
    // the calls below: lineup 0, scoring 1, standings 2. Reordering either one alone opens the
    // wrong tab.
    return Screen{.header = HeaderMode::Tabs, .start = static_cast<int>(tab)}
        .Add(Rows().contestLineupData, contestId)
        .Add(Rows().contestScoringData, contestId)
        .Add(Rows().contestStandingsData, Value::Box(std::tuple(contestId, seasonType, season)))
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetCampaignJourneyScreen(const QString& journeyId, bool hasFeed) {
    // Chosen by hasFeed and not by the header rule, so the feed's flag plays no part here. The
    // caller decides whether the journey has a feed.
    Screen screen{.header = hasFeed ? HeaderMode::Tabs : HeaderMode::Title};
    screen.Add(Rows().campaignJourneyData, journeyId);
    if (hasFeed) {
        screen.Add(Rows().campaignFeedData, journeyId);
    }
    return screen.Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetQuestsScreen(QuestsScreenType tab) {
    const QString campaigns = FeatureStateSettings::FEATURE_KEY_CAMPAIGNS;
    const QString missions = FeatureStateSettings::FEATURE_KEY_MISSIONS;
    Screen screen{.top = LayoutTemplate::NewNavigationTopSectionHiddenOverride()};
    // One feature being Off leaves a single tab. With missions off and campaigns on that is the
    // campaign hub; with campaigns off it is the missions.
    if (IsOff(campaigns) || IsOff(missions)) {
        // Set by hand, since the rule would give a lone tab the Default header.
        screen.header = HeaderMode::Tabs;
        screen.Add(IsOn(campaigns) ? Rows().campaignHubData : Rows().missionsData);
        return screen.Build();
    }
    // Neither feature is Off at this point, so both tabs are built. While campaigns are
    // temporarily off, the screen opens on missions at 1 whatever tab was asked for; otherwise tab
    // must count campaigns as 0 and missions as 1.
    screen.start = IsOn(campaigns) ? static_cast<int>(tab) : 1;
    return screen.Add(Rows().campaignHubData, {}, QString(), ActivityType::Campaigns)
        .Add(Rows().missionsData, {}, QString(), ActivityType::Missions)
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetCraftingScreen(CraftingScreenTab tab,
                                                           const Value& upgradesInitializationData,
                                                           const Value& fusionInitializationData) {
    // Without the fusion improvements the older hub opens instead, and both tab and
    // upgradesInitializationData go unused.
    if (!GameConfig::HasFusionImprovementsFor(GameConfig::Bundle())) {
        return GetCraftingHubScreen(fusionInitializationData);
    }
    const QString upgrades = FeatureStateSettings::FEATURE_KEY_UPGRADES;
    const QString fusion = FeatureStateSettings::FEATURE_KEY_FUSION;
    Screen screen{.top = LayoutTemplate::NewNavigationTopSectionHiddenOverride()};
    // Follows the pattern of GetQuestsScreen: one feature Off means one tab under a Tabs header
    // set by hand. That tab gets no activity type, so it carries no badge.
    if (IsOff(upgrades) || IsOff(fusion)) {
        screen.header = HeaderMode::Tabs;
        if (IsOn(upgrades)) {
            screen.Add(Rows().upgradeablesCollectionData, upgradesInitializationData);
        } else {
            screen.Add(Rows().fusionHubData, fusionInitializationData);
        }
        return screen.Build();
    }
    // Upgrades are tab 0 and fusion is tab 1. When upgrades are temporarily off their tab is still
    // built, but fusion opens first.
    screen.start = IsOn(upgrades) ? static_cast<int>(tab) : 1;
    return screen.Add(Rows().upgradeablesCollectionData, upgradesInitializationData)
        .Add(Rows().fusionHubData, fusionInitializationData, QString(), ActivityType::Fusion)
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetCraftingHubScreen(const Value& craftingInitializationData) {
    return SingleTab(Rows().craftingData, craftingInitializationData, HeaderMode::Title);
}

LayoutTemplateDataPtr LayoutDefinitions::GetContestsScreen(ContestsScreenTab tab,
                                                           const QString& navigateToContestId) {
    // Counts as if the heat index were present: heat index 0, upcoming 1, joined 2. Without it the
    // start moves down by one, so joined becomes 1, and a request for the heat index becomes -1,
    // which Build turns into 0.
    Screen screen{.start = static_cast<int>(tab)};
    if (!IsOff(FeatureStateSettings::FEATURE_KEY_HEATINDEX)) {
        screen.Add(Rows().contestsHeatIndexData, navigateToContestId);
    } else {
        // The heat index opens the first tab when it is left out.
        --screen.start;
    }
    return screen.Add(Rows().upcomingContestsData, navigateToContestId)
        .Add(Rows().joinedContestsData, navigateToContestId, QString(), ActivityType::Contests)
        .Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetMailScreen(int startingTab, const QList<MailTabs>& tabs) {
    // Stays at -1 when startingTab matches no position in tabs, and Build then opens the first
    // tab.
    Screen screen{.header = HeaderMode::Tabs, .start = -1};
    for (qsizetype position = 0; position < tabs.size(); ++position) {
        if (position == startingTab) {
            // Turns a position in the request into the number of a built tab, and so has to run
            // before the tab is added. For Default, Threads, Inbox with startingTab 2, one tab
            // exists when Inbox is reached, so the start is 1.
            screen.start = static_cast<int>(screen.tabs.size());
        }
        switch (tabs[position]) {
        case MailTabs::Threads:
            screen.Add(Rows().threadsInboxData, {}, QString(), ActivityType::Threads);
            break;
        case MailTabs::Inbox:
            screen.Add(Rows().notificationsData, {}, QString(), ActivityType::Mail);
            break;
        case MailTabs::Articles:
            screen.Add(Rows().articleData, {}, QString(), ActivityType::Articles);
            break;
        case MailTabs::Default:
            // Adds no tab and takes no number, so the tabs stay numbered without gaps; asked to open it, the
            // screen opens its first tab.
            if (position == startingTab) {
                screen.start = -1;
            }
            break;
        }
    }
    return screen.Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetCurrencyStoreScreen(const QStringList& tabTitles,
                                                                const ValueList& initializationData,
                                                                int startingTab,
                                                                const QString& titleKeyOverride) {
    Screen screen{.start = startingTab};
    for (qsizetype i = 0; i < tabTitles.size(); ++i) {
        // The rows are made here and not taken from the table, because their number and titles
        // come from the caller. They have no feature key.
        const InitializationData entry(Navigator::Url()->SetUrl(Navigator::CurrencyStoreMain), tabTitles[i],
                                       {}, {}, std::nullopt);
        // A titleKeyOverride that is not empty replaces the title of each tab; an empty one leaves
        // each with its own.
        screen.Add(entry, initializationData.value(i), titleKeyOverride);
    }
    const bool titled =
        tabTitles.size() > 1 || (tabTitles.size() == 1 && !I2Loc::Get(tabTitles[0]).isEmpty());
    // Two or more tabs show the tab header whatever their titles are. A single tab shows it only
    // if its title has a text, so one whose key resolves to nothing gets Default, as does an empty
    // list.
    screen.header = titled ? HeaderMode::Tabs : HeaderMode::Default;
    return screen.Build();
}

LayoutTemplateDataPtr LayoutDefinitions::GetStandaloneScreen(const InitializationData& data,
                                                             const Value& initializationData,
                                                             bool showTitle) {
    Screen screen{.header = HeaderMode::Standalone, .top = DisplayMode::Hidden};
    // Capturing data by reference works because Build calls the function before it returns. The
    // function must not be stored for later, when the caller's row may be gone.
    return screen.Add(data, initializationData).Build([&data, showTitle](LayoutContainerData& header) {
        header.showTitle = showTitle;
        // The action and its callback belong to the row and not to the screen, so a caller that
        // wants an action in the header sets both on the data it passes in.
        header.actionType = data.layoutActionType;
        header.ActionCallback = data.layoutActionCallback;
    });
}

LayoutTemplateDataPtr LayoutDefinitions::GetSettingsStandalone() {
    return GetStandaloneScreen(Rows().settingsData, {}, true);
}

LayoutTemplateDataPtr LayoutDefinitions::GetInboxStandalone() {
    return GetStandaloneScreen(Rows().notificationsData, {}, true);
}

LayoutTemplateDataPtr LayoutDefinitions::GetThreadsStandalone() {
    // Opens the row that GetMailScreen uses for its Threads tab, here without a badge.
    // GetThreadsScreen uses a different row, threadsData, although both carry the same title key.
    return GetStandaloneScreen(Rows().threadsInboxData, {}, true);
}

} // namespace Vexlin
