/*
 * Runs CampaignManager, and in places CampaignService directly, against a sandbox server and
 * checks what each answer turns into: a model, an empty list or no value. Each test signs in
 * first, since the progress and counts it expects belong to that account. The sandbox can replace
 * or spoil the next answer of an endpoint, add activity or coins, and list the requests it
 * received. Joining, claiming and buying change the server's state, so the steps within a test
 * build on each other and cannot be reordered. ExpectProblem is called ahead of the call that
 * reports the problem.
 */
#include "features/campaigns/business/CampaignManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Campaigns;

// The campaign's id; the id of its journey definition is the same text with "/journey" added.
// Joining takes both, the journey first.
constexpr auto Rally = "campaign-zezezuve-rookie-rally";
constexpr auto RallyJourney = "campaign-zezezuve-rookie-rally/journey";

class CampaignManagerTest : public ServerTest {
protected:
    // Each test gets a new manager. The test of the claimable count depends on this, as it expects
    // no count before the first answer.
    void SetUp() override {
        ServerTest::SetUp();
        manager = CampaignManager::Create();
    }

    // Gives the first entry with this id, or null if the hub has none.
    CampaignModelPtr HubEntry(const QList<CampaignModelPtr>& hub, const QString& id) {
        const auto found =
            std::ranges::find_if(hub, [&](const CampaignModelPtr& c) { return c->CampaignId() == id; });
        return found == hub.end() ? nullptr : *found;
    }

    // Adds activity on the server. Models fetched earlier are not touched by it, so fetch the
    // journey again to see the new progress.
    void Count(const QString& trackedType, int amount = 1) {
        sandbox.Control("campaign_activity",
                        {{"tracked_type", trackedType.toStdString()}, {"amount", amount}});
    }

    SingletonRef<CampaignManager> manager;
};

TEST_F(CampaignManagerTest, TheHubListsJoinedCampaignsWithTheirProgressAndTellsEmptyFromFailed) {
    SignInAs("DemoCollector");
    const auto hub = Await(manager->FindCampaignHubAsync());
    // The result has to tell two cases apart: an empty list means the member has no campaigns, no
    // value means that the request failed.
    ASSERT_TRUE(hub);
    const CampaignModelPtr rally = HubEntry(*hub, Rally);
    ASSERT_TRUE(rally);
    EXPECT_TRUE(rally->HasActiveJourney());
    EXPECT_TRUE(rally->IsClaimable());
    // Two of the three tiers are done.
    EXPECT_EQ(rally->JourneyProgress(), std::pair(std::optional(2), std::optional(3)));
    const CampaignModelPtr soon = HubEntry(*hub, "campaign-zezezuve-legends-week");
    ASSERT_TRUE(soon);
    EXPECT_EQ(soon->Status(), CampaignStatus::ComingSoon);
    EXPECT_FALSE(soon->HasActiveJourney());
    EXPECT_EQ(HubEntry(*hub, "campaign-zezezuve-clean-sweep")->JoinedJourneyStatus(), JourneyStatus::Failed);

    // Replaces just the next answer with a valid one whose list is empty, which must come back as
    // a present but empty list.
    sandbox.AnswerNext(CampaignService::MY_HUB_ENDPOINT,
                       {{"status", 200}, {"data", {{"my_hub", boost::json::array()}}}});
    const auto empty = Await(manager->FindCampaignHubAsync());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    // Three ways to fail: an error status, a body that cannot be parsed and a dropped connection.
    // All end in the same problem and no value. The unparsable body reports a parse problem as
    // well, so that expectation sits inside its own lambda.
    for (const auto& spoil :
         {std::function<void()>([&] { sandbox.FailNext(CampaignService::MY_HUB_ENDPOINT, 500, 10000); }),
          std::function<void()>([&] {
              sandbox.GarbleNext(CampaignService::MY_HUB_ENDPOINT);
              ExpectProblem("Failed to parse");
          }),
          std::function<void()>([&] { sandbox.DropNext(CampaignService::MY_HUB_ENDPOINT); })}) {
        // Spoils one request, so it has to run again before each call.
        spoil();
        ExpectProblem("FindCampaignHub returned null data");
        EXPECT_FALSE(Await(manager->FindCampaignHubAsync()));
    }
}

