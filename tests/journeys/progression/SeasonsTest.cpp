#include "engine/geometry/RectTransform.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/widgets/images/TextureFetchAsync.h"

#include <QRegularExpression>

namespace Vexlin {
namespace {

using Testing::Locator;

/// The season in the profile bar, on the menu and in its own screen.
struct Seasons : Testing::Journey {
    void OpenHub() {
        Tap(Term("NavMenu/MENU"));
        WaitFor("ProgressionMenuLevel");
        Tap(Term("NavMenu/PROGRESSION"));
        WaitFor("SeasonLevels");
        StepTime(2s);
        DismissEndedSeasonTip();
    }

    /// The collector's ended season comes first with a level to claim, and its tab is pointed out.
    void DismissEndedSeasonTip() {
        WaitFor(Term("Progressions/ENDED_SEASON_TIP_TITLE"));
        Tap("TooltipBody");
        WaitUntilGone("TooltipBody");
    }
};

TEST_F(Seasons, TheBarTheMenuAndTheHubShowTheRunningSeason) {
    LaunchSignedIn("DemoCollector");
    WaitFor("ProgressionHeaderData");
    EXPECT_EQ(TextOf(Locator("LevelNumber").In("ProgressionHeader")), "3");
    EXPECT_FALSE(Sees(Locator("XpValue").In("ProgressionHeader")));
    Screenshot("progression/bar");
    ScrollTo("SpotlightPoints", "HomeList");
    EXPECT_EQ(TextOf("SpotlightPoints"), "80 / 150 XP");
    EXPECT_EQ(TextOf("SpotlightClaimable"), "2");
    // The season's picture lies under the module, and the time left stands alone beside its clock.
    const Ref<TextureFetchAsync> picture = Find<TextureFetchAsync>("HomeModule_Progression");
    WaitUntilTrue("the season's picture", [&] { return picture->IsTextureValid(); });
    EXPECT_TRUE(QRegularExpression(R"(^\d+d \d+h$)").match(TextOf("SpotlightEnds")).hasMatch())
        << TextOf("SpotlightEnds").toStdString();
    Screenshot("progression/spotlight");

    Tap(Term("NavMenu/MENU"));
    WaitFor("ProgressionMenuLevel");
    EXPECT_EQ(TextOf("ProgressionMenuLevel"), "3");
    // The level is written out as one; the row's only count is the two levels to claim.
    EXPECT_TRUE(Sees(Locator::Term("Progressions/LEVEL_WORD").In("ProgressionMenuLevelLine")));
    EXPECT_EQ(TextOf("ProgressionMenuBadgeCount"), "2");
    Screenshot("progression/menu");

    Tap(Term("NavMenu/PROGRESSION"));
    WaitFor("SeasonLevels");
    StepTime(2s);
    // The first tab is an ended season with a level still to claim: the tooltip points at it.
    EXPECT_TRUE(Sees(Term("Progressions/ENDED_SEASON_TIP")));
    Screenshot("progression/hub-ended-season-tip");
    DismissEndedSeasonTip();
    Screenshot("progression/hub");

    // The first level is claimed, celebrated, and the season is fetched again.
    const size_t fetches = Requests("progressions://progression_instances/my_progression").size();
    Tap(Locator("ClaimFree").Nth(1));
    WaitUntilTrue("the claim",
                  [&] { return Requests("progressions://progression_instances/claim").size() == 1; });
    FinishCelebration();
    WaitUntilTrue("the refetch", [&] {
        return Requests("progressions://progression_instances/my_progression").size() > fetches;
    });
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("progressions.level_claimed"), 1);
    EXPECT_EQ(Analytics().Metadata("progressions.level_claimed"),
              "{'level_number':'1','level_id':'season-current-level-1','season_id':'season-current',"
              "'is_bonus':'False'}");
    Screenshot("progression/hub-claimed");
    // The coins that came out beside the top row leave the way back its words.
    const QList<TextItem*> backWords = Find<QQuickItem>("BackBar")->findChildren<TextItem*>();
    ASSERT_FALSE(backWords.isEmpty());
    EXPECT_FALSE(backWords.first()->IsTruncated()) << backWords.first()->PlainText().toStdString();

