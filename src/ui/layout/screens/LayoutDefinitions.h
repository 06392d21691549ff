#pragma once

#include "ui/layout/data/LayoutTemplateData.h"

namespace Vexlin {

/// The screens of the middle layout container: a table of every feature scene it can show, and the factories
/// that turn rows of it into screens. Features describe a screen only through these factories.
class LayoutDefinitions {
public:
    using InitializationData = LayoutTemplateMiddleSection::InitializationData;
    using TabList = LayoutTemplateMiddleSection::TabList;

    enum class QuestsScreenType { CAMPAIGN, MISSIONS };
    enum class SetsScreenType { AWARDS, SETS, CURATED_COLLECTIONS, TROPHIES };
    enum class CuratedCollectionsType { PERSONAL, PUBLIC };
    enum class CuratedCollectionScreenInitMode { VIEW, EDIT_CURATED_COLLECTIBLE };
    enum class MailTabs { Default = -1, Threads, Inbox, Articles };
    enum class ContestsScreenTab { HEAT_INDEX, UPCOMING_CONTESTS, JOINED_CONTESTS };
    enum class CraftingScreenTab { UPGREADEABLES, FUSION };
    enum class JoinedContestScreenTab { LINEUP, SCORING, STANDINGS };
    enum class ContestDetailsScreenType { UPCOMING_CONTEST, JOINED_CONTEST };
    enum class ContestEligibleCardsScreenType { UPCOMING_CONTEST, JOINED_CONTEST };
    enum class ContestContestPrizesScreenType { UPCOMING_CONTEST, JOINED_CONTEST };
    enum class ContestContestScheduleScreenType { UPCOMING_CONTEST, JOINED_CONTEST };

    /// One row per feature scene. Rows are read by copying them.
    struct Table {
        Table();

        InitializationData craftingData;
        InitializationData storeCanvasData;
        InitializationData dynamicStoreData;
        InitializationData productDetailData;
        InitializationData collectibleDetailData;
        InitializationData homeData;
        InitializationData settingsData;
        InitializationData userCollectionData;
        InitializationData upgradeablesCollectionData;
        InitializationData setCollectionData;
        InitializationData setAwardProgressData;
        InitializationData setDetailData;
        InitializationData prizeWheelData;
        InitializationData feedData;
        InitializationData tradeData;
        InitializationData tradesMenuData;
        InitializationData tradeWishlistData;
        InitializationData tradeDetailData;
        InitializationData blindTradeData;
        InitializationData articleData;
        InitializationData articleDetailData;
        InitializationData trophiesData;
        InitializationData trophyDetailData;
        InitializationData notificationsData;
        InitializationData missionsData;
        InitializationData achievementsData;
        InitializationData achievementDetailData;
        InitializationData userProfileData;
        InitializationData userFollowData;
        InitializationData profileCustomizationData;
        InitializationData collectorTimelinePostsData;
        InitializationData collectorTimelinePostsMenuData;
        InitializationData collectorTimelinePostCreationData;
        InitializationData upcomingContestsData;
        InitializationData joinedContestsData;
        InitializationData contestsHeatIndexData;
        InitializationData contestDetailsData;
        InitializationData contestLineupData;
        InitializationData contestScoringData;
        InitializationData contestStandingsData;
        InitializationData contestLineupEditorData;
        InitializationData contestEligibleCardsData;
        InitializationData contestPrizesData;
        InitializationData contestScheduleData;
        InitializationData contestEventsScoringData;
        InitializationData threadsInboxData;
        InitializationData threadsData;
        InitializationData campaignHubData;
        InitializationData campaignJoinData;
        InitializationData campaignJourneyData;
        InitializationData campaignFeedData;
        InitializationData bundleLauncherData;
        InitializationData collectiblesSelectionData;
        InitializationData curatedCollectionsData;
        InitializationData curatedCollectionData;
        InitializationData progressionData;
        InitializationData progressionLevelDetailData;
        InitializationData fusionHubData;
        InitializationData fusionDetailData;
    };

    /// Built on first use. Only factories that write their own title into a row first may change it.
    static Table& Rows();

    /// A tab made from a copy of a row. An empty title key keeps the row's title; any other, or none,
    /// replaces both its title and its title key.
    static InitializationData GetDefinition(InitializationData data, const Value& initializationData,
                                            const ScreenCallback& callback, int tabIndex,
                                            const std::optional<QString>& titleKey,
                                            std::optional<ActivityType> activityType);

    /// The header rule: a tab bar when at least one tab is On and at least two are not Off.
    static HeaderMode SetHeaderTypeForFeatures(const QList<TabList>& initializationDataLists);

