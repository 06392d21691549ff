#include "tests/journeys/redemption/CelebrationTaps.h"

namespace Vexlin {
namespace {

using Testing::Locator;

constexpr auto ClaimTier = "campaigns://journeys/claim_tier";

/// The campaign screens in the running app.
struct Campaigns : Testing::CelebrationTaps {
    void OpenHub() {
        Tap(Term("NavMenu/MENU"));
        Tap(Locator::Term("NavMenu/CAMPAIGNS").In(Locator("NavMenuPanel")));
        WaitFor("CampaignHubItem");
        StepTime(1s);
    }

    bool Celebrating() {
        return Sees(Term("Redemption/SKIP")) || Sees(Term("Redemption/TAP_TO_CONTINUE")) ||
               CelebrationShows();
    }

    /// Taps on until nothing of a celebration has shown for a while, between its packs too.
    void FinishCelebration() {
        int quiet = 0;
        for (int tap = 0; tap < TapsToEnd && quiet < 6; ++tap) {
            StepTime(0.5s);
            ++quiet;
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

TEST_F(Campaigns, TheHubListsJoinedCampaignsFirstAndOpensTheirJourneys) {
    LaunchSignedIn("DemoCollector");
    OpenHub();
    Screenshot("campaigns/hub");
    EXPECT_EQ(Requests("campaigns://campaigns/my_hub").size(), 1);
    Tap("Rookie Rally");
    WaitFor("Pick a path");
    StepTime(1s);
    Screenshot("campaigns/journey");
    ScrollTo("ClaimObjective", "JourneyPage");
    Screenshot("campaigns/journey-claim");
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
    WaitUntilTrue("the purchase", [&] { return Requests("store://purchase").size() == 1; });
    WaitFor(Locator::Containing("cards"));
    StepTime(1s);
    PressBack();
    WaitFor(Locator::Containing("Open 1 pack"));
    Screenshot("campaigns/toast");

    OpenHub();
    Tap("Rookie Rally");
    WaitFor("Warm up");
    StepTime(1s);
    ScrollTo("ClaimObjective", "JourneyPage");
    Screenshot("campaigns/claimable");
    Tap("ClaimObjective");
    WaitUntilTrue("the claim", [&] { return Requests(ClaimTier).size() == 1; });
    const auto claim = Requests(ClaimTier).front().Json().as_object();
    EXPECT_TRUE(claim.contains("journey_id") && claim.contains("tier_instance_id") &&
                claim.contains("objective_instance_id"));
    WaitUntilTrue("the celebration", [&] { return Celebrating(); });
    Screenshot("campaigns/celebration");
    FinishCelebration();
    WaitFor("Pick a path");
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

} // namespace
} // namespace Vexlin
