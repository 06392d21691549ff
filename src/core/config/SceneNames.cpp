/*
 * Turns base scene names into the running edition's names and lists the scenes that belong in its
 * build. GetAllSceneNames starts from a fixed list, then adds groups according to the build
 * options and to what GameConfig says the edition is built with. Most names in it come from header
 * functions that call back into GetAppSceneName, which asks for the edition each time.
 * LaunchOptions::Apply() must therefore have run before names are taken.
 */
#include "core/config/SceneNames.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/events/EngineLog.h"
#include "engine/text/Format.h"

namespace Vexlin {

// For Zarora, "Home" becomes "Zarora-Home". An edition that is Unknown or not a defined value
// still gets a name, with its prefix in brackets, as in "[Unknown]-Home". The logged error is the
// only other sign, so callers cannot count on an empty result.
QString SceneNames::GetAppSceneName(const QString& sceneName) {
    const GameConfig::BundleName bundle = GameConfig::Bundle();
    QString prefix = EnumName(bundle);
    if (bundle == GameConfig::BundleName::Unknown || !IsDefined(bundle)) {
        EngineLog::Error(Format("The prefix for the scene name of {0} could not be found!", bundle));
        prefix = '[' + prefix + ']';
    }
    return prefix + SceneNamesAffix + sceneName;
}

// Quennel has the launcher whatever the settings say, since the test stops there. Other editions
// need UseLauncher in the Scenes section; without it they have none.
bool SceneNames::HasLauncher() {
    return GameConfig::Bundle() == GameConfig::BundleName::Quennel ||
           ConfigManager::Get(ConfigSection::Scenes, "UseLauncher", false);
}

QStringList SceneNames::GetAllSceneNames(const StringMap<bool>& defineDirectives) {
    // These scenes go into every edition. All but Boot() and WebView() ask for the prefix, so an
    // unknown edition logs an error for each of them.
    QStringList scenes{Boot(),
                       Crafting(),
                       PrizeWheel(),
                       Loading(),
                       Login(),
                       Popup(),
                       Transition(),
                       RedemptionCelebration(),
                       InspectMode(),
                       Tooltips(),
                       Toasters(),
                       OverlayUi(),
                       Feed(),
                       FTUE(),
                       Trade(),
                       TradesMenu(),
                       TradeWishlist(),
                       TradeDetail(),
                       BlindTrade(),
                       News(),
                       NewsDetail(),
                       CollectibleDetail(),
                       Splash(),
                       SkipButton(),
                       LayoutTemplate(),
                       MiddleLayoutContainer(),
                       ProfileHeader(),
                       ProfileDetail(),
                       ProfileFollow(),
                       ProfileCustomization(),
                       ProfileAvatars(),
                       NavMenu(),
                       HomeMenu(),
                       Store(),
                       CurrencyStore(),
                       ProductDetail(),
                       Settings(),
                       UserCollection(),
                       SetCollection(),
                       SetDetail(),
                       SetAwardProgress(),
                       Missions(),
                       Trophies(),
                       TrophyDetail(),
                       Mail(),
                       MaintenanceMode(),
                       ForceUpdate(),
                       ThreadsInbox(),
                       Threads(),
                       WebView(),
                       CampaignHub(),
                       CampaignJoin(),
                       CampaignJourney(),
                       CampaignFeed(),
                       Progression(),
                       ProgressionLevelDetails(),
                       FusionConfirm(),
                       Render()};
    // The names in a group are built before the call, even when the group is then left out.
    const auto addIf = [&](bool isIncluded, const QStringList& more) {
        scenes += isIncluded ? more : QStringList();
    };

    // DEBUG_MENU_GUI alone adds the HUD and the debug menu. With VEXLIN_CONFIG_RELEASE as well,
    // the HUD stays and the debug menu goes; without DEBUG_MENU_GUI neither is added.
    const bool hasDebugTools = defineDirectives.Get("DEBUG_MENU_GUI");
    addIf(hasDebugTools, {HUD()});
    addIf(hasDebugTools && !defineDirectives.Get("VEXLIN_CONFIG_RELEASE"), {DebugMenu()});

    // The groups below follow the packaged edition, not the active app or the run-time feature
    // flags: a flag can switch off what was built in, but cannot supply a scene that was not.
    const GameConfig::BundleName bundle = GameConfig::Bundle();
    // Kept in a variable, like the next value, because the selection scene further down depends on
    // both.
    const bool hasCuratedCollections = GameConfig::HasCuratedCollectionsFor(bundle);
    const bool hasTimeline = GameConfig::HasCollectorTimelineFor(bundle);
    addIf(GameConfig::HasContestsFor(bundle),
          {ContestDetails(), ContestEligibleCards(), ContestEventsScoring(), ContestLineupEditor(),
           ContestPrizes(), ContestSchedule(), UpcomingContests(), JoinedContests(), ContestHeatIndex(),
           ContestLineup(), ContestScoring(), ContestStandings()});
    addIf(GameConfig::HasPopupLayoutFor(bundle), {PopupLayoutContainer()});
    addIf(HasLauncher(), {BundleLauncher()});
    addIf(hasCuratedCollections, {CuratedCollections(), CuratedCollection()});
    addIf(hasTimeline,
          {CollectorTimelinePosts(), CollectorTimelinePostsMenu(), CollectorTimelinePostCreation()});
    addIf(GameConfig::HasTradeImprovementsFor(bundle), {TradesMenu()});
    // Two features share this scene. One test for both adds it once, even for an edition that has
    // the two; Tavion gets it through the timeline.
    addIf(hasCuratedCollections || hasTimeline, {CollectiblesSelection()});
    addIf(GameConfig::HasUpgradeablesFor(bundle), {UpgradeablesCollection()});
    addIf(GameConfig::HasFusionImprovementsFor(bundle), {FusionHub(), FusionDetail()});
    // Bound to no feature test, so every edition gets it.
    scenes.append(BottomSheetFactory());
    return scenes;
}

} // namespace Vexlin