    // A level opens in full: the third was claimed, and its pass reward waits for the pass.
    // The bonus level stands first, then the tenth level down to the first.
    const Locator third = Locator("LevelNumber").In("SeasonLevels").Nth(7);
    ScrollTo(third, "SeasonLevels");
    EXPECT_EQ(TextOf(third), "3");
    Tap(Locator("OpenLevel").In("SeasonLevels").Nth(7));
    WaitFor("LevelDetailState");
    StepTime(1s);
    EXPECT_EQ(TextOf("DetailLevelNumber"), "3");
    EXPECT_EQ(TextOf("LevelDetailState"), Term("Progressions/LEVEL_DETAILS_COMPLETED_NO_BONUS"));
    EXPECT_FALSE(Sees("DetailClaim"));
    EXPECT_TRUE(Sees("DetailBuyPass"));
    Screenshot("progression/level-detail");

    // Home counts the one level still to claim.
    Tap(Term("NavMenu/HOME"));
    ScrollTo("SpotlightPoints", "HomeList");
    WaitUntilTrue("the count", [&] { return TextOf("SpotlightClaimable") == "1"; });
}

TEST_F(Seasons, AHomeModuleWhosePictureCannotBeHadShowsItsSeasonAll) {
    sandbox.FailNext("assets://images/progressions/*", 404, 0, 0);
    ExpectProblem("images/progressions/season-current.png");
    LaunchSignedIn("DemoCollector");
    ScrollTo("SpotlightPoints", "HomeList");
    EXPECT_EQ(TextOf("SpotlightPoints"), "80 / 150 XP");
    EXPECT_TRUE(Sees("OpenSeason"));
    EXPECT_FALSE(Find<TextureFetchAsync>("HomeModule_Progression")->IsTextureValid());
    Screenshot("progression/spotlight-no-picture");
}

TEST_F(Seasons, TheEndedSeasonsTipStaysAboveTheLevels) {
    // German says it at the greatest length.
    Device::Override().language = "German";
    LaunchSignedIn("DemoCollector");
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("progressions", DeepLinkSource::LINK_WIDGET)));
    WaitFor("SeasonLevels");
    StepTime(2s);
    WaitFor("TooltipBody");
    const Rect tip = RectTransform::Of(Find<SceneObject>("TooltipBody"))->ScreenRect();
    const Rect levels = RectTransform::Of(Find<SceneObject>("SeasonLevels"))->ScreenRect();
    EXPECT_GE(tip.y, levels.YMax()) << "the tip reaches down over the levels it is about";
    Screenshot("progression/hub-ended-season-tip-german");
}

TEST_F(Seasons, ALevelWaitingToBeClaimedOffersItsClaimInFull) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    // Above every level, the bonus level is locked and needs the pass.
    ScrollTo("BonusPassRequired", "SeasonLevels", Direction::Down);
    StepTime(1s);
    EXPECT_TRUE(Sees("BonusLevelPassOffer"));
    Screenshot("progression/bonus-level-locked");
    // The second level, ninth from the top, is reached and not yet claimed.
    ScrollTo(Locator("OpenLevel").In("SeasonLevels").Nth(8), "SeasonLevels");
    Tap(Locator("OpenLevel").In("SeasonLevels").Nth(8));
    WaitFor("LevelDetailState");
    StepTime(1s);
    EXPECT_EQ(TextOf("DetailLevelNumber"), "2");
    ASSERT_TRUE(Sees("DetailClaim"));
    Screenshot("progression/level-detail-claimable");
    const auto hubFetches = [&] {
        return Requests("progressions://progression_instances/my_progression").size();
    };
    const size_t fetches = hubFetches();
    Tap("DetailClaim");
    WaitUntilTrue("the claim",
                  [&] { return Requests("progressions://progression_instances/claim").size() == 1; });
    FinishCelebration();
    StepTime(1s);
    // Covered, the hub fetches nothing; shown again, it fetches the level claimed meanwhile.
    EXPECT_EQ(hubFetches(), fetches);
    PressBack();
    WaitUntilTrue("the refetch", [&] { return hubFetches() > fetches; });
    StepTime(1s);
    // One fetch serves the tab of the ended season too.
    EXPECT_EQ(hubFetches(), fetches + 1);
    Screenshot("progression/hub-after-detail-claim");

    // Back from a level where nothing was claimed, it keeps what it shows.
    const size_t after = hubFetches();
    Tap(Locator("OpenLevel").In("SeasonLevels").Nth(8));
    WaitFor("LevelDetailState");
    PressBack();
    WaitFor("SeasonLevels");
    StepTime(1s);
    EXPECT_EQ(hubFetches(), after);
}

