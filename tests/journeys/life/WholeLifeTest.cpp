#include "cards/collectibles/CollectibleManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/StringTables.h"
#include "core/prefs/AppSettings.h"
#include "engine/geometry/CanvasGroup.h"
#include "features/crafting/data/CraftingService.h"
#include "features/curated/business/CuratedCollectionsService.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/giveaways/data/GiveawaysService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "tests/journeys/upgrades/StarterCrafting.h"
#include "tests/support/app/SandboxClient.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace Vexlin::Testing {
namespace {

using namespace Trade;

constexpr auto Fan = "LIFEFAN1";
constexpr auto ClaimTier = "campaigns://journeys/claim_tier";
/// The crafting hub's first recipe, which takes three Base cards of any set.
constexpr auto FirstRecipe = "CraftingRecipe:craft-first-light";

/// What an edition offers a collector, as its settings say.
struct Edition {
    const char* name;
    bool contests = false;
    bool timeline = false;
    /// Whether its crafting button opens the upgrades and fusion, rather than the crafting hub.
    bool upgrades = false;
    /// Whether its settings screen offers the app's language.
    bool languages = true;
};

/// A new collector's whole life, tried as they would: the first pages and the tour, signing up, the bonus,
/// a campaign, a pack, a follow and a trade with another collector, crafting, the season and its missions,
/// the news, the prize wheel, a showcase, the timeline and the settings; then the next start, which must find
/// all of it again. The other collector acts through the back end.
class WholeLife : public StarterCrafting, public testing::WithParamInterface<Edition> {
protected:
    QString EditionName() const { return GetParam().name; }
    JourneySetup Start() const { return {.edition = EditionName(), .onboarding = true}; }
    QString Foil() const { return "foilfinder-" + EditionName().toLower(); }

    /// Lets the screen settle and keeps a picture of it as step `name` of this edition's life.
    void Step(const QString& name) {
        StepTime(1s);
        Screenshot(QString("life/%1/%2").arg(EditionName(), name));
    }

    /// A tooltip that points at something passes the touches on it through.
    void TapThroughTooltip(const Locator& target) {
        hands.Tap(hands.CentreOf(Find<QQuickItem>(target)));
        StepFrames(2);
    }

    /// The first trade screen explains trading once; the explanation is put away.
    void PutAwayTheTradeGuide() {
        StepTime(1s);
        if (Sees(Term("FTUE/GUIDE_TRADE_CLOSE"))) {
            Tap(Term("FTUE/GUIDE_TRADE_CLOSE"));
            StepTime(1s);
        }
    }

    void OpenCampaigns() {
        Tap(Term("NavMenu/MENU"));
        Tap(Locator::Term("NavMenu/CAMPAIGNS").In(Locator("NavMenuPanel")));
        WaitFor("CampaignHubItem");
        StepTime(1s);
    }

    /// The first card of a collector's collection.
    QString FirstCardOf(const QString& profileId) {
        const auto page = Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesAsync(
            std::nullopt, std::nullopt, "unlocked", QString(), profileId, 1, 10));
        return page && !page->Cards.isEmpty() ? page->Cards.first()->Id() : QString();
    }

    QList<TradeModelPtr> Trades() {
        auto request = std::make_shared<TradeService::TradeInfoRequest>(
            TradeManager::CreateTradeInfoRequest(std::nullopt, SecondaryTradeFilter::All, 0));
        return Await(TradeManager::Instance()->GetTradesAsync(request)).value_or(QList<TradeModelPtr>());
    }

    /// From the first pages' skip button, a new account.
    void SignUp() {
        Tap("Skip");
        Tap(Term("FTUE/SIGN_UP"));
        Tap(Term("Login/GOOGLE_SIGN_UP"));
        Tap(Term("Login/STAND_IN_NEW_ACCOUNT"));
        WaitFor(Term("Login/CHOOSE_USERNAME"));
        Type("NewUsername", Fan);
        Tap("Terms");
        Step("03-sign-up");
        Tap("CreateAccount");
        WaitFor("ProfileHeader");
    }

