/*
 * Drives the campaign screens of the running app from the hub to a journey, its claims, offers,
 * tray, feed and restart, and checks what is on screen against the requests and analytics that the
 * taps cause. Most tests sign in, open the hub through the fixture and pick a campaign by its
 * title, which selects the state under test. Claims end in a celebration that covers the page, so
 * a test has to wait for it and tap it away before it looks at the journey again.
 */
#include "engine/objects/Engine.h"
#include "tests/journeys/redemption/CelebrationTaps.h"
#include "tests/support/app/Sight.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin {
namespace {

using Testing::Locator;

constexpr auto ClaimTier = "campaigns://journeys/claim_tier";

/// The campaign screens in the running app.
struct Campaigns : Testing::CelebrationTaps {
    void OpenHub() {
        Tap(Term("NavMenu/MENU"));
        // The tap is confined to the menu's panel, so the same words elsewhere on the screen
        // cannot be hit instead.
        Tap(Locator::Term("NavMenu/CAMPAIGNS").In(Locator("NavMenuPanel")));
        WaitFor("CampaignHubItem");
        StepTime(1s);
    }

    // True while either labelled prompt or the celebration itself is on screen. Tests wait for
    // this before they call FinishCelebration, which would otherwise count the time before a late
    // celebration as quiet and return too early.
    bool Celebrating() {
        return Sees(Term("Redemption/SKIP")) || Sees(Term("Redemption/TAP_TO_CONTINUE")) ||
               CelebrationShows();
    }

    /// Taps on until nothing of a celebration has shown for a while, between its packs too.
    void FinishCelebration() {
        // Counts the half-second steps in a row that showed nothing. Six of them, 3 seconds, end
        // the loop; a prompt seen after five quiet steps sets the count back to 0, so a pause
        // between two packs does not end it. TapsToEnd bounds the loop if the celebration never
        // stops.
        int quiet = 0;
        for (int tap = 0; tap < TapsToEnd && quiet < 6; ++tap) {
            StepTime(0.5s);
            ++quiet;
            // The labelled prompts are looked for before the bare celebration, so a tap goes to
            // the prompt when both show. One step makes at most one tap, and the next step looks
            // at the screen anew.
            if (Sees(Term("Redemption/SKIP"))) {
                Tap(Term("Redemption/SKIP"));
                quiet = 0;
            } else if (Sees(Term("Redemption/TAP_TO_CONTINUE"))) {
                Tap(Term("Redemption/TAP_TO_CONTINUE"));
                quiet = 0;
            } else if (CelebrationShows()) {
                TapCelebration();
                quiet = 0;
            }
        }
    }
};

// A link from inside the app leaves the way back as it was; one from outside it starts afresh.
TEST_F(Campaigns, TheBareLinkOpensTheHubAndClearsTheWayBackOnlyWhenItsSourceDoes) {
    LaunchSignedIn("DemoCollector");
    const auto navigation = NavigationManager::Instance();
    for (const auto& [source, keepsTheWayBack] :
         {std::pair(DeepLinkSource::LINK_WIDGET, true), std::pair(DeepLinkSource::NOTIFICATION, false)}) {
        // Each source starts from home. Without this the second round would begin on the hub that
        // the first one opened, with that round's way back still in place.
        navigation->NavigateHome(true);
        WaitFor(Term("NavMenu/MENU"));
        StepTime(1s);
        ASSERT_TRUE(Await(DeepLinkManager::Navigate("campaigns", source)));
        WaitFor("CampaignHubItem");
        StepTime(1s);
        // The source's number is printed on failure, since both rounds share this line.
        EXPECT_EQ(navigation->CanNavigateBack(), keepsTheWayBack) << static_cast<int>(source);
    }
}

TEST_F(Campaigns, TheHubListsJoinedCampaignsFirstAndOpensTheirJourneys) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    Screenshot("campaigns/hub");
    // Exactly one request: opening the hub must not ask for its list twice.
    EXPECT_EQ(Requests("campaigns://campaigns/my_hub").size(), 1);
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    StepTime(1s);
    Screenshot("campaigns/journey");
    ScrollTo("ClaimObjective", "JourneyPage");
    Screenshot("campaigns/journey-claim");
    // Scrolled down to the claim, the tiers stay whole in sight above the tier's body.
    for (int at = 0; at < 3; ++at) {
        // The tier's full rectangle is mapped to the stage, and its height is compared with the
        // height that can really be seen. A tier 80 high with 10 cut off at the top would give 70
        // against 80 and fail; the tolerance of 1 only absorbs rounding.
        const Ref<QQuickItem> tier = Find<QQuickItem>(Locator("TierButton").Nth(at));
        const QRectF whole = tier->mapRectToItem(Engine::Stage(), tier->boundingRect());
        EXPECT_NEAR(Testing::Sight::VisibleRect(tier.Get()).height, whole.height(), 1.0) << "tier " << at + 1;
    }
    Tap(Locator("TierButton").Nth(0));
    WaitFor("Warm up");
}