    // Single-tab screens.
    /// The store front, on its category list.
    static LayoutTemplateDataPtr GetStoreScreen();
    static LayoutTemplateDataPtr GetDynamicStoreScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetProductDetailScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetUserCollectibleDetailScreen(const Value& initializationData,
                                                                const ProfileViewModelPtr& profileViewModel);
    static LayoutTemplateDataPtr GetLocalUserCollectibleDetailScreen(const Value& initializationData);
    /// The user's own collection. Another collector's is the profile feature's (`ProfileScreens`), which
    /// knows their name.
    static LayoutTemplateDataPtr GetLocalUserCollectionScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetHomeScreen();
    static LayoutTemplateDataPtr GetBundleLauncherScreen();
    static LayoutTemplateDataPtr GetArcadeScreen();
    static LayoutTemplateDataPtr GetSettingsScreen();
    static LayoutTemplateDataPtr GetSetDetailScreen(const Value& setInitializationData);
    /// The award progress, the set collection and a third tab: the curated collections where the edition
    /// has them, else the trophy case. Asked for the trophies where there are curated collections, the trophy
    /// case opens alone.
    static LayoutTemplateDataPtr GetSetsScreen(SetsScreenType tab);
    static LayoutTemplateDataPtr GetSetsScreen(SetsScreenType tab,
                                               CuratedCollectionsType curatedCollectionsType);
    /// The third tab's data, given by the features that own those screens; while a port is empty its tab is
    /// left out.
    static inline std::function<Value(CuratedCollectionsType)> CuratedCollectionsTabData;
    static inline std::function<Value()> TrophiesTabData;
    static LayoutTemplateDataPtr GetTrophyDetailScreen(const Value& trophyInitializationData);
    static LayoutTemplateDataPtr GetArticlesScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetArticleDetailScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetMissionsScreen();
    static LayoutTemplateDataPtr GetAchievementDetailScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetThreadsScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetTradesMenuScreen(const Value& initializationData);
    /// The trade feed, the trades list and the user's own card lists, each while its flag is not Off.
    /// `ownListData` opens the lists tab.
    static LayoutTemplateDataPtr GetTradeLayoutData(int startingTab, const Value& ownListData);
    /// The screen that starts a trade, titled by `titleKey`; an empty key keeps the row's title.
    static LayoutTemplateDataPtr GetTradeScreen(const Value& initializationData, DisplayMode displayMode,
                                                const QString& titleKey, bool showBackButton);
    /// Another collector's card lists, under their profile.
    static LayoutTemplateDataPtr GetOtherUserCardListScreen(const Value& listData,
                                                            const ProfileViewModelPtr& profileViewModel,
                                                            DisplayMode displayMode);
    static LayoutTemplateDataPtr GetUserTradeDetailScreen(const Value& initializationData,
                                                          const ProfileViewModelPtr& profileViewModel);
    static LayoutTemplateDataPtr GetLocalUserTradeDetailScreen(const Value& initializationData);
    /// Opens the public timeline when the profile id is empty, scrolled to the post when one is given.
    static LayoutTemplateDataPtr GetCollectorTimelinePostsScreen(const QString& profileId,
                                                                 const QString& postId);
    static LayoutTemplateDataPtr GetCollectorTimelinePostsMenuScreen(const Value& data);
    static LayoutTemplateDataPtr GetContestDetailsScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetContestDetailsScreen(const QString& contestId,
                                                         ContestDetailsScreenType screenType);
    static LayoutTemplateDataPtr GetContestLineupEditorScreen(const QString& contestId,
                                                              std::optional<int> slotIndex,
                                                              bool navigateToLineupOnConfirm);
    static LayoutTemplateDataPtr GetContestEligibleCardsScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetContestEligibleCardsScreen(const QString& contestId,
                                                               ContestEligibleCardsScreenType screenType);
    static LayoutTemplateDataPtr GetContestPrizesScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetContestPrizesScreen(const QString& contestId,
                                                        ContestContestPrizesScreenType screenType);
    static LayoutTemplateDataPtr GetContestScheduleScreen(const Value& initializationData);
    static LayoutTemplateDataPtr GetContestScheduleScreen(const QString& contestId,
                                                          ContestContestScheduleScreenType screenType);
    static LayoutTemplateDataPtr GetContestEventsScoringScreen(const QString& contestEventsScoringId);
    static LayoutTemplateDataPtr GetCampaignHubScreen();
    static LayoutTemplateDataPtr GetCampaignJoinScreen(const QString& campaignId);
    /// An empty title key gives a screen without a title line.
    static LayoutTemplateDataPtr GetCollectiblesSelectionScreen(const QString& titleKey, const Value& data);

    // Screens of several tabs.
    static LayoutTemplateDataPtr GetJoinedContestScreen(JoinedContestScreenTab tab, const QString& contestId,
                                                        const QString& seasonType, int season);
    static LayoutTemplateDataPtr GetCampaignJourneyScreen(const QString& journeyId, bool hasFeed);
    static LayoutTemplateDataPtr GetQuestsScreen(QuestsScreenType tab);
    /// The upgrades and fusion tabs; in an edition without the fusion hub, the crafting screen opened with
    /// `fusionInitializationData`.
    static LayoutTemplateDataPtr GetCraftingScreen(CraftingScreenTab tab,
                                                   const Value& upgradesInitializationData,
                                                   const Value& fusionInitializationData);
    /// The crafting screen alone, with its title, opened with `craftingInitializationData`.
    static LayoutTemplateDataPtr GetCraftingHubScreen(const Value& craftingInitializationData);
    static LayoutTemplateDataPtr GetContestsScreen(ContestsScreenTab tab, const QString& navigateToContestId);
    static LayoutTemplateDataPtr GetMailScreen(int startingTab, const QList<MailTabs>& tabs);
    /// One tab of the currency store per title, each opened with the data at the same position.
    static LayoutTemplateDataPtr GetCurrencyStoreScreen(const QStringList& tabTitles,
                                                        const ValueList& initializationData, int startingTab,
                                                        const QString& titleKeyOverride = {});

    // Screens that the new navigation shows on their own, under a bar with a back button.
    static LayoutTemplateDataPtr GetStandaloneScreen(const InitializationData& data,
                                                     const Value& initializationData, bool showTitle);
    static LayoutTemplateDataPtr GetSettingsStandalone();
    static LayoutTemplateDataPtr GetInboxStandalone();
    static LayoutTemplateDataPtr GetThreadsStandalone();
};

} // namespace Vexlin