TEST_F(CampaignManagerTest, AGuestIsToldToSignUpAndACollectorJoinsCountsAndClaims) {
    SignInAsGuest();
    // For a guest the first half of the pair is true and the journey is null. The flag is what
    // tells "sign up first" from an ordinary failure, since the same problem is reported in both.
    ExpectProblem("JoinJourney returned null data: ");
    const auto [guestGated, none] = Await(manager->JoinJourneyAsync(RallyJourney, Rally));
    EXPECT_TRUE(guestGated);
    EXPECT_FALSE(none);

    SignInAs("FoilFinder");
    const auto overview = Await(manager->GetCampaignOverviewAsync(Rally));
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->JourneyToJoinId(), RallyJourney);
    EXPECT_TRUE(overview->JourneyAggregateRedeemables());
    const auto [gated, journey] = Await(manager->JoinJourneyAsync(overview->JourneyToJoinId(), Rally));
    EXPECT_FALSE(gated);
    ASSERT_TRUE(journey);
    // Right after joining, the first tier is the current one.
    ASSERT_EQ(journey->IndexOf(journey->InProgressTier), 0);
    EXPECT_EQ(journey->CampaignId(), Rally);

    // One pack is enough to make the first tier's objective claimable, as asserted below.
    Count("pack");
    // The hub names the instance, the journey screen the definition: both find the same journey.
    const JourneyModelPtr byInstance = Await(manager->GetJourneyInfoAsync(journey->JourneyInstanceId()));
    const JourneyModelPtr counted = Await(manager->GetJourneyInfoAsync(RallyJourney));
    ASSERT_TRUE(byInstance && counted);
    EXPECT_EQ(byInstance->JourneyInstanceId(), counted->JourneyInstanceId());
    // Taken from the journey fetched after the count; the one returned by joining was built before
    // it.
    const TierModelPtr tier = counted->InProgressTier;
    ASSERT_TRUE(tier->HasClaimableObjective);
    const QString objective = tier->Objectives->first()->InstanceId();

    // Claiming works with instance ids for the journey, the tier and the objective, whereas
    // joining used definition ids.
    const auto [claimed, redemption] =
        Await(manager->ClaimJourneyTierAsync(tier->JourneyInstanceId(), tier->InstanceId(), objective));
    ASSERT_TRUE(claimed && redemption);
    // The claim returns the journey already moved on: the first tier is Claimed and the current
    // index goes from 0 to 1.
    EXPECT_EQ(claimed->IndexOf(claimed->InProgressTier), 1);
    EXPECT_EQ(claimed->Tiers->first()->Status, TierStatus::Claimed);
    // Asks again by definition id, to show that the tier returned by the claim is also the one the
    // manager now gives as current.
    const TierModelPtr current = Await(manager->GetCurrentTierAsync(RallyJourney));
    ASSERT_TRUE(current);
    EXPECT_EQ(current->InstanceId(), claimed->InProgressTier->InstanceId());

    // A second claim of the same objective is refused and changes nothing.
    ExpectProblem("ClaimJourneyTier returned null data: ");
    const auto [again, nothing] =
        Await(manager->ClaimJourneyTierAsync(tier->JourneyInstanceId(), tier->InstanceId(), objective));
    EXPECT_FALSE(again);
    EXPECT_FALSE(nothing);
}

TEST_F(CampaignManagerTest, EmptyIdsNeverReachTheServer) {
    SignInAs("DemoCollector");
    // Signing in has already made requests, so the test compares with this number instead of zero.
    const size_t before = sandbox.Requests().size();
    ExpectProblem("Empty campaign id");
    EXPECT_FALSE(Await(manager->GetCampaignOverviewAsync({})));
    ExpectProblem("Empty campaign/journey id");
    // One empty id is enough to refuse the call, even when the others are filled in.
    EXPECT_FALSE(Await(manager->JoinJourneyAsync("j", {})).second);
    ExpectProblem("Empty journey id");
    EXPECT_FALSE(Await(manager->GetJourneyInfoAsync({})));
    ExpectProblem("Empty campaign/tier instance/objective id");
    EXPECT_FALSE(Await(manager->ClaimJourneyTierAsync("j", "t", {})).first);
    EXPECT_EQ(sandbox.Requests().size(), before);
}