TEST_F(Campaigns, ACollectorJoinsOpensAPackClaimsTheObjectiveAndFindsTheJourneyInTheTray) {
    LaunchSignedIn("FoilFinder");
    OpenHub();
    Tap("Rookie Rally");
    WaitFor("JoinCampaign");
    StepTime(1s);
    Screenshot("campaigns/join");
    Tap("JoinCampaign");
    WaitFor("Warm up");
    // The click is logged by the tap on JoinCampaign, and the count of 1 also rules out a second
    // event from the page that replaces it.
    EXPECT_EQ(Analytics().Count("campaigns.details.join_clicked"), 1);
    StepTime(1s);
    Screenshot("campaigns/joined");

    // A pack opened in the store meets the first tier's requirement, which a toast tells.
    Tap(Term("NavMenu/STORE"));
    WaitFor("Weekend offer");
    Tap("Weekend offer");
    WaitFor(Term("Store/BUY"));
    StepTime(1s);
    Tap(Term("Store/BUY"));
    WaitFor(Term("Store/PURCHASE_CONFIRMATION_TITLE"));
    Tap(Term("Common/Ok"));
    // The request is waited for rather than checked at once, because the purchase goes out some
    // steps after the confirmation is tapped.
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
    WaitFor(Locator::Containing("cards"));
    StepTime(1s);
    PressBack();
    WaitFor(Locator::Containing("Open 1 pack"));
    Screenshot("campaigns/toast");

    // The journey is opened again from the hub, since the purchase was made in the store and the
    // claim is offered on the journey's page.
    OpenHub();
    Tap("Rookie Rally");
    WaitFor("Warm up");
    StepTime(1s);
    ScrollTo("ClaimObjective", "JourneyPage");
    Screenshot("campaigns/claimable");
    Tap("ClaimObjective");
    WaitUntilTrue("the claim", [&] { return Requests(ClaimTier).size() == 1; });
    const auto claim = Requests(ClaimTier).front().Json().as_object();
    // The claim has to name the journey, the tier instance and the objective instance together.
    // Only the presence of the keys is checked, as the instance ids are made during the run.
    EXPECT_TRUE(claim.contains("journey_id") && claim.contains("tier_instance_id") &&
                claim.contains("objective_instance_id"));
    WaitUntilTrue("the celebration", [&] { return Celebrating(); });
    Screenshot("campaigns/celebration");
    FinishCelebration();
    WaitFor("Pick a path");
    // The page may be back before the event is logged, so the count is polled instead of being
    // read once.
    WaitUntilTrue("the claim's analytics", [&] {
        return Analytics().Count("campaigns.campaign_joined.objective_reward_claim_clicked") == 1;
    });
    StepTime(1s);
    Screenshot("campaigns/next-tier");

    Tap("MyCampaignsButton");
    WaitFor("TrayCampaignName");
    StepTime(1s);
    Screenshot("campaigns/tray");
    EXPECT_EQ(Requests("campaigns://campaigns/my_campaigns").size(), 1);
}

// An edition whose journey lays each objective out as a block of its own: the blocks fold, and each claims
// its own objective.
TEST_F(Campaigns, ObjectivesAsBlocksFoldOpenAndClaimTheirOwn) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    OpenHub();
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    StepTime(1s);
    // ObjectiveSelector is the numbered row that the other layout uses to switch between
    // objectives; here each objective has its own block, so it must be absent.
    EXPECT_FALSE(Sees("ObjectiveSelector"));
    Screenshot("campaigns/objective-blocks-top");
    ScrollTo(Locator("ObjectiveItem").Nth(1), "JourneyPage");
    // An assertion that stops the test, because the steps below address the second block by its
    // index.
    ASSERT_EQ(CountSeen("ObjectiveItem"), 2);
    EXPECT_TRUE(Sees(Locator("Pack runner").In("ObjectiveItem")));
    EXPECT_TRUE(Sees(Locator("Shopper").In("ObjectiveItem")));
    EXPECT_EQ(CountSeen("ClaimObjectiveItem"), 1) << "only the met objective offers its claim";
    ScrollTo(Locator("ExpandObjective").Nth(1), "JourneyPage");
    Screenshot("campaigns/objective-blocks");

    // Nth counts from zero, so this opens the second block, whose offers are scrolled to next.
    Tap(Locator("ExpandObjective").Nth(1));
    StepTime(1s);
    ScrollTo(Locator("BuyOffer").Nth(0), "JourneyPage");
    Screenshot("campaigns/objective-block-open");
    // The tier's own reward follows the blocks; the offers are each block's, not listed again under it.
    ScrollTo(Term("Campaigns/REWARDS"), "JourneyPage");
    // One more swipe after the heading is reached brings what lies below it into view before the
    // panels are counted.
    Swipe("JourneyPage", Testing::User::Direction::Up);
    StepTime(1s);
    Screenshot("campaigns/objective-blocks-end");
    // Compares the panels seen anywhere with those inside a block. Two panels in blocks give 2 and
    // 2; a third listed under the tier would give 3 against 2.
    EXPECT_EQ(CountSeen("CampaignStorePanel"), CountSeen(Locator("CampaignStorePanel").In("ObjectiveItem")));

    // The page now stands at its end, so the search for the first block has to run the other way.
    ScrollTo("Pack runner", "JourneyPage", Testing::User::Direction::Down);
    StepTime(0.5s);
    Tap("ClaimObjectiveItem");
    WaitUntilTrue("the claim", [&] { return Requests(ClaimTier).size() == 1; });
    WaitUntilTrue("the celebration", [&] { return Celebrating(); });
    FinishCelebration();
    WaitFor("Finish line");
}