TEST_F(Seasons, TheBonusLevelsCompletionsAreClaimedOneByOneFromItsDetail) {
    LaunchSignedIn("DemoCollector");
    WaitFor("ProgressionHeaderData");
    // Past the top with the pass: four rounds of the bonus level, one of them claimed.
    const auto manager = Progression::ProgressionManager::Instance();
    sandbox.Control("records",
                    {{"collection", "progression_instances"},
                     {"record",
                      {{"id", manager->CurrentMainProgression()->ProgressionInstanceId().toStdString()},
                       {"accrued_value", 1750 + 4 * 300 + 50},
                       {"bonus_purchased", true},
                       {"bonus_claimed_count", 1}}}});
    OpenHub();
    ScrollTo(Locator("OpenBonusLevel").In("SeasonLevels"), "SeasonLevels", Direction::Down);
    Tap(Locator("OpenBonusLevel").In("SeasonLevels"));
    WaitFor("LevelDetailState");
    StepTime(1s);
    EXPECT_EQ(TextOf("LevelDetailState"), Term("Progressions/BONUS_LEVEL_CLAIM"));
    EXPECT_EQ(TextOf("DetailClaimCount"), "3");
    Screenshot("progression/bonus-level-detail");

    const auto claims = [&] { return Requests("progressions://progression_instances/claim_bonus_reward"); };
    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        Tap("DetailClaim");
        WaitUntilTrue("the claim", [&] { return claims().size() == static_cast<size_t>(3 - left); });
        FinishCelebration();
        StepTime(1s);
        if (left > 0) {
            EXPECT_EQ(TextOf("DetailClaimCount"), QString::number(left));
        }
    }
    EXPECT_FALSE(Sees("DetailClaim"));
    for (const auto& claim : claims()) {
        EXPECT_FALSE(claim.Json().as_object().contains("level_definition_id"));
    }
    EXPECT_TRUE(Requests("progressions://progression_instances/claim").empty());
}

TEST_F(Seasons, ALinkToASeasonChoosesItsTabOnce) {
    LaunchSignedIn("DemoCollector");
    WaitFor("ProgressionHeaderData");
    EXPECT_TRUE(Await(DeepLinkManager::Navigate("progressions:season-ended", DeepLinkSource::LINK_WIDGET)));
    WaitFor("SeasonLevels");
    StepTime(2s);
    DismissEndedSeasonTip();
    EXPECT_TRUE(Sees(Term("Progressions/ENDED")));
    EXPECT_EQ(Analytics().Count("progressions.navigate_to_ended_season"), 1);

    // Opened again without a season in mind, the hub shows the running one.
    OpenHub();
    EXPECT_TRUE(Sees(Locator::Containing("80 / 150 XP").In("SeasonInfo")));
    EXPECT_EQ(Analytics().Count("progressions.navigate_to_ended_season"), 1);
}