    /// The first pages, signing up, the bonus and the tour, as far as the store.
    void Join() {
        Launch(Start());
        WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
        Step("01-welcome");
        Swipe(Term("FTUE/FLOW1_PAGE1_BODY"), Direction::Left);
        WaitFor(Term("FTUE/FLOW1_PAGE2_TITLE"));
        Step("02-second-page");
        SignUp();

        WaitFor(Term("Popups/SIGNUP_BONUS_TITLE"));
        Step("04-sign-up-bonus");
        Tap("Claim");
        WaitUntilTrue("the bonus claimed", [&] {
            return Requests(Giveaways::GiveawaysService::CLAIM_BONUS_ENDPOINT).size() == 1;
        });
        FinishCelebration();

        WaitFor(Term("FTUE/GUIDE_WELCOME_TITLE"));
        Step("05-tour-welcome");
        Tap(Term("FTUE/GUIDE_WELCOME_CLOSE"));
        WaitFor(Term("FTUE/GUIDE_CLAIM_REWARD_TITLE"));
        Step("06-tour-reward");
        TapThroughTooltip(Locator("RewardClaim").In(Locator("RewardCard").In("RewardSpotlight").Nth(1)));
        FinishCelebration();
        WaitFor(Term("FTUE/GUIDE_OPEN_STORE_TITLE"));
        TapThroughTooltip(Term("NavBar/STORE"));
        WaitFor(Term("FTUE/GUIDE_VIEW_PRODUCT_TITLE"));
        Step("07-tour-store");
        TapThroughTooltip("Starter bundle");
        WaitFor(Term("FTUE/GUIDE_CLOSING_TITLE"));
        Step("08-tour-closing");
        Tap(Term("FTUE/GUIDE_CLOSING_CLOSE"));
        WaitUntilGone(Term("FTUE/GUIDE_CLOSING_TITLE"));
        PressBack();
        StepTime(1s);
    }

    /// Joins the newcomers' campaign, whose first tier asks for a pack opened.
    void JoinTheCampaign() {
        OpenCampaigns();
        Step("10-campaigns");
        Tap("Rookie Rally");
        WaitFor("JoinCampaign");
        Tap("JoinCampaign");
        WaitFor("Warm up");
        Step("11-campaign-joined");
    }