// The tray is the signed-in user's: a session that ends while it is open leaves the sign-in uncovered.
TEST_F(Campaigns, TheTrayClosesWhenTheSessionEndsUnderIt) {
    LaunchSignedIn();
    // The refresh token expires before the tray is tapped, so the tray opens in a session that can
    // no longer be renewed. The expected problem is also announced before the tap that brings it
    // about.
    sandbox.ExpireRefreshToken();
    ExpectProblem("FindPCM returned null data");
    AllowTheNotificationSettingsToMeetAGate();
    Tap("MyCampaignsButton");
    WaitFor(Term("Profiles/RELOGIN_DUE_TO_INACTIVITY"));
    Tap(Term("Common/Ok"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    StepTime(1s);
    // The grip and the title are checked apart, so neither the tray's frame nor its content may
    // remain over the sign-in.
    EXPECT_FALSE(Sees("TrayGrip"));
    EXPECT_FALSE(Sees(Term("Campaigns/MY_CAMPAIGNS")));
    EXPECT_TRUE(Sees("SignIn"));
}

TEST_F(Campaigns, APreviewShowsItsComingSoonNoteWithoutRewardsOrJoining) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    ScrollTo("Season Finale", "CampaignHubList");
    Tap("Season Finale");
    WaitFor("ComingSoon");
    StepTime(1s);
    Screenshot("campaigns/preview");
    EXPECT_FALSE(Sees("JoinCampaign"));
    EXPECT_FALSE(Sees("CampaignRewards"));
    // The body of the first overview request shows that the tapped title led to this campaign's
    // own id.
    const auto overview = Requests("campaigns://campaigns/overview").front().Json().as_object();
    EXPECT_EQ(overview.at("campaign_id"), "campaign-zezezuve-season-finale");
}

TEST_F(Campaigns, AFailedJourneyNamesTheForbiddenCard) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    ScrollTo("Clean Sweep", "CampaignHubList");
    Tap("Clean Sweep");
    WaitFor("Careful collector");
    StepTime(1s);
    ScrollTo("NegativeTitle", "JourneyPage");
    Screenshot("campaigns/failed");
    EXPECT_EQ(TextOf("NegativeTitle"), Term("Campaigns/CAMPAIGN_FAILED"));
    EXPECT_EQ(TextOf("NegativeCount"), "3/3");
    // Nothing was completed before it failed, so it cannot be restarted.
    EXPECT_FALSE(Sees("RestartJourney"));
}

TEST_F(Campaigns, AnExpiringTierCountsDownAndARepeatableJourneySumsItsRewardsOpensItsCardAndRestarts) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    ScrollTo("Power Hour", "CampaignHubList");
    Tap("Power Hour");
    WaitFor("TierExpiry");
    StepTime(1s);
    EXPECT_TRUE(Sees(Locator::Containing(Term("Campaigns/COMPLETE_BY"))));
    Screenshot("campaigns/expiring");

    PressBack();
    // Back leads to the hub as it was left, so the next campaign is found by scrolling its list,
    // without opening the menu again.
    ScrollTo("Daily Grind", "CampaignHubList");
    Tap("Daily Grind");
    WaitFor("RestartJourney");
    Tap("CampaignInfo");
    WaitFor("CampaignInfoPopup");
    StepTime(1s);
    Screenshot("campaigns/info-popup");
    // 100 and 50 coins from two tiers' objectives.
    EXPECT_TRUE(Sees(Locator::Containing("150")));

    // The last tier's card opens in the collector's own card detail, and the popup goes with the tap.
    Tap(Locator("CardPart").In("CampaignInfoPopup"));
    WaitUntilGone("CampaignInfoPopup");
    WaitFor("Mode");
    StepTime(1s);
    Screenshot("campaigns/info-reward-card");

    // Finished and repeatable: a restart begins again at the first tier.
    PressBack();
    WaitFor("RestartJourney");
    Tap("RestartJourney");
    WaitUntilTrue("the restart", [&] { return Requests("campaigns://journeys/restart").size() == 1; });
    const auto restart = Requests("campaigns://journeys/restart").front().Json().as_object();
    // The journey's id is the campaign's id followed by "/journey", and the request carries both.
    EXPECT_EQ(restart.at("journey_id"), "campaign-zezezuve-daily-grind/journey");
    EXPECT_EQ(restart.at("campaign_id"), "campaign-zezezuve-daily-grind");
    // The button belongs to the finished state, so its going shows that the page has taken up the
    // restarted journey.
    WaitUntilGone("RestartJourney");
    EXPECT_EQ(Analytics().Count("campaigns.campaign_joined.restart_clicked"), 1);
    Screenshot("campaigns/restarted");
}