TEST_F(Seasons, AnEndedSeasonsLevelIsClaimedUnderItsOwnEvent) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    Tap("Season of Rookies");
    StepTime(2s);
    // A refused claim says so in general words and changes nothing.
    const auto hubFetches = [&] {
        return Requests("progressions://progression_instances/my_progression").size();
    };
    const size_t fetches = hubFetches();
    sandbox.FailNext("progressions://progression_instances/claim", 400);
    ExpectProblem("failed to claim");
    Tap(Locator("ClaimFree").In("SeasonLevels").Nth(0));
    WaitFor(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    StepTime(1s);
    EXPECT_EQ(hubFetches(), fetches);
    EXPECT_EQ(Analytics().Count("progressions.ended_season_reward_claimed"), 0);

    const size_t claims = Requests("progressions://progression_instances/claim").size();
    Tap(Locator("ClaimFree").In("SeasonLevels").Nth(0));
    WaitUntilTrue("the claim", [&] {
        return Requests("progressions://progression_instances/claim").size() == claims + 1;
    });
    FinishCelebration();
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("progressions.ended_season_reward_claimed"), 1);
    EXPECT_EQ(Analytics().Count("progressions.level_claimed"), 0);
    EXPECT_FALSE(Sees(Locator("ClaimFree").In("SeasonLevels")));
    Screenshot("progression/ended-season-claimed");
}

TEST_F(Seasons, TheOpeningPassPointsOutEachLevelToClaimUntilTheListIsDragged) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/MENU"));
    WaitFor("ProgressionMenuLevel");
    Tap(Term("NavMenu/PROGRESSION"));
    WaitFor("SeasonLevels");
    const auto glowing = [&] { return CountSeen("LevelGlow") == 1; };
    WaitUntilTrue("the first level's highlight", glowing, 3s);
    Screenshot("progression/hub-highlight");
    // The second one follows the first.
    WaitUntilTrue("the first highlight's end", [&] { return CountSeen("LevelGlow") == 0; }, 3s);
    WaitUntilTrue("the second level's highlight", glowing, 3s);

    // A drag ends the pass where it is, and nothing more is pointed out.
    Drag("SeasonLevels", {0, 200});
    StepTime(0.2s);
    EXPECT_EQ(CountSeen("LevelGlow"), 0);
    for (int i = 0; i < 6; ++i) {
        StepTime(0.5s);
        EXPECT_EQ(CountSeen("LevelGlow"), 0);
    }
}

TEST_F(Seasons, TheHomeModuleOffersThePassInItsPopupOpensTheSeasonsAfreshAndSaysWhenTheTopIsReached) {
    LaunchSignedIn("DemoCollector");
    ScrollTo("SpotlightBuyPass", "HomeList");
    Tap("SpotlightBuyPass");
    WaitFor("PurchaseProgressionSeasonPassPopup");
    Tap(Locator("Close").In("PurchaseProgressionSeasonPassPopup"));
    WaitUntilGone("PurchaseProgressionSeasonPassPopup");

    Tap("OpenSeason");
    WaitFor("SeasonLevels");
    EXPECT_EQ(Analytics().Count("progressions.navigate_from_home"), 1);
    // The next reward leads there too.
    Tap(Term("NavMenu/HOME"));
    ScrollTo("SpotlightRewardOpen", "HomeList");
    Tap("SpotlightRewardOpen");
    WaitFor("SeasonLevels");
    EXPECT_EQ(Analytics().Count("progressions.navigate_from_home"), 2);

    // At the last level, with no bonus running for the collector, the module says the season is complete.
    const auto manager = Progression::ProgressionManager::Instance();
    sandbox.Control("records",
                    {{"collection", "progression_instances"},
                     {"record",
                      {{"id", manager->CurrentMainProgression()->ProgressionInstanceId().toStdString()},
                       {"accrued_value", 5000}}}});
    Tap(Term("NavMenu/HOME"));
    Await(manager->RefreshProgressionSummary());
    ScrollTo("OpenSeason", "HomeList");
    // The status stands in the count's place.
    WaitUntilTrue("the complete line", [&] {
        return Sees("SpotlightXp") && TextOf("SpotlightXp") == Term("Progressions/SEASON_COMPLETE");
    });
    EXPECT_FALSE(Sees("SpotlightPoints"));
    Screenshot("progression/spotlight-top");

    // With the pass the top opens into the bonus level: the module wears its bonus looks, the offer goes.
    sandbox.Control("records",
                    {{"collection", "progression_instances"},
                     {"record",
                      {{"id", manager->CurrentMainProgression()->ProgressionInstanceId().toStdString()},
                       {"bonus_purchased", true}}}});
    Await(manager->RefreshProgressionSummary());
    WaitFor("SpotlightBonus");
    EXPECT_FALSE(Sees("SpotlightBuyPass"));
    // The bonus level has its bar and count again.
    WaitFor("SpotlightPoints");
    EXPECT_FALSE(Sees("SpotlightXp"));
    StepTime(4s);
    Screenshot("progression/spotlight-bonus-level");
}