TEST_F(CampaignManagerTest, TheClaimableCountFollowsEveryAnswerThatCarriesOne) {
    SignInAs("DemoCollector");
    // Without an argument the count is the one already known, and there is none yet. Passing false
    // sends no spotlight request either, while true fetches the count.
    EXPECT_FALSE(manager->GetCampaignCount());
    EXPECT_FALSE(Await(manager->GetCampaignCount(false)));
    EXPECT_TRUE(sandbox.Requests(CampaignService::CAMPAIGN_HOME_SPOTLIGHT_ENDPOINT).empty());
    EXPECT_EQ(Await(manager->GetCampaignCount(true)), 1);

    // A null count is no answer: the call gives no value, and the count of 1 learned earlier must
    // stay.
    sandbox.AnswerNext(
        CampaignService::CAMPAIGN_HOME_SPOTLIGHT_ENDPOINT,
        {{"status", 200}, {"data", {{"campaigns", boost::json::array()}, {"claimable_count", nullptr}}}});
    ExpectProblem("GetCampaignSpotlightsInfo returned null data");
    EXPECT_FALSE(Await(manager->GetCampaignSpotlightsInfoAsync()));
    EXPECT_EQ(manager->GetCampaignCount(), 1);

    // Zero, unlike null, is a real count and replaces the 1.
    sandbox.AnswerNext(
        CampaignService::CAMPAIGN_HOME_SPOTLIGHT_ENDPOINT,
        {{"status", 200}, {"data", {{"campaigns", boost::json::array()}, {"claimable_count", 0}}}});
    EXPECT_EQ(Await(manager->GetCampaignCount(true)), 0);

    // The zero above came from a prepared answer, so the server's own figures still hold: 1
    // claimable and 0 new.
    const auto counts = Await(CampaignService::Instance()->GetClaimableAndNewCampaignsOnly());
    EXPECT_EQ(counts, std::pair(std::optional(1), std::optional(0)));
}

TEST_F(CampaignManagerTest, ATierOfferIsBoughtWithCoinsAndARefusalCarriesTheServersReason) {
    SignInAs("FoilFinder");
    const auto journey = Await(manager->JoinJourneyAsync(RallyJourney, Rally)).second;
    ASSERT_TRUE(journey);
    // The offer belongs to the second tier. The first one has to be counted and claimed before the
    // second becomes current.
    Count("pack");
    const TierModelPtr first = Await(manager->GetJourneyInfoAsync(RallyJourney))->InProgressTier;
    Await(manager->ClaimJourneyTierAsync(first->JourneyInstanceId(), first->InstanceId(),
                                         first->Objectives->first()->InstanceId()));
    const TierModelPtr tier = Await(manager->GetCurrentTierAsync(RallyJourney));
    // The offer is the second objective of the tier; the assertion on its product link guards this
    // position.
    const ObjectiveModelPtr shop = tier->Objectives->at(1);
    ASSERT_EQ(shop->ProudctLinks(), QStringList{"product-campaign-coin-offer"});

    // The price is 200 coins, and the product id equals the one the objective links to.
    Store::StoreItemData data;
    data.CurrencyCost.Coins = 200;
    const auto item = std::make_shared<Store::StoreItem>(data, QString(), "product-campaign-coin-offer",
                                                         "item-campaign-coin-offer", std::nullopt);
    // A refusal by the server leaves Reason at None and puts its text in FailMessage, so a caller
    // that looks at Reason alone would miss it.
    sandbox.FailNext(CampaignService::JOURNEY_TIER_PURCHASE_ENDPOINT, 400, 10011);
    const auto refused = Await(CampaignService::Instance()->PurchaseTierItemAsync(
        tier->JourneyId(), tier->InstanceId(), shop->ObjectiveId(), item));
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Reason, Store::FailReason::None);
    EXPECT_FALSE(refused.FailMessage.isEmpty());
    EXPECT_FALSE(refused.Response);

    // Grants 500 coins, enough for the price of 200, so the second attempt can succeed.
    sandbox.Control("grant", {{"bundle", {{"coins", 500}}}});
    const auto bought = Await(CampaignService::Instance()->PurchaseTierItemAsync(
        tier->JourneyId(), tier->InstanceId(), shop->ObjectiveId(), item));
    ASSERT_TRUE(bought.Success);
    ASSERT_TRUE(bought.Response);
    EXPECT_EQ(bought.Response->PurchaseCount, 1);
    // Takes the latest purchase request, the one that went through. Paying with coins involves no
    // store receipt, so the body must not have that field.
    const auto body = sandbox.Requests(CampaignService::JOURNEY_TIER_PURCHASE_ENDPOINT).back().Json();
    EXPECT_EQ(body.at("platform"), "android");
    EXPECT_FALSE(body.as_object().contains("receipt"));
    // Buying the offer counts for the objective that offers it.
    EXPECT_TRUE(Await(manager->GetCurrentTierAsync(RallyJourney))->Objectives->at(1)->Claimable());
}

} // namespace
} // namespace Vexlin::Testing