TEST_F(Campaigns, AThresholdTierShowsItsStepsOnOneMeter) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    ScrollTo("Pack Ladder", "CampaignHubList");
    Tap("Pack Ladder");
    WaitFor("Climb");
    StepTime(1s);
    ScrollTo("Threshold", "JourneyPage");
    Screenshot("campaigns/threshold");
    // Two of the ten needed by the meter's end, shown as a single count.
    EXPECT_TRUE(Sees(Locator::Containing("2 / 10")));
}

TEST_F(Campaigns, AnObjectivesOffersAreFetchedOnceAndBoughtAfterTheirInformation) {
    constexpr auto Products = "store://products/find_by_id_for_profile";
    LaunchSignedIn("DemoCollector");
    OpenHub();
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    StepTime(1s);
    // The first objective is met, and a tier that hides its products once met shows none for it.
    EXPECT_TRUE(Requests(Products).empty());
    ScrollTo("ObjectiveSelector", "JourneyPage");
    Tap(Locator("2").In("ObjectiveSelector"));
    WaitUntilTrue("the second objective's offers", [&] { return Requests(Products).size() == 1; });
    // The taps go 2, 1, 2: three clicks are logged, but the return to the second objective must
    // reuse the offers already fetched. The two seconds before the count give a wrongly repeated
    // request time to appear.
    Tap(Locator("1").In("ObjectiveSelector"));
    StepTime(1s);
    Tap(Locator("2").In("ObjectiveSelector"));
    StepTime(2s);
    EXPECT_EQ(Requests(Products).size(), 1u);
    EXPECT_EQ(Analytics().Count("campaigns.campaign_joined.objective_clicked"), 3);

    ScrollTo(Locator("BuyOffer").Nth(0), "JourneyPage");
    StepTime(1s);
    Screenshot("campaigns/offers");
    Tap(Locator("BuyOffer").Nth(0));
    WaitFor("AcceptOffer");
    StepTime(1s);
    Screenshot("campaigns/offer-popup");
    Tap("AcceptOffer");
    WaitUntilTrue("the tier purchase",
                  [&] { return Requests("campaigns://journeys/tier_purchase").size() == 1; });
    const auto body = Requests("campaigns://journeys/tier_purchase").front().Json().as_object();
    EXPECT_EQ(body.at("platform"), "android");
    EXPECT_FALSE(body.contains("receipt"));
    EXPECT_EQ(body.at("product_id"), "product-campaign-coin-offer");
    // The objective's id is a path of campaign, journey, tier and objective, so it shows that the
    // purchase is booked on the objective selected last, not on the first one.
    EXPECT_EQ(body.at("objective_id"), "campaign-zezezuve-rookie-rally/journey/tier-2/shop");
    EXPECT_EQ(Analytics().Count("campaigns.purchase_confirmed"), 1);
}

TEST_F(Campaigns, AJourneyWithAFeedOpensWithItsFeedTab) {
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nFeed = On\n"});
    // The journey is given its feed after sign-in but before the hub is opened, so the page is
    // built from the changed record. The Feed feature itself is switched on by the launch
    // settings.
    sandbox.Control("records",
                    {{"collection", "journey_definitions"},
                     {"record", {{"id", "campaign-zezezuve-rookie-rally/journey"}, {"has_feed", true}}}});
    OpenHub();
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    StepTime(1s);
    Screenshot("campaigns/journey-with-feed");
    // The label is a menu term, so the search is limited to the tab bar.
    Tap(Locator::Term("NavMenu/FEED").In("TabBar"));
    WaitFor("CampaignFeed");
    StepTime(1s);
    Screenshot("campaigns/journey-feed");
}

} // namespace
} // namespace Vexlin