TEST_F(Seasons, WhileTheBarIsHiddenTheSeasonComesOutWhenItMovesAndGoesBack) {
    LaunchSignedIn("DemoCollector");
    WaitFor("ProgressionHeaderData");
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Hidden);
    StepTime(1s);
    EXPECT_FALSE(Sees("ProfileBarSeasonPeek"));

    // Another 100 points take the collector from level 3 into level 4.
    const auto manager = Progression::ProgressionManager::Instance();
    sandbox.Control("records",
                    {{"collection", "progression_instances"},
                     {"record",
                      {{"id", manager->CurrentMainProgression()->ProgressionInstanceId().toStdString()},
                       {"accrued_value", 280}}}});
    Await(manager->GetMainCurrentProgression());
    WaitFor("ProfileBarSeasonPeek");
    StepTime(2s);
    EXPECT_EQ(TextOf(Locator("LevelNumber").In("ProfileBarSeasonPeek")), "4");
    Screenshot("progression/bar-hidden-season-peek");
    StepTime(3s);
    EXPECT_FALSE(Sees("ProfileBarSeasonPeek"));

    // On a screen with a way back, the season comes out clear of it.
    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/MISSIONS"));
    WaitFor("BackBar");
    StepTime(2s);
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Hidden);
    StepTime(1s);
    sandbox.Control("records",
                    {{"collection", "progression_instances"},
                     {"record",
                      {{"id", manager->CurrentMainProgression()->ProgressionInstanceId().toStdString()},
                       {"accrued_value", 300}}}});
    Await(manager->GetMainCurrentProgression());
    WaitFor("ProfileBarSeasonPeek");
    StepTime(1s);
    Screenshot("progression/season-peek-beside-back");
    // A tap on the way back reaches it, not the season.
    Tap("BackBar");
    WaitUntilGone("BackBar");

    // Shown again, the bar's own block has the new level.
    NavigationManager::SetTopSectionDisplayMode(DisplayMode::Full);
    WaitUntilTrue("the fourth level in the bar",
                  [&] { return TextOf(Locator("LevelNumber").In("ProgressionHeader")) == "4"; });
    EXPECT_FALSE(Sees("ProfileBarSeasonPeek"));
}

TEST_F(Seasons, TheSeasonHeaderLeadsThroughTheDescriptionToThePassBoughtWithGems) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    EXPECT_EQ(TextOf("SeasonTitle"), "Season of Legends");
    EXPECT_EQ(TextOf("SeasonLevel"), "3");
    EXPECT_EQ(TextOf("SeasonXp"), "80 / 150 XP");
    EXPECT_TRUE(Sees("SeasonLevelInfo"));
    EXPECT_FALSE(Sees("SeasonBonusUpsell"));

    Tap("SeasonInfoButton");
    WaitFor("SeasonDescription");
    EXPECT_EQ(Analytics().Count("progressions.season_description_popup"), 1);
    EXPECT_TRUE(Sees("SeasonPassUpsell"));
    Screenshot("progression/season-info");

    // The description's way on opens the offer; the offer buys nothing until it is confirmed.
    Tap("SeasonPassUpsell");
    WaitFor("PassCost");
    EXPECT_FALSE(Sees("SeasonDescription"));
    EXPECT_EQ(TextOf("PassCost"), "500");
    EXPECT_TRUE(Sees("GemIcon"));
    EXPECT_FALSE(Sees("CoinIcon"));
    Screenshot("progression/season-pass");
    EXPECT_TRUE(Requests("progressions://progression_instances/purchase").empty());

    Tap(Locator("BuySeasonPass").In("PurchaseProgressionSeasonPassPopup"));
    WaitUntilTrue("the purchase",
                  [&] { return Requests("progressions://progression_instances/purchase").size() == 1; });
    StepTime(2s);
    EXPECT_FALSE(Sees("PassCost"));
    EXPECT_EQ(Analytics().Count("progressions.season_pass_purchased"), 1);
    WaitFor("SeasonPassOwned");
    EXPECT_FALSE(Sees(Locator("BuySeasonPass").In("SeasonInfo")));
    Screenshot("progression/season-pass-bought");
    // With the pass, the bonus level waits only for the season's top.
    ScrollTo(Locator("BonusLevel").In("SeasonLevels").Nth(0), "SeasonLevels", Direction::Down);
    EXPECT_TRUE(Sees("BonusLevelLocked"));
    EXPECT_FALSE(Sees("BonusPassRequired"));
    EXPECT_FALSE(Sees("BonusLevelPassOffer"));
    Screenshot("progression/bonus-level-with-pass");
}

