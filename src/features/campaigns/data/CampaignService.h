/*
 * Sets out what the campaign calls send, what they read back and what they hand to their callers.
 * Request records are mostly filled inside the service from plain ids, while the tier claim and
 * the current tier lookup take a record the caller has filled. In the answer records, a part held
 * as an optional or a shared pointer can be absent, and the calls test it before use; a plain
 * number cannot show its absence. The aliases name the pairs and the purchase result in which
 * several values come back together.
 */
#pragma once

#include "core/network/Service.h"
#include "engine/tasks/Task.h"
#include "features/campaigns/data/CampaignModels.h"
#include "features/redemption/data/RedemptionResponseData.h"
#include "features/store/data/StoreService.h"

namespace Vexlin::Campaigns {

/// The client of the campaign endpoints. It keeps no state and shows nothing: a call gives its model, or its
/// failure value after one line in the error log; the screens decide what the user sees.
class CampaignService : public Service<CampaignService> {
public:
    // The addresses under campaigns/ are fetched without a body, except overview, which is posted
    // with a record like those under journeys/. They are plain character constants that become a
    // QString at each call.
    static constexpr auto CAMPAIGN_AUTO_JOIN_ENDPOINT = "campaigns://campaigns/auto_join";
    static constexpr auto MY_HUB_ENDPOINT = "campaigns://campaigns/my_hub";
    static constexpr auto CAMPAIGN_OVERVIEW_ENDPOINT = "campaigns://campaigns/overview";
    static constexpr auto CAMPAIGN_HOME_SPOTLIGHT_ENDPOINT = "campaigns://campaigns/my_home";
    static constexpr auto CAMPAIGNS_ACTIVITY_ENDPOINT = "campaigns://campaigns/activity";
    static constexpr auto PCM_ENDPOINT = "campaigns://campaigns/my_campaigns";
    static constexpr auto JOURNEY_JOIN_ENDPOINT = "campaigns://journeys/join";
    static constexpr auto JOURNEY_UNJOIN_ENDPOINT = "campaigns://journeys/unjoin";
    static constexpr auto MY_JOURNEY_ENDPOINT = "campaigns://journeys/my_journey";
    static constexpr auto JOURNEY_CLAIM_TIER_ENDPOINT = "campaigns://journeys/claim_tier";
    static constexpr auto JOURNEY_RESTART_ENDPOINT = "campaigns://journeys/restart";
    static constexpr auto JOURNEY_CURRENT_TIER_ENDPOINT = "campaigns://journeys/current_tier";
    static constexpr auto JOURNEY_TIER_PURCHASE_ENDPOINT = "campaigns://journeys/tier_purchase";
    /// The server's refusal to let a guest join a journey.
    static constexpr int GUEST_GATED_CAMPAIGN_NORKA_ERROR_CODE = 10018;

    // Shared by GetJourneyInfoAsync, which fills it itself, and GetCurrentTierAsync, whose caller
    // does.
    struct JourneyIdRequest {
        RECORD(JourneyIdRequest);
        FIELD(QString, JourneyId, "journey_id");
    };

    // Shared by join, unjoin and restart. The field order matters: these calls name CampaignId
    // before JourneyId in their initializers, and C++ requires designated initializers to follow
    // the order of declaration.
    struct JoinJourneyRequest {
        RECORD(JoinJourneyRequest);
        FIELD(QString, CampaignId, "campaign_id");
        FIELD(QString, JourneyId, "journey_id");
    };

    struct CampaignOverviewRequest {
        RECORD(CampaignOverviewRequest);
        FIELD(QString, CampaignId, "campaign_id");
    };

    // Filled by the caller of ClaimJourneyTierAsync and posted as it is. Its third key is
    // objective_instance_id, whereas a tier purchase sends objective_id, so the two ids should not
    // be taken for one another.
    struct JourneyClaimTierRequest {
        RECORD(JourneyClaimTierRequest);
        FIELD(QString, JourneyId, "journey_id");
        FIELD(QString, TierInstanceId, "tier_instance_id");
        FIELD(QString, ObjectiveInstanceId, "objective_instance_id");
    };

    // Adds the place in the journey to the store's own purchase request. MakeTierPurchaseRequest
    // fills both the inherited fields and these three.
    struct TierPurchaseRequest : Store::StoreService::PurchaseRequest {
        RECORD(TierPurchaseRequest, Store::StoreService::PurchaseRequest);
        FIELD(QString, JourneyId, "journey_id");
        FIELD(QString, TierInstanceId, "tier_instance_id");
        FIELD(QString, ObjectiveId, "objective_id");
    };

    /// The form sent with a platform receipt.
    struct IapTierPurchaseRequest : TierPurchaseRequest {
        RECORD(IapTierPurchaseRequest, TierPurchaseRequest);
    };

    struct CampaignsAutoJoinResponse {
        RECORD(CampaignsAutoJoinResponse);
        FIELD(int, Count, "count");
    };

