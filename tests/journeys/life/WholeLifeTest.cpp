#include "cards/collectibles/CollectibleManager.h"
#include "features/giveaways/data/GiveawaysService.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/trade/business/TradeManager.h"
#include "features/trade/presentation/table/TradeDetailInitializationData.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/SandboxClient.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

#include <QQuickItem>

namespace Vexlin::Testing {
namespace {

using namespace Trade;

constexpr auto Fan = "LIFEFAN1";
constexpr auto ClaimTier = "campaigns://journeys/claim_tier";

/// What an edition offers a collector, as its settings say.
struct Edition {
    const char* name;
    bool contests = false;
};

/// A new collector's whole life, tried as they would: the first pages and the tour, signing up, the bonus,
/// a campaign, a pack, a follow and a trade with another collector; then the next start, which must find all
/// of it again. The other collector acts through the back end.
class WholeLife : public CelebrationTaps, public testing::WithParamInterface<Edition> {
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
        Tap(Term("Common/Ok"));
        WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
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
        ScrollTo("ClaimObjective", "JourneyPage");
        Step("14-campaign-claimable");
        Tap("ClaimObjective");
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

// Zezezuve runs contests; Tavion and Halcyra do not.
INSTANTIATE_TEST_SUITE_P(Editions, WholeLife,
                         testing::Values(Edition{"Zezezuve", true}, Edition{"Tavion"}, Edition{"Halcyra"}),
                         [](const testing::TestParamInfo<Edition>& info) { return info.param.name; });

} // namespace
} // namespace Vexlin::Testing