    /// Buys a pack in the store and opens it.
    void BuyAndOpenAPack() {
        Tap(Term("NavBar/STORE"));
        WaitFor("Offers");
        const QString pack = sandbox.PackName(EditionName(), "pack-premier");
        ScrollTo(pack, "StoreFront");
        Tap(pack);
        WaitFor(Term("Store/BUY"));
        Step("12-product");
        Tap(Locator(Term("Store/BUY")).Nth(0));
        WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
        const std::size_t purchases = Requests("store://purchase").size();
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == purchases + 1; });
        WaitFor("PackStep");
        Step("13-pack");
        for (int tap = 0; tap < TapsToEnd && !Sees(Term("Store/BUY")); ++tap) {
            if (CelebrationShows()) {
                TapCelebration();
            }
            StepTime(1s);
        }
        WaitFor(Term("Store/BUY"));
    }

    /// The opened pack meets the campaign's first tier, whose reward is claimed.
    void ClaimTheCampaignTier() {
        OpenCampaigns();
        Tap("Rookie Rally");
        WaitFor("Warm up");
        // Halcyra lays each objective out as a block with a claim of its own; the others claim the tier.
        const QString claim = EditionName() == "Halcyra" ? "ClaimObjectiveItem" : "ClaimObjective";
        ScrollTo(claim, "JourneyPage");
        Step("14-campaign-claimable");
        Tap(claim);
        WaitUntilTrue("the tier claimed", [&] { return Requests(ClaimTier).size() == 1; });
        FinishCelebration();
        WaitFor("Pick a path");
        Step("15-campaign-next-tier");
    }

    /// A figure of a collector's social data, such as "total_followers", as a third collector reads it.
    int SocialFigure(const QString& profileId, const char* figure) {
        SandboxClient reader = sandbox.NewClient();
        reader.app = EditionName().toLower();
        reader.SignIn("PackRipper");
        const SandboxAnswer answer =
            reader.Post("users://profiles/find_one_with_social", {{"id", profileId.toStdString()}});
        return int(answer.At(std::string("/data/profile/social_data/") + figure).to_number<double>());
    }
    int FoilsFollowers() { return SocialFigure(Foil(), "total_followers"); }

    void OpenFoilsProfile() {
        const Profile::ProfileViewModel theirs =
            Await(Profile::ProfileManager::Instance()->GetProfileWithId(Foil()));
        Profile::ProfileHeaderView::OpenProfileScreen(theirs, false);
        WaitFor(Locator("FoilFinder").Nth(0));
        StepTime(1s);
    }

    /// Follows FoilFinder from their profile: from its follow button where the edition's page has one,
    /// otherwise from the header's.
    void FollowFoil() {
        const int before = FoilsFollowers();
        OpenFoilsProfile();
        WaitUntilGone("Toaster");
        Step("16-foils-profile");
        Tap(Sees("FollowCollector") ? Locator("FollowCollector") : Locator::Term("Social/FOLLOW").Nth(0));
        WaitFor(Locator::Term("Social/FOLLOWING").Nth(0));
        Step("17-following");
        WaitUntilTrue("the follow counted", [&] { return FoilsFollowers() == before + 1; });
    }

    /// FoilFinder offers one of their cards for one of the pack's; the collector accepts it.
    void TradeWithFoil() {
        const QString mine = FirstCardOf(Profile::ProfileManager::Instance()->ProfileId());
        const QString theirs = FirstCardOf(Foil());
        ASSERT_FALSE(mine.isEmpty());
        ASSERT_FALSE(theirs.isEmpty());
        SandboxClient foil = sandbox.NewClient();
        foil.app = EditionName().toLower();
        foil.SignIn("FoilFinder");
        const SandboxAnswer offered =
            foil.Post("trading://trades/create",
                      {{"to_id", Profile::ProfileManager::Instance()->ProfileId().toStdString()},
                       {"from_definition_ids", {{theirs.toStdString(), 1}}},
                       {"to_definition_ids", {{mine.toStdString(), 1}}},
                       {"comment", "Welcome! A swap to start your binder?"}});
        ASSERT_EQ(offered.status, 200) << offered.body.toStdString();

        TradeModelPtr offer;
        for (const TradeModelPtr& trade : Trades()) {
            if (trade->TradeInfo->FromId == Foil() && trade->Acceptable()) {
                offer = trade;
            }
        }
        ASSERT_TRUE(offer);
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            LayoutDefinitions::GetLocalUserTradeDetailScreen(
                std::make_shared<TradeDetailInitializationData>(offer, false, std::nullopt, true)));
        WaitFor("Accept");
        PutAwayTheTradeGuide();
        Step("18-trade-offer");
        Tap("Accept");
        WaitFor(Term("Trades/Proceed"));
        Step("19-trade-accept");
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the trade accepted", [&] { return Requests("trading://trades/accept").size() == 1; });
        StepTime(1s);
        Step("20-trade-done");
        const auto record = sandbox.Record("trades", offer->Id());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->at("trade_state"), boost::json::value("accepted"))
            << "FoilFinder's side is done too";
    }

    /// A first start in the edition that ends signed up, on home, without the bonus and the tour.
    void JoinQuickly() {
        Launch({.edition = EditionName()});
        WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
        SignUp();
    }

    void OpenCrafting() {
        Tap("More");
        Tap(Term("NavBar/CRAFTING"));
        StepTime(1s);
    }

    /// Buys packs until the crafting hub's first recipe counts the three Base cards it takes, and ends on the
    /// hub with that recipe in view. A pack's cards are drawn by its odds, and about one pack in eight holds
    /// fewer than three Base cards: the recipe then shows its lock and its count, and the collector buys
    /// another, as anyone short of a recipe would.
    void GatherTheFirstRecipesCards() {
        constexpr int MostPacks = 4;
        const Locator count = Locator("CraftingInputCount").In(FirstRecipe);
        for (int packs = 1;; ++packs) {
            BuyAndOpenAPack();
            OpenCrafting();
            WaitFor("Daybreak");
            ScrollTo(count, "CraftingSets");
            const QString owned = TextOf(count);
            if (owned.section(" / ", 0, 0).toInt() >= owned.section(" / ", 1, 1).toInt()) {
                return;
            }
            ASSERT_LT(packs, MostPacks) << "still short of the recipe's cards: " << owned.toStdString();
        }
    }

    /// Where the crafting button opens the crafting hub: its first recipe, which a newcomer's pack or two
    /// pays for, is started, its wait skipped for gems and its reward claimed.
    void CraftTheFirstRecipe() {
        using Crafting::CraftingService;
        const Locator recipe(FirstRecipe);
        GatherTheFirstRecipesCards();
        if (HasFatalFailure()) {
            return;
        }
        Step("35-crafting");
        ScrollTo(Locator("CraftingStart").In(recipe), "CraftingSets");
        Tap(Locator("CraftingStart").In(recipe));
        // It takes any three cards, which the collector lets the app choose.
        WaitFor("CraftingAutoSelect");
        StepTime(1s);
        Tap("CraftingAutoSelect");
        WaitUntilTrue("three cards chosen", [&] { return TextOf("CraftingSelectedCount") == "3/3"; });
        Step("36-crafting-cards");
        Tap("CraftingSelectionAccept");
        WaitFor("CraftingConfirmation");
        StepTime(1s);
        Tap("CraftingConfirm");
        WaitUntilTrue("the craft started",
                      [&] { return !Requests(CraftingService::CRAFTING_START_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(CraftingService::CRAFTING_START_ENDPOINT).back().status, 200);
        StepTime(2s);
        ScrollTo(Locator("CraftingSkip").In(recipe), "CraftingSets");
        Step("37-crafting-started");
        Tap(Locator("CraftingSkip").In(recipe));
        WaitFor(Term("Common/SkipCraftingTitle"));
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the wait skipped",
                      [&] { return !Requests(CraftingService::CRAFTING_SKIP_ENDPOINT).empty(); });
        StepTime(2s);
        ScrollTo(Locator("CraftingClaim").In(recipe), "CraftingSets");
        Step("38-crafting-claimable");
        Tap(Locator("CraftingClaim").In(recipe));
        WaitUntilTrue("the craft claimed",
                      [&] { return !Requests(CraftingService::CRAFTING_CLAIM_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(CraftingService::CRAFTING_CLAIM_ENDPOINT).back().status, 200);
        TapThroughCelebration();
        Step("39-crafting-claimed");
    }

    QString SeasonLevel() { return TextOf(Locator("LevelNumber").In("ProgressionHeader")); }

    void OpenFromMenu(const QString& term, const Locator& shown) {
        Tap(Term("NavMenu/MENU"));
        Tap(Locator::Term(term).In(Locator("NavMenuPanel")));
        WaitFor(shown);
        StepTime(1s);
    }

    /// A newcomer's first mission, whose experience lifts the season to its second level.
    void ClaimTheFirstMission() {
        OpenFromMenu("NavMenu/MISSIONS", "ClaimMission");
        EXPECT_EQ(TextOf(Locator("MissionTitle").Nth(0)), "Welcome aboard");
        Step("40-missions");
        Tap("ClaimMission");
        WaitUntilTrue("the mission claimed",
                      [&] { return Requests("quests://quest_instances/claim").size() == 1; });
        TapThroughCelebration();
        WaitUntilTrue("the second level", [&] { return SeasonLevel() == "2"; });
        Step("41-mission-claimed");
    }

    /// The season's first level is claimed in its hub.
    void ClaimTheFirstLevel() {
        OpenFromMenu("NavMenu/PROGRESSION", "SeasonLevels");
        StepTime(1s);
        Step("42-season");
        ScrollTo(Locator("ClaimFree").In("SeasonLevels").Nth(0), "SeasonLevels");
        Tap(Locator("ClaimFree").In("SeasonLevels").Nth(0));
        WaitUntilTrue("the level claimed",
                      [&] { return Requests("progressions://progression_instances/claim").size() == 1; });
        TapThroughCelebration();
        Step("43-level-claimed");
    }

    void OpenTheNews() {
        NavigationManager::Instance()->NavigateToArticles(false);
        WaitFor(Locator("Article").In("Articles"));
        StepTime(1s);
    }

    /// Reads the article with a reward to claim and claims it.
    void ClaimAnArticlesReward() {
        OpenTheNews();
        Step("44-news");
        Tap(Locator("Article").In("Articles").Nth(1));
        WaitFor("ClaimReward");
        // Its pictures come in first, and the page grows with them.
        StepTime(2s);
        ScrollTo(Locator("ClaimReward").Nth(0), "ArticlePage");
        Step("45-article");
        Tap(Locator("ClaimReward").Nth(0));
        WaitUntilTrue("the widget claimed",
                      [&] { return Requests("articles://claimable_widget_instances/claim").size() == 1; });
        TapThroughCelebration();
        WaitFor(Locator::Containing(ClaimedWord()));
        Step("46-article-claimed");
    }
    static QString ClaimedWord() { return Term("Awards/CLAIMED").section(" ", 0, 0); }

    /// The prize wheel from the menu, spun once; the back end picks the prize.
    void SpinThePrizeWheel() {
        OpenFromMenu("NavMenu/ARCADE", "Spin");
        WaitUntilTrue("the prizes", [&] { return Requests("arcade://tbr/get_wallet").size() >= 1; });
        Step("47-prize-wheel");
        Tap("Spin");
        WaitUntilTrue("the spin", [&] { return Requests("arcade://arcade_instances/play").size() == 1; });
        StepTime(6s);
        Journey::FinishCelebration(30, true);
        Step("48-prize-won");
        EXPECT_EQ(Requests("arcade://arcade_instances/play").back().status, 200);
    }

    /// A showcase of the pack's cards, with one of them featured.
    void MakeAShowcase() {
        using Curated::CuratedCollectionsService;
        ASSERT_TRUE(
            Await(DeepLinkManager::Navigate("curated_collections:personal", DeepLinkSource::LINK_WIDGET)));
        WaitFor("CreateCollection");
        StepTime(1s);
        Tap("CreateCollection");
        WaitFor(Term("CuratedCollections/TITLE_CHOOSE_COLLECTION_NAME"));
        Type(Locator::Term("CuratedCollections/ENTER_TITLE_PLACEHOLDER"), "First Pulls");
        Tap(Term("Common/CREATE"));
        WaitFor("AddFirstCard");
        Tap("AddFirstCard");
        WaitFor("SelectionAdd");
        for (int count = 0; count < 2; ++count) {
            Tap(Locator("SelectionAdd").Nth(0));
            StepTime(0.5s);
        }
        Tap("PreviewSelection");
        WaitFor("AcceptSelection");
        Tap("AcceptSelection");
        WaitFor("AddFeatured");
        Tap("AddFeatured");
        WaitFor("SelectionAdd");
        Tap(Locator("SelectionAdd").Nth(0));
        StepTime(0.5s);
        Tap("AcceptSelection");
        WaitFor("Apply");
        StepTime(1s);
        Step("50-showcase");
        Tap("Apply");
        WaitUntilTrue("the showcase saved",
                      [&] { return !Requests(CuratedCollectionsService::UPDATE_ENDPOINT).empty(); });
        WaitFor("CollectionMenu");
        EXPECT_EQ(Requests(CuratedCollectionsService::UPDATE_ENDPOINT).back().status, 200);
        StepTime(1s);
        Step("51-showcase-saved");
    }

    void OpenTheTimeline() {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetCollectorTimelinePostsScreen({}, {}));
        WaitFor(Locator("TimelinePostText").Nth(0));
        StepTime(1s);
    }

    /// Likes another collector's post on the collector timeline, and posts one of the pack's cards there.
    void LikeAPostAndPostACard() {
        using Feed::CollectorTimelineService;
        OpenTheTimeline();
        // The first post is one that the demo collector liked; the second is somebody else's too.
        ScrollTo(Locator("Like").In("TimelinePosts").Nth(1), Locator("TimelinePosts"));
        Tap(Locator("Like").In("TimelinePosts").Nth(1));
        WaitUntilTrue("the like sent",
                      [&] { return !Requests(CollectorTimelineService::LIKE_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(CollectorTimelineService::LIKE_ENDPOINT).back().status, 200);
        StepTime(1s);
        Step("52-timeline-liked");

        Tap(Locator("AddTimelinePost").In("PublicTimeline"));
        Tap("NewRegularPost");
        WaitFor(Locator("AddItems"));
        StepTime(1s);
        if (Sees(Term("Common/Agree"))) {
            Tap(Term("Common/Agree"));
        }
        Tap("AddItems");
        WaitFor("SelectionAdd");
        Tap(Locator("SelectionAdd").Nth(0));
        StepTime(0.5s);
        Tap(Term("Common/Ok"));
        WaitFor(Locator("Comment"));
        Type(Locator("Comment"), "My first pull!");
        Step("53-timeline-post");
        Tap(Locator("Post"));
        WaitUntilTrue("the post sent",
                      [&] { return !Requests(CollectorTimelineService::POSTS_ENDPOINT).empty(); });
        EXPECT_EQ(Requests(CollectorTimelineService::POSTS_ENDPOINT).back().status, 200);
        // It leads to the collector's own timeline, which shows the new post.
        WaitFor(Locator("TimelinePostText").In("PersonalTimeline"));
        EXPECT_TRUE(Sees("My first pull!"));
        StepTime(1s);
        Step("54-timeline-posted");
    }

    /// Enters the upcoming "Quick Kick", whose one game starts minutes after the contests' clock, with a
    /// lineup of the pack's cards.
    void EnterAContest() {
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("contests:upcoming", DeepLinkSource::LINK_WIDGET)));
        WaitFor("Welcome Cup");
        StepTime(1s);
        Step("61-contests");
        ScrollTo("Quick Kick", "UpcomingContests");
        Tap("Quick Kick");
        WaitFor(Locator("JoinContest").In("UpcomingContestDetails"));
        StepTime(1s);
        Tap(Locator("JoinContest").In("UpcomingContestDetails"));
        StepTime(1s);
        if (Sees(Term("Common/Ok"))) {
            Tap(Term("Common/Ok"));
        }
        WaitFor("LineupEditorContent");
        StepTime(2s);
        EXPECT_EQ(Requests("contests://contest_instances/join").back().status, 200);
        // Each position takes one of the pack's cards, where the pack held one that plays there; the last
        // slot takes any.
        for (int slot = 0; slot < 5; ++slot) {
            const Locator empty = Locator("SlotAdd").In(Locator("ContestLineupSlot").Nth(slot));
            if (!Sees(empty)) {
                continue;
            }
            Tap(empty);
            StepTime(1s);
            if (Sees(Locator("SelectionAdd").In("LineupPicker"))) {
                Tap(Locator("SelectionAdd").In("LineupPicker").Nth(0));
                StepTime(0.5s);
            }
        }
        Step("62-lineup");
        Tap("ConfirmLineup");
        Tap(Term("Common/Continue"));
        WaitFor("EditLineup");
        StepTime(1s);
        EXPECT_EQ(Requests("contests://contest_instances/update_lineup").back().status, 200);
        Step("63-lineup-saved");
    }

    /// The entry's score as its scoring tab shows it.
    QString ContestScore() {
        Tap(Term("Contests/CONTEST_SCORING"));
        WaitFor("ContestScore");
        StepTime(1s);
        return TextOf("ContestScore");
    }

    /// From home's top row.
    void OpenSettings() {
        Tap(Term("NavBar/HOME"));
        WaitFor("HomeList");
        Tap(Term("NavMenu/SETTINGS"));
        WaitFor("SettingsList");
        StepTime(1s);
    }

    /// Turns the app to German where the settings offer the language, and the trade notifications off.
    void ChangeTheSettings() {
        OpenSettings();
        Step("55-settings");
        if (GetParam().languages) {
            ScrollTo("Languages", "SettingsList");
            Tap("Languages");
            WaitFor("Deutsch");
            Tap("Deutsch");
            Tap(Term("Common/Ok"));
            StepTime(1s);
            EXPECT_EQ(StringTables::Instance()->CurrentLanguage(), "German");
            EXPECT_TRUE(Sees(Term("Settings/LANGUAGE"))) << "the screen speaks German now";
            // The notifications stand above the language.
            ScrollTo("TradeNotifications", "SettingsList", Direction::Down);
        } else {
            ScrollTo("TradeNotifications", "SettingsList");
        }
        Tap("TradeNotifications");
        StepTime(1s);
        EXPECT_FALSE(AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
        Step("56-settings-changed");
    }
};

TEST_P(WholeLife, JoinsTakesTheTourClaimsTheBonusAndACampaignTierAndFindsThemAfterARestart) {
    EarlierRun([this] {
        Join();
        JoinTheCampaign();
        BuyAndOpenAPack();
        ClaimTheCampaignTier();
    });
    // The next start goes straight home, signed in, with the bonus, the tour and the tier behind it.
    Launch(Start());
    WaitFor(Fan);
    StepTime(3s);
    EXPECT_FALSE(Sees(Term("FTUE/FLOW1_PAGE1_TITLE")));
    EXPECT_FALSE(Sees(Term("Popups/SIGNUP_BONUS_TITLE")));
    EXPECT_FALSE(Sees(Term("FTUE/GUIDE_WELCOME_TITLE")));
    Step("30-after-restart");
    OpenCampaigns();
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    Step("31-campaign-after-restart");
}

// The rest of the life, from a new account of its own, so that each part keeps within a test's time.
TEST_P(WholeLife, FollowsAndTradesWithAnotherCollectorAndFindsBothAfterARestart) {
    EarlierRun([this] {
        Launch({.edition = EditionName()});
        WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
        SignUp();
        BuyAndOpenAPack();
        FollowFoil();
        TradeWithFoil();
    });
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    EXPECT_EQ(SocialFigure(Profile::ProfileManager::Instance()->ProfileId(), "total_following"), 1);
    OpenFoilsProfile();
    EXPECT_TRUE(Sees(Locator::Term("Social/FOLLOWING").Nth(0)));
    Step("32-still-following");
    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    Step("33-collection-after-restart");
}

// A third new account crafts. Where the edition upgrades, the starter bundle pays for an upgrade and a
// fusion, whose gold card is there at the next start; elsewhere a recipe of the crafting hub is made.
TEST_P(WholeLife, CraftsAndFindsWhatItMadeAfterARestart) {
    EarlierRun([this] {
        JoinQuickly();
        if (!GetParam().upgrades) {
            CraftTheFirstRecipe();
            return;
        }
        BuyTheStarterBundle();
        OpenTheBundlesSet();
        WaitUntilTrue("the bundle's tokens", [&] { return TextOf("TokenBalance") == "25"; });
        StepTime(2s);
        Step("35-upgrades");
        UpgradeTheFirstCard();
        Step("36-upgraded");
        FuseTheSilverRecipe();
        Step("37-fusion-skipped");
        ClaimTheFusion();
        Step("38-fusion-claimed");
    });
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    OpenCrafting();
    if (!GetParam().upgrades) {
        WaitFor("Daybreak");
        EXPECT_FALSE(Sees(Locator("CraftingClaim").In(FirstRecipe)))
            << "the craft was claimed once and for all";
        Step("39-crafting-after-restart");
        return;
    }
    const auto gold = Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesAsync(
        ValueMap{{"parallel_id", "gold"}}, std::nullopt, "mine", QString(),
        Profile::ProfileManager::Instance()->ProfileId(), 1, 10));
    ASSERT_TRUE(gold);
    EXPECT_FALSE(gold->Cards.isEmpty()) << "the fusion's gold card is the collector's";
    // The upgrades open on the set chosen last, whose tokens the upgrade spent.
    WaitFor("SetName");
    EXPECT_EQ(TextOf("SetName"), "Ascension");
    WaitUntilTrue("the set's tokens", [&] { return TextOf("TokenBalance") == "0"; });
    Step("39-upgrades-after-restart");
}

// A fourth claims what the season, the missions, the news and the prize wheel give.
TEST_P(WholeLife, ClaimsAMissionALevelAnArticlesRewardAndASpinAndFindsThemAfterARestart) {
    EarlierRun([this] {
        JoinQuickly();
        WaitFor("ProgressionHeaderData");
        EXPECT_EQ(SeasonLevel(), "1");
        ClaimTheFirstMission();
        ClaimTheFirstLevel();
        ClaimAnArticlesReward();
        SpinThePrizeWheel();
    });
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    WaitFor("ProgressionHeaderData");
    EXPECT_EQ(SeasonLevel(), "2");
    OpenFromMenu("NavMenu/MISSIONS", "MissionList");
    EXPECT_FALSE(Sees("Welcome aboard")) << "the first mission is claimed already";
    Step("57-missions-after-restart");
    OpenTheNews();
    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ArticleBody");
    StepTime(2s);
    ScrollTo(Locator::Containing(ClaimedWord()), "ArticlePage");
    EXPECT_TRUE(Sees(Locator::Containing(ClaimedWord()))) << "the widget's reward is claimed already";
    Step("58-article-after-restart");
}

// A fifth makes a showcase, posts to the timeline where the edition has one, and changes the settings, which
// the next start keeps, in German where the settings offer the language (Tavion's older screen does not).
TEST_P(WholeLife, ShowcasesPostsAndChangesTheSettingsAndFindsThemAfterARestart) {
    EarlierRun([this] {
        JoinQuickly();
        BuyAndOpenAPack();
        MakeAShowcase();
        // Only Tavion keeps a collector timeline.
        if (GetParam().timeline) {
            LikeAPostAndPostACard();
        }
        ChangeTheSettings();
    });
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    EXPECT_EQ(StringTables::Instance()->CurrentLanguage(), GetParam().languages ? "German" : "English");
    EXPECT_FALSE(AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
    ASSERT_TRUE(
        Await(DeepLinkManager::Navigate("curated_collections:personal", DeepLinkSource::LINK_WIDGET)));
    WaitFor("First Pulls");
    Step("59-showcase-after-restart");
    if (GetParam().timeline) {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetCollectorTimelinePostsScreen(
                                            Profile::ProfileManager::Instance()->ProfileId(), {}));
        WaitFor("My first pull!");
        Step("60-own-post-after-restart");
    }
}

// A sixth enters a contest with a lineup where the edition runs contests, follows its game, which scores the
// lineup and moves the standings, and finds the entry at the next start.
TEST_P(WholeLife, EntersAContestSeesItScoredAndFindsTheEntryAfterARestart) {
    if (!GetParam().contests) {
        GTEST_SKIP() << "the edition runs no contests";
    }
    EarlierRun([this] {
        AllowProblem("Failed to find vfx definition");
        JoinQuickly();
        BuyAndOpenAPack();
        EnterAContest();
        // Past the kick-off and into the game, which scores the lineup's cards whose players play in it.
        StepTime(40min, 1min);
        EXPECT_TRUE(ContestScore().contains(QRegularExpression("\\d"))) << "the entry has a score";
        Step("64-contest-scored");
        Tap(Term("Contests/CONTEST_STANDINGS"));
        WaitFor("StandingsPage");
        WaitUntilTrue("the standings", [&] { return TextOf("StandingsPage") != "..."; });
        EXPECT_TRUE(Sees(Locator::Containing(Fan))) << "the collector stands among the contenders";
        Step("65-standings");
        // As the game goes on, the standings are fetched again with the scores the plays have moved.
        const size_t fetched = Requests("leaderboards://leaderboard_entries/get").size();
        StepTime(30min, 1min);
        WaitUntilTrue("the standings again",
                      [&] { return Requests("leaderboards://leaderboard_entries/get").size() > fetched; });
        EXPECT_TRUE(Sees(Locator::Containing(Fan)));
        Step("66-standings-later");
    });
    AllowProblem("Failed to find vfx definition");
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("contests:joined", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("JoinedContestBody").Nth(0));
    ScrollTo("Quick Kick", "JoinedContests");
    Step("67-joined-after-restart");
}

/// The multi-edition build: the life starts in the host edition and goes on in another that it carries.
class LifeAcrossEditions : public WholeLife {
protected:
    static constexpr auto Other = "Halcyra";

    /// The names of the cards in the running edition's collection of the signed-in collector.
    QStringList CollectedNames() {
        const auto page = Await(Collectibles::CollectibleManager::Instance()->GetCollectiblesAsync(
            std::nullopt, std::nullopt, "mine", QString(), Profile::ProfileManager::Instance()->ProfileId(),
            1, 50));
        QStringList names;
        for (const auto& card : page ? page->Cards : QList<Collectibles::CollectibleModelPtr>()) {
            names.append(card->InternalName());
        }
        return names;
    }

    /// The collector also opened the other edition's own app once, as the back end sees it: that gave them a
    /// profile there, with the card that every newcomer holds.
    void VisitTheOtherEditionOnce() {
        QString identity;
        for (const auto& account : sandbox.Records("users")) {
            if (account.as_object().contains("user_name") &&
                account.at("user_name") == boost::json::value(Fan)) {
                identity = QString::fromStdString(std::string(account.at("provider_key").as_string()));
            }
        }
        ASSERT_TRUE(identity.contains('/'));
        SandboxClient visit = sandbox.NewClient();
        visit.app = QString(Other).toLower();
        visit.AdoptSession(
            visit.Post("auth://auth/signin", {{"auth_type", identity.section('/', 0, 0).toStdString()},
                                              {"identifier", identity.section('/', 1).toStdString()},
                                              {"access", "stand-in-token"}}));
    }

    /// From the host edition's menu, its launcher, and the other edition's tile there. `when` names the
    /// pictures.
    void SwitchToTheOtherEdition(const QString& when) {
        const QString hostProfile = Profile::ProfileManager::Instance()->ProfileId();
        OpenFromMenu("NavMenu/LAUNCHER", "Username");
        EXPECT_EQ(Find<QQuickItem>(Other)->findChild<CanvasGroup*>()->Alpha(), 1.0F)
            << "the collector has a profile there";
        Step(when + "-launcher");
        Tap(Other);
        ASSERT_TRUE(StepUntil([] { return GameConfig::App() == GameConfig::AppName::Halcyra; }));
        WaitForTheNewScreen();
        WaitFor(Fan);
        StepTime(2s);
        // The profile of that edition, with its own wallet.
        EXPECT_NE(Profile::ProfileManager::Instance()->ProfileId(), hostProfile);
        ASSERT_TRUE(Profile::ProfileManager::CurrentProfile());
        EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Coins(), 5000);
    }

    /// The other edition's home, store and collection, with nothing of the host's.
    void FindTheOtherEditionsOwn(const QStringList& hostCards, const QString& when) {
        Step(when + "-other-home");
        const QStringList theirs = CollectedNames();
        EXPECT_EQ(theirs.size(), 1) << "the newcomer's card there, and none of the host's";
        for (const QString& name : hostCards) {
            EXPECT_FALSE(theirs.contains(name)) << qPrintable(name);
        }
        Tap(Term("NavBar/STORE"));
        WaitFor("Offers");
        const QString pack = sandbox.PackName(Other, "pack-premier");
        ScrollTo(pack, "StoreFront");
        EXPECT_FALSE(Sees(sandbox.PackName(EditionName(), "pack-premier")));
        Step(when + "-other-store");
        Tap(Term("NavBar/COLLECTION"));
        WaitFor(Locator("CollectibleThumbnail").Nth(0));
        StepTime(1s);
        EXPECT_EQ(CountSeen(Locator("CollectibleThumbnail")), 1);
        Step(when + "-other-collection");
    }

    /// The menu's launcher entry leads back to the host edition's home.
    void GoBackToTheHost() {
        Tap(Term("NavMenu/MENU"));
        Tap(Locator::Term("NavMenu/LAUNCHER").In(Locator("NavMenuPanel")));
        ASSERT_TRUE(StepUntil([] { return GameConfig::IsDefaultAppSet(); }));
        WaitFor("HomeList");
        StepTime(1s);
    }
};