    // The optional keeps a missing list apart from an empty one, which FindCampaignHubAsync relies
    // on to tell a failure from a hub without campaigns.
    struct MyHubResponse {
        RECORD(MyHubResponse);
        FIELD(std::optional<QList<CampaignDTO>>, ActiveCampaigns, "my_hub");
    };

    // The record is shared, so the model built from it keeps it alive after the answer is gone.
    struct MyCampaignsResponse {
        RECORD(MyCampaignsResponse);
        FIELD(std::shared_ptr<CampaignPCMDTO>, PCMCampaigns, "my_campaigns");
    };

    struct CampaignOverviewResponse {
        RECORD(CampaignOverviewResponse);
        FIELD(std::shared_ptr<CampaignJoinDTO>, CampaignJoinDTO, "campaign");
    };

    // Both fields are optional so that GetCampaignSpotlightsInfoAsync can refuse an answer lacking
    // either; a plain int could not tell a missing count from 0.
    struct CampaignSpotlightResponse {
        RECORD(CampaignSpotlightResponse);
        FIELD(std::optional<QList<CampaignDTO>>, CampaignSpotlights, "campaigns");
        FIELD(std::optional<int>, ClaimableCount, "claimable_count");
    };

    // Plain numbers, unlike the spotlight's count: here only the presence of the whole record is
    // tested, and the values are then passed on as they stand.
    struct CampaignActivityResponse {
        RECORD(CampaignActivityResponse);
        FIELD(int, ClaimableCount, "claimable_count");
        FIELD(int, NewCampaigns, "new_campaigns");
    };

    // Read by the join, restart and journey info calls alike, so a change here touches all three.
    struct JourneyOverviewResponse {
        RECORD(JourneyOverviewResponse);
        FIELD(std::shared_ptr<JourneyOverviewDTO>, JourneyOverviewDTO, "my_journey");
    };

    // Carries the journey along with what the claim gave, so the caller gets the journey record
    // without a second request.
    struct JourneyClaimTierResponse {
        RECORD(JourneyClaimTierResponse);
        FIELD(std::shared_ptr<JourneyOverviewDTO>, JourneyOverviewDTO, "my_journey");
        FIELD(Redemption::RedemptionResponseDataPtr, RedemptionResponseData, "redemption_response");
    };

    struct CurrentTierResponse {
        RECORD(CurrentTierResponse);
        FIELD(std::shared_ptr<TierDefinitionDTO>, TierDefinitionDTO, "current_tier");
    };

    using PurchaseResult = Store::ResponseIapCbData<Store::StoreService::PurchaseResponse>;
    using ClaimResult = std::pair<JourneyModelPtr, Redemption::RedemptionResponseDataPtr>;
    using SpotlightResult = std::pair<std::optional<QList<CampaignModelPtr>>, std::optional<int>>;
    using ActivityCounts = std::pair<std::optional<int>, std::optional<int>>;

    /// Waits briefly for the live-events socket first, so that the joins' news reaches it. Never logs.
    Task<std::optional<int>> AutoJoinCampaigns();
    /// An empty list is a success.
    Task<std::optional<QList<CampaignModelPtr>>> FindCampaignHubAsync();
    // Null for a failure, which is logged, and for a cancellation, which is not.
    Task<CampaignPCMModelPtr> FindPCMAsync(CancellationToken token = {});
    Task<CampaignJoinModelPtr> GetCampaignOverviewAsync(QString campaignId);
    // Either both parts are set or neither is. An empty list with a count is a success.
    Task<SpotlightResult> GetCampaignSpotlightsInfoAsync();
    /// Claimable and new campaigns.
    Task<ActivityCounts> GetClaimableAndNewCampaignsOnly(CancellationToken token = {});
    /// True first when the server refused a guest.
    Task<std::pair<bool, JourneyModelPtr>> JoinJourneyAsync(QString journeyId, QString campaignId);
    /// The answer is not read.
    Task<> UnJoinJourneyAsync(QString journeyId, QString campaignId);
    // Gives the journey as the answer to the restart describes it, or null after logging.
    Task<JourneyModelPtr> RestartJourneyAsync(QString journeyId, QString campaignId);
    Task<JourneyModelPtr> GetJourneyInfoAsync(QString journeyId);
    /// Both or neither.
    Task<ClaimResult> ClaimJourneyTierAsync(JourneyClaimTierRequest request);
    // Null also when the answer names no current tier.
    Task<TierModelPtr> GetCurrentTierAsync(JourneyIdRequest request);
    /// With coins, gems or nothing.
    Task<PurchaseResult> PurchaseTierItemAsync(QString journeyId, QString tierInstanceId, QString objectiveId,
                                               Store::StoreItemPtr storeItem);

    // Needs no service instance and sends nothing, so the request can be built and inspected apart
    // from the purchase.
    static TierPurchaseRequest MakeTierPurchaseRequest(const QString& journeyId,
                                                       const QString& tierInstanceId,
                                                       const QString& objectiveId,
                                                       const Store::StoreItem& item);
};

} // namespace Vexlin::Campaigns