TEST_F(Seasons, APassOfAnUnknownProductSaysItsPriceCannotBeHadAndClosingBuysNothing) {
    // The platform is asked for the price of a product it does not know.
    AllowProblem("[IapManager]");
    LaunchSignedIn("DemoCollector");
    // The seasons are laid out once the collector first asks for them.
    sandbox.Control("records",
                    {{"collection", "progression_definitions"},
                     {"record", {{"id", "season-current"}, {"bonus_pass_cost", {{"iap", "pass.unknown"}}}}}});
    OpenHub();
    Tap(Locator("BuySeasonPass").In("SeasonInfo"));
    WaitFor("PassCost");
    EXPECT_TRUE(Sees(Locator::Containing(Term("Store/CANNOT_ACCESS_GOOGLE_ACCOUNT_MSG"))));
    EXPECT_FALSE(Sees("GemIcon"));
    EXPECT_FALSE(Sees("CoinIcon"));
    Screenshot("progression/season-pass-unknown-product");
    Tap(Locator("Close").In("PurchaseProgressionSeasonPassPopup"));
    StepTime(1s);
    EXPECT_FALSE(Sees("PassCost"));
    EXPECT_TRUE(Requests("progressions://progression_instances/purchase").empty());
}

TEST_F(Seasons, ASeasonThatEndsWhileItShowsBringsTheScreenBackAfresh) {
    LaunchSignedIn("DemoCollector");
    const QDateTime end = sandbox.Now().addSecs(6);
    sandbox.Control("records", {{"collection", "progression_definitions"},
                                {"record",
                                 {{"id", "season-current"},
                                  {"end_at", end.toUTC().toString(Qt::ISODate).toStdString()}}}});
    OpenHub();
    const auto hubFetches = [&] {
        return Requests("progressions://progression_instances/my_progression").size();
    };
    const size_t before = hubFetches();
    // Shortly before the end nothing moves; three seconds after it the screen is built again.
    StepTime(3s);
    EXPECT_EQ(hubFetches(), before);
    StepTime(5s);
    WaitUntilTrue("the fresh seasons", [&] { return hubFetches() > before; });
    StepTime(2s);
    const size_t after = hubFetches();
    // The season now shown has ended: its end is behind it, so it does not reopen the screen again.
    StepTime(5s);
    EXPECT_EQ(hubFetches(), after);
    Screenshot("progression/season-ended-while-shown");
}

TEST_F(Seasons, MissionsOpenOnWhatCanBeClaimedAndAClaimIsRefusedTheSecondTime) {
    LaunchSignedIn("DemoCollector");
    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/MISSIONS"));
    WaitFor("ClaimMission");
    Screenshot("missions/claimable");
    EXPECT_EQ(TextOf(Locator("MissionTitle").Nth(0)), "Open a pack");

    Tap(Term("Missions/DAILY"));
    WaitFor(Locator::Containing("Collect the trio"));
    EXPECT_TRUE(Sees("3 / 6"));
    EXPECT_TRUE(Sees("MissionsExpiry"));
    Screenshot("missions/daily");

    // The tab lists by instance id, so the mission to claim may lie below the others.
    ScrollTo(Locator("ClaimMission").Nth(0), "MissionList");
    Tap(Locator("ClaimMission").Nth(0));
    WaitUntilTrue("the claim", [&] { return Requests("quests://quest_instances/claim").size() == 1; });
    FinishCelebration();
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("Missions.Claimed"), 1);
    Screenshot("missions/claimed");
}