// A new collector of the host edition opens a pack there, switches to another edition that they once visited,
// finds its own cards, store and home there, comes back, and after a restart finds both lives as they left
// them.
TEST_P(LifeAcrossEditions, SwitchesEditionAndFindsBothAfterARestart) {
    EarlierRun([this] {
        JoinQuickly();
        BuyAndOpenAPack();
        const QStringList hostCards = CollectedNames();
        ASSERT_FALSE(hostCards.isEmpty());
        VisitTheOtherEditionOnce();
        SwitchToTheOtherEdition("70");
        FindTheOtherEditionsOwn(hostCards, "71");
        GoBackToTheHost();
        Step("72-host-again");
        EXPECT_EQ(CollectedNames(), hostCards);
    });
    Launch({.edition = EditionName()});
    WaitFor(Fan);
    EXPECT_TRUE(GameConfig::IsDefaultAppSet());
    const QStringList hostCards = CollectedNames();
    EXPECT_GE(hostCards.size(), 3) << "the pack's cards";
    Tap(Term("NavBar/COLLECTION"));
    WaitFor(Locator("CollectibleThumbnail").Nth(0));
    StepTime(1s);
    Step("73-host-after-restart");
    SwitchToTheOtherEdition("74-after-restart");
    FindTheOtherEditionsOwn(hostCards, "75-after-restart");
    GoBackToTheHost();
}

INSTANTIATE_TEST_SUITE_P(Host, LifeAcrossEditions, testing::Values(Edition{"Quennel"}),
                         [](const testing::TestParamInfo<Edition>& info) { return info.param.name; });

// Zezezuve runs contests and upgrades cards; Tavion and Halcyra do neither. Tavion alone keeps a collector
// timeline.
INSTANTIATE_TEST_SUITE_P(Editions, WholeLife,
                         testing::Values(Edition{"Zezezuve", true, false, true},
                                         Edition{"Tavion", false, true, false, false}, Edition{"Halcyra"}),
                         [](const testing::TestParamInfo<Edition>& info) { return info.param.name; });

} // namespace
} // namespace Vexlin::Testing
