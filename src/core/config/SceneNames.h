/*
 * Pairs the base name of a scene, held as a constant, with a function that returns the name to
 * load it by. The first group of functions returns the base name unchanged; the others pass it to
 * GetAppSceneName, which puts the edition and a dash in front. Nothing is stored, so each call
 * works the name out anew, and a name taken before the edition is known stays wrong in the
 * caller's hands. A new scene needs its constant and function here and, to be listed for the
 * build, an entry in GetAllSceneNames.
 */
#pragma once

#include "engine/records/OrderedMap.h"

#include <QString>
#include <QStringList>

namespace Vexlin {

/// The names by which scenes are loaded. Most carry the edition as a prefix ("Zarora-Home").
class SceneNames {
public:
    // Joins the edition and the base name: "Zarora", "-" and "Home" give "Zarora-Home". Changing
    // it renames every prefixed scene at once, so the scenes themselves would have to follow.
    static constexpr auto SceneNamesAffix = "-";

    /// The running edition's form of a base name.
    static QString GetAppSceneName(const QString& sceneName);

    /// The scenes that the running edition is built with, given its build options.
    static QStringList GetAllSceneNames(const StringMap<bool>& defineDirectives = {});
    /// Whether the build carries the launcher, the screen that switches between the editions it hosts.
    static bool HasLauncher();