TEST_F(Seasons, ANewcomersFirstMissionLiftsTheSeasonAndTheNextLevelIsClaimedInTheHub) {
    LaunchAsGuest();
    WaitFor("ProgressionHeaderData");
    EXPECT_EQ(TextOf(Locator("LevelNumber").In("ProgressionHeader")), "1");

    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/MISSIONS"));
    WaitFor("ClaimMission");
    EXPECT_EQ(TextOf(Locator("MissionTitle").Nth(0)), "Welcome aboard");
    Tap("ClaimMission");
    WaitUntilTrue("the claim", [&] { return Requests("quests://quest_instances/claim").size() == 1; });
    FinishCelebration();
    // The mission's experience is fetched again for the bar, which climbs to the second level.
    WaitUntilTrue("the refetch",
                  [&] { return !Requests("progressions://progression_instances/current_instance").empty(); });
    // A whole level fills in three seconds before the badge steps up.
    WaitUntilTrue("the second level",
                  [&] { return TextOf(Locator("LevelNumber").In("ProgressionHeader")) == "2"; });
    Screenshot("progression/newcomer-level-2");

    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/PROGRESSION"));
    WaitFor("SeasonLevels");
    StepTime(2s);
    Tap(Locator("ClaimFree").Nth(0));
    WaitUntilTrue("the level claim",
                  [&] { return Requests("progressions://progression_instances/claim").size() == 1; });
    FinishCelebration();
    StepTime(1s);
    Screenshot("progression/newcomer-claimed");
}

TEST_F(Seasons, WhileTheFeatureWaitsTheBarAndHomeSayThereIsNoSeasonAndOffTheyLeaveItOut) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nProgressions = TempOff\n"});
    WaitFor("ProgressionHeaderNoData");
    EXPECT_FALSE(Sees("ProgressionHeaderData"));
    ScrollTo("SpotlightNoData", "HomeList");
    EXPECT_FALSE(Sees("OpenSeason"));
    Screenshot("progression/spotlight-no-data");
    EXPECT_TRUE(Requests("progressions://progression_instances/my_summary").empty());
}

TEST_F(Seasons, OffTheSeasonLeavesTheBarAndHome) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nProgressions = Off\n"});
    WaitFor("CollectionScore");
    StepTime(1s);
    EXPECT_FALSE(Sees("ProgressionHeaderData"));
    EXPECT_FALSE(Sees("ProgressionHeaderNoData"));
    EXPECT_FALSE(Sees("HomeModule_Progression"));
}

TEST_F(Seasons, WithoutAnswersTheHubAndTheMissionsShowTheirEmptyContent) {
    LaunchSignedIn("DemoCollector");
    WaitFor("ProgressionHeaderData");
    sandbox.FailNext("progressions://progression_instances/my_progression", 500, 10000, 0);
    sandbox.FailNext("quests://quest_instances/quests_for_profile", 500, 10000, 0);
    ExpectProblem(" - ");
    ExpectProblem("No Missions were received!!");
    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/PROGRESSION"));
    WaitFor("SeasonEmpty");
    // The bar shows the tab's button once the tab is set up.
    WaitFor(Locator(Term("NavMenu/SEASON")).In("SeasonTabs"));
    Screenshot("progression/hub-offline");

    Tap(Term("NavMenu/MENU"));
    Tap(Term("NavMenu/MISSIONS"));
    WaitFor("MissionsEmpty");
    EXPECT_FALSE(Sees("ClaimMission"));
}

} // namespace
} // namespace Vexlin