    // Base names.
    static constexpr auto BootScene = "Boot";
    // Like the other constants, a plain char pointer: == between two of them compares addresses,
    // not texts. Turn one into a QString before comparing.
    static constexpr auto HUDScene = "HUD";
    static constexpr auto CraftingScene = "Crafting";
    static constexpr auto PrizeWheelScene = "PrizeWheel";
    // The space is part of the name. It is the only base name here that has one, so a name built
    // from the function's spelling would not match.
    static constexpr auto DebugMenuScene = "Debug Menu";
    static constexpr auto HomeScene = "Home";
    static constexpr auto LoadingScene = "Loading";
    static constexpr auto LoginScene = "Login";
    static constexpr auto FTUEScene = "FTUE";
    static constexpr auto PopupScene = "Popup";
    static constexpr auto TransitionScene = "Transition";
    static constexpr auto MaintenanceModeScene = "MaintenanceMode";
    static constexpr auto ForceUpdateScene = "ForceUpdate";
    static constexpr auto RedemptionCelebrationScene = "RedemptionCelebration";
    static constexpr auto InspectModeScene = "InspectMode";
    static constexpr auto TooltipsScene = "Tooltips";
    static constexpr auto ToastersScene = "Toasters";
    static constexpr auto OverlayUiScene = "OverlayUi";
    static constexpr auto CollectibleDetailScene = "CollectibleDetail";
    static constexpr auto SplashScene = "Splash";
    static constexpr auto SkipButtonScene = "SkipButton";
    static constexpr auto FeedScene = "Feed";
    // Also the beginning of the next three names, so test for the whole name and not for how it
    // starts.
    static constexpr auto TradeScene = "Trade";
    static constexpr auto TradesMenuScene = "TradesMenu";
    // The text has a capital L in "List" where the constant has a small one. QString compares with
    // letter case by default, so "TradeWishlist" typed by hand is not equal to it.
    static constexpr auto TradeWishlistScene = "TradeWishList";
    static constexpr auto TradeDetailScene = "TradeDetail";
    static constexpr auto BlindTradeScene = "BlindTrade";
    // The text is not the constant's name: searching for a scene called News finds nothing, as it
    // is loaded as "Articles" behind the prefix.
    static constexpr auto NewsScene = "Articles";
    // Singular, where the name before it is plural: "ArticleDetail", not "ArticlesDetail".
    static constexpr auto NewsDetailScene = "ArticleDetail";
    // The text is just "Layout", without the word Template.
    static constexpr auto LayoutTemplateScene = "Layout";
    static constexpr auto MiddleLayoutContainerScene = "MiddleLayoutContainer";
    // Listed only where HasPopupLayoutFor holds, which is Zezezuve; the middle container above is
    // listed for every edition.
    static constexpr auto PopupLayoutContainerScene = "PopupLayoutContainer";
    static constexpr auto NavMenuScene = "NavMenu";
    static constexpr auto HomeMenuScene = "HomeMenu";
    static constexpr auto StoreScene = "Store";
    static constexpr auto CurrencyStoreScene = "CurrencyStore";
    static constexpr auto ProductDetailScene = "ProductDetail";
    static constexpr auto SettingsScene = "Settings";
    static constexpr auto UserCollectionScene = "UserCollection";
    // Listed only where HasUpgradeablesFor holds, which is Zezezuve.
    static constexpr auto UpgradeablesCollectionScene = "UpgradeablesCollection";
    static constexpr auto SetCollectionScene = "SetCollection";
    static constexpr auto SetDetailScene = "SetDetail";
    static constexpr auto SetAwardProgressScene = "SetAwardProgress";
    static constexpr auto MissionsScene = "Missions";
    static constexpr auto AchievementsScene = "Achievements";
    static constexpr auto AchievementDetailScene = "AchievementDetail";
    static constexpr auto TrophiesScene = "Trophies";
    static constexpr auto TrophyDetailScene = "TrophyDetail";
    static constexpr auto MailScene = "Mail";
    static constexpr auto ProfileHeaderScene = "ProfileHeader";
    static constexpr auto ProfileDetailScene = "ProfileDetail";
    // The text ends in "Following", while the constant and its function say Follow.
    static constexpr auto ProfileFollowScene = "ProfileFollowing";
    static constexpr auto ProfileCustomizationScene = "ProfileCustomization";
    static constexpr auto ProfileAvatarsScene = "ProfileAvatars";
    // The twelve contest names from here to the schedule are listed together or not at all, as
    // HasContestsFor decides.
    static constexpr auto ContestDetailsScene = "ContestDetails";
    static constexpr auto ContestLineupEditorScene = "ContestLineupEditor";
    static constexpr auto UpcomingContestsScene = "UpcomingContests";
    static constexpr auto JoinedContestsScene = "JoinedContests";
    // The text begins with the plural "Contests", while the constant begins with the singular.
    static constexpr auto ContestHeatIndexScene = "ContestsHeatIndex";
    static constexpr auto ContestLineupScene = "ContestLineup";
    static constexpr auto ContestScoringScene = "ContestScoring";
    static constexpr auto ContestStandingsScene = "ContestStandings";
    static constexpr auto ContestEligibleCardsScene = "ContestEligibleCards";
    static constexpr auto ContestEventsScoringScene = "ContestEventsScoring";
    static constexpr auto ContestPrizesScene = "ContestPrizes";
    static constexpr auto ContestScheduleScene = "ContestSchedule";
    // Used without a prefix, unlike the names around it.
    static constexpr auto WebViewScene = "WebView";
    static constexpr auto ThreadsInboxScene = "ThreadsInbox";
    static constexpr auto ThreadsScene = "Threads";
    static constexpr auto CampaignHubScene = "CampaignHub";
    static constexpr auto CampaignJoinScene = "CampaignJoin";
    static constexpr auto CampaignJourneyScene = "CampaignJourney";
    static constexpr auto CampaignFeedScene = "CampaignFeed";
    static constexpr auto RenderScene = "Render";
    // Listed where HasLauncher() holds: in Quennel always, in other editions when the setting asks
    // for it.
    static constexpr auto BundleLauncherScene = "BundleLauncher";
    // Listed for an edition with curated collections, the collector timeline or both.
    static constexpr auto CollectiblesSelectionScene = "CollectiblesSelection";
    // Differs from the next name only by its final s. A mix-up compiles and names the other scene.
    static constexpr auto CuratedCollectionsScene = "CuratedCollections";
    static constexpr auto CuratedCollectionScene = "CuratedCollection";
    // This name and the next two belong to the collector timeline, which only Tavion is built
    // with.
    static constexpr auto CollectorTimelinePostsScene = "CollectorTimelinePosts";
    static constexpr auto CollectorTimelinePostsMenuScene = "CollectorTimelinePostsMenu";
    static constexpr auto CollectorTimelinePostCreationScene = "CollectorTimelinePostCreation";
    static constexpr auto ProgressionScene = "Progression";
    static constexpr auto ProgressionLevelDetailsScene = "ProgressionLevelDetails";
    // The hub and the detail scene are listed for Zezezuve alone, through
    // HasFusionImprovementsFor; the confirm scene after them is listed for every edition.
    static constexpr auto FusionHubScene = "FusionHub";
    static constexpr auto FusionDetailScene = "FusionDetail";
    static constexpr auto FusionConfirmScene = "FusionConfirm";
    static constexpr auto BottomSheetFactoryScene = "BottomSheetFactory";
    // Has no function below. GetAppSceneName gives the full form, such as
    // "Zezezuve-BottomSheetContainer".
    static constexpr auto BottomSheetContainerScene = "BottomSheetContainer";

    // Shared by every edition.
    static QString Boot() { return BootScene; }
    // Does not ask for the edition, and neither do the others in this group, so they work before
    // the settings are loaded.
    static QString HUD() { return HUDScene; }
    // Gives the name in any build, although the scene is listed only with DEBUG_MENU_GUI and
    // without VEXLIN_CONFIG_RELEASE.
    static QString DebugMenu() { return DebugMenuScene; }
    static QString WebView() { return WebViewScene; }

    // The running edition's own.
    static QString Crafting() { return GetAppSceneName(CraftingScene); }
    // As with the rest of this group, the prefix follows the packaged edition and not the active
    // app, so SwitchApp() leaves the name as it was.
    static QString PrizeWheel() { return GetAppSceneName(PrizeWheelScene); }
    // Vesk gives "Vesk-Home"; an Unknown edition gives "[Unknown]-Home" and a logged error.
    static QString Home() { return GetAppSceneName(HomeScene); }
    static QString Loading() { return GetAppSceneName(LoadingScene); }
    static QString Login() { return GetAppSceneName(LoginScene); }
    static QString FTUE() { return GetAppSceneName(FTUEScene); }
    static QString Popup() { return GetAppSceneName(PopupScene); }
    static QString Transition() { return GetAppSceneName(TransitionScene); }
    static QString MaintenanceMode() { return GetAppSceneName(MaintenanceModeScene); }
    static QString ForceUpdate() { return GetAppSceneName(ForceUpdateScene); }
    static QString RedemptionCelebration() { return GetAppSceneName(RedemptionCelebrationScene); }
    static QString InspectMode() { return GetAppSceneName(InspectModeScene); }
    static QString Tooltips() { return GetAppSceneName(TooltipsScene); }
    static QString Toasters() { return GetAppSceneName(ToastersScene); }
    static QString OverlayUi() { return GetAppSceneName(OverlayUiScene); }
    static QString CollectibleDetail() { return GetAppSceneName(CollectibleDetailScene); }
    static QString Splash() { return GetAppSceneName(SplashScene); }
    static QString SkipButton() { return GetAppSceneName(SkipButtonScene); }
    static QString Feed() { return GetAppSceneName(FeedScene); }
    static QString Trade() { return GetAppSceneName(TradeScene); }
    static QString TradesMenu() { return GetAppSceneName(TradesMenuScene); }
    // Halcyra gives "Halcyra-TradeWishList", with the capital L of the constant's text.
    static QString TradeWishlist() { return GetAppSceneName(TradeWishlistScene); }
    static QString TradeDetail() { return GetAppSceneName(TradeDetailScene); }
    static QString BlindTrade() { return GetAppSceneName(BlindTradeScene); }
    // Halcyra gives "Halcyra-Articles". Code that looks for "News" in a full name will not find
    // it.
    static QString News() { return GetAppSceneName(NewsScene); }
    static QString NewsDetail() { return GetAppSceneName(NewsDetailScene); }
    static QString LayoutTemplate() { return GetAppSceneName(LayoutTemplateScene); }
    static QString MiddleLayoutContainer() { return GetAppSceneName(MiddleLayoutContainerScene); }
    // A name comes back in every edition, even where the scene is not built in; HasPopupLayoutFor
    // tells the two cases apart.
    static QString PopupLayoutContainer() { return GetAppSceneName(PopupLayoutContainerScene); }
    static QString NavMenu() { return GetAppSceneName(NavMenuScene); }
    static QString HomeMenu() { return GetAppSceneName(HomeMenuScene); }
    static QString Store() { return GetAppSceneName(StoreScene); }
    static QString CurrencyStore() { return GetAppSceneName(CurrencyStoreScene); }
    static QString ProductDetail() { return GetAppSceneName(ProductDetailScene); }
    static QString Settings() { return GetAppSceneName(SettingsScene); }
    static QString UserCollection() { return GetAppSceneName(UserCollectionScene); }
    // Check HasUpgradeablesFor before loading this: outside Zezezuve the name is formed all the
    // same, but the scene is not listed.
    static QString UpgradeablesCollection() { return GetAppSceneName(UpgradeablesCollectionScene); }
    static QString SetCollection() { return GetAppSceneName(SetCollectionScene); }
    static QString SetDetail() { return GetAppSceneName(SetDetailScene); }
    static QString SetAwardProgress() { return GetAppSceneName(SetAwardProgressScene); }
    static QString Missions() { return GetAppSceneName(MissionsScene); }
    static QString Achievements() { return GetAppSceneName(AchievementsScene); }
    static QString AchievementDetail() { return GetAppSceneName(AchievementDetailScene); }
    static QString Trophies() { return GetAppSceneName(TrophiesScene); }
    static QString TrophyDetail() { return GetAppSceneName(TrophyDetailScene); }
    static QString Mail() { return GetAppSceneName(MailScene); }
    static QString ProfileHeader() { return GetAppSceneName(ProfileHeaderScene); }
    static QString ProfileDetail() { return GetAppSceneName(ProfileDetailScene); }
    // Brask gives "Brask-ProfileFollowing".
    static QString ProfileFollow() { return GetAppSceneName(ProfileFollowScene); }
    static QString ProfileCustomization() { return GetAppSceneName(ProfileCustomizationScene); }
    static QString ProfileAvatars() { return GetAppSceneName(ProfileAvatarsScene); }
    // The contest functions also answer in editions without contests, so a name is no proof that
    // the scene exists. HasContestsFor gives that answer.
    static QString ContestDetails() { return GetAppSceneName(ContestDetailsScene); }
    static QString ContestLineupEditor() { return GetAppSceneName(ContestLineupEditorScene); }
    static QString UpcomingContests() { return GetAppSceneName(UpcomingContestsScene); }
    static QString JoinedContests() { return GetAppSceneName(JoinedContestsScene); }
    // Soccer gives "Soccer-ContestsHeatIndex", with the plural from the constant's text.
    static QString ContestHeatIndex() { return GetAppSceneName(ContestHeatIndexScene); }
    static QString ContestLineup() { return GetAppSceneName(ContestLineupScene); }
    static QString ContestScoring() { return GetAppSceneName(ContestScoringScene); }
    static QString ContestStandings() { return GetAppSceneName(ContestStandingsScene); }
    static QString ContestEligibleCards() { return GetAppSceneName(ContestEligibleCardsScene); }
    static QString ContestEventsScoring() { return GetAppSceneName(ContestEventsScoringScene); }
    static QString ContestPrizes() { return GetAppSceneName(ContestPrizesScene); }
    static QString ContestSchedule() { return GetAppSceneName(ContestScheduleScene); }
    static QString ThreadsInbox() { return GetAppSceneName(ThreadsInboxScene); }
    static QString Threads() { return GetAppSceneName(ThreadsScene); }
    static QString CampaignHub() { return GetAppSceneName(CampaignHubScene); }
    static QString CampaignJoin() { return GetAppSceneName(CampaignJoinScene); }
    static QString CampaignJourney() { return GetAppSceneName(CampaignJourneyScene); }
    static QString CampaignFeed() { return GetAppSceneName(CampaignFeedScene); }
    static QString Render() { return GetAppSceneName(RenderScene); }
    // The prefix is that of the hosting edition: in the Quennel build this is
    // "Quennel-BundleLauncher" whichever app is active.
    static QString BundleLauncher() { return GetAppSceneName(BundleLauncherScene); }
    static QString CollectiblesSelection() { return GetAppSceneName(CollectiblesSelectionScene); }
    static QString CuratedCollections() { return GetAppSceneName(CuratedCollectionsScene); }
    static QString CuratedCollection() { return GetAppSceneName(CuratedCollectionScene); }
    // In Tavion this gives "Tavion-CollectorTimelinePosts". Elsewhere HasCollectorTimelineFor is
    // false and the scene is not listed.
    static QString CollectorTimelinePosts() { return GetAppSceneName(CollectorTimelinePostsScene); }
    static QString CollectorTimelinePostsMenu() { return GetAppSceneName(CollectorTimelinePostsMenuScene); }
    static QString CollectorTimelinePostCreation() {
        return GetAppSceneName(CollectorTimelinePostCreationScene);
    }
    static QString Progression() { return GetAppSceneName(ProgressionScene); }
    static QString ProgressionLevelDetails() { return GetAppSceneName(ProgressionLevelDetailsScene); }
    // Needs HasFusionImprovementsFor, as FusionDetail() does; FusionConfirm() can be used without
    // that test.
    static QString FusionHub() { return GetAppSceneName(FusionHubScene); }
    static QString FusionDetail() { return GetAppSceneName(FusionDetailScene); }
    static QString FusionConfirm() { return GetAppSceneName(FusionConfirmScene); }
    // Needs no feature test before use, because the scene is listed for every edition.
    static QString BottomSheetFactory() { return GetAppSceneName(BottomSheetFactoryScene); }
};

} // namespace Vexlin
