/*
 * Sends the campaign and journey requests and turns each answer into a model, or into a failure
 * value. Reads without parameters go through the local Get helper, the others post a request
 * record; both give an answer that PayloadOf opens. The pointer from PayloadOf is tested first,
 * then the parts the call needs, and most failures pass through LogFailure before the empty value
 * is returned. No call keeps anything for the next one, so they can be made in any order.
 */
#include "features/campaigns/data/CampaignService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "engine/records/Json.h"
#include "ui/toasters/WebSocketManager.h"

namespace Vexlin::Campaigns {
namespace {

// Bounds the wait in AutoJoinCampaigns, the one place that uses it.
constexpr float SocketWaitSeconds = 3;

/// One line for a failed answer: the server's reason, else the transfer's error, else the bare notice.
void LogFailure(const ResponseInfoBase& answer, const QString& operation) {
    // The server's reason wins over the transfer's error. A refusal with reason "closed" during
    // RestartJourney logs "RestartJourney returned null data: closed", even if the transfer has an
    // error text too.
    if (const Error* error = answer.ServerError()) {
        VELog::LogError(operation + " returned null data: " + error->Reason);
    } else if (answer.Info && !answer.Info->Error().isEmpty()) {
        VELog::LogError(operation + " returned null data: " + answer.Info->Error());
    } else {
        VELog::LogError(operation + " returned null data!");
    }
}

// Gives null both when no response came and when the response holds no data. The pointer reaches
// into the answer and owns nothing, so callers keep the answer in a named local for as long as
// they read the payload; calling this on a temporary would leave it dangling.
template <class T>
const T* PayloadOf(const ResponseInfo<Response<T>>& answer) {
    return answer.Response && answer.Response->Data ? &*answer.Response->Data : nullptr;
}

// Not a coroutine itself: it starts the request and hands back the task of SendAsync, so the
// endpoint reference is not held across a suspension here. Calls that cannot be cancelled leave
// the token at its default.
template <class T>
Task<ResponseInfo<Response<T>>> Get(const QString& endpoint, CancellationToken token = {}) {
    return NetworkUtility::CreateGetWebRequest<Response<T>>(endpoint, Server::Drovel).SendAsync(token);
}

// Keeps null as null, so that no JourneyModel is ever built around a missing record. The model
// shares the record with the answer instead of copying it.
JourneyModelPtr JourneyOf(const std::shared_ptr<JourneyOverviewDTO>& record) {
    return record ? std::make_shared<JourneyModel>(record) : nullptr;
}

} // namespace

// A count of 0 and a failure differ: 0 comes back as an optional holding 0, while an answer
// without payload gives nullopt.
Task<std::optional<int>> CampaignService::AutoJoinCampaigns() {
    // Without a socket manager the request goes out at once. With one, the outcome of the wait is
    // not looked at, so the request follows either way.
    if (const auto socket = WebSocketManager::Instance()) {
        co_await socket->WaitForConnect(SocketWaitSeconds);
    }
    const auto answer = co_await Get<CampaignsAutoJoinResponse>(CAMPAIGN_AUTO_JOIN_ENDPOINT);
    const CampaignsAutoJoinResponse* payload = PayloadOf(answer);
    co_return payload ? std::optional<int>(payload->Count) : std::nullopt;
}

Task<std::optional<QList<CampaignModelPtr>>> CampaignService::FindCampaignHubAsync() {
    const auto answer = co_await Get<MyHubResponse>(MY_HUB_ENDPOINT);
    const MyHubResponse* payload = PayloadOf(answer);
    // Tests whether the list is set, not whether it has entries: an unset list is logged as a
    // failure, an empty one goes on to give an empty result.
    if (!payload || !payload->ActiveCampaigns) {
        LogFailure(answer, "FindCampaignHub");
        co_return std::nullopt;
    }
    QList<CampaignModelPtr> campaigns;
    for (const CampaignDTO& campaign : *payload->ActiveCampaigns) {
        // Each record is copied into a shared object of its own, because the list belongs to the
        // answer, which is gone once this coroutine ends, while the models live on.
        campaigns.append(std::make_shared<CampaignModel>(std::make_shared<const CampaignDTO>(campaign)));
    }
    co_return campaigns;
}

Task<CampaignPCMModelPtr> CampaignService::FindPCMAsync(CancellationToken token) {
    const auto answer = co_await Get<MyCampaignsResponse>(PCM_ENDPOINT, token);
    // Cancellation is checked before the payload, so a cancelled request leaves no line in the
    // log. The caller sees null in both cases and must ask its token to tell a cancellation from a
    // failure.
    if (token.IsCancelled()) {
        co_return nullptr;
    }
    const MyCampaignsResponse* payload = PayloadOf(answer);
    if (!payload || !payload->PCMCampaigns) {
        LogFailure(answer, "FindPCM");
        co_return nullptr;
    }
    co_return std::make_shared<CampaignPCMModel>(payload->PCMCampaigns);
}

// The id is taken by value, as in the other coroutines here: a coroutine keeps its own copy of
// such a parameter, whereas a reference could outlive the caller's string while the request is
// under way.
Task<CampaignJoinModelPtr> CampaignService::GetCampaignOverviewAsync(QString campaignId) {
    const auto answer = co_await Drovel::PostForAnswer<CampaignOverviewResponse>(
        CAMPAIGN_OVERVIEW_ENDPOINT, CampaignOverviewRequest{.CampaignId = campaignId});
    const CampaignOverviewResponse* payload = PayloadOf(answer);
    if (!payload || !payload->CampaignJoinDTO) {
        LogFailure(answer, "GetCampaignOverview");
        co_return nullptr;
    }
    co_return std::make_shared<CampaignJoinModel>(payload->CampaignJoinDTO);
}

Task<CampaignService::SpotlightResult> CampaignService::GetCampaignSpotlightsInfoAsync() {
    const auto answer = co_await Get<CampaignSpotlightResponse>(CAMPAIGN_HOME_SPOTLIGHT_ENDPOINT);
    const CampaignSpotlightResponse* payload = PayloadOf(answer);
    // List and count are needed together. Four spotlights without a count are a failure and give
    // two empty optionals; four spotlights with a count of 0 are a success, since the count is
    // tested for being set, not for its value.
    if (!payload || !payload->CampaignSpotlights || !payload->ClaimableCount) {
        LogFailure(answer, "GetCampaignSpotlightsInfo");
        co_return SpotlightResult{};
    }
    QList<CampaignModelPtr> campaigns;
    for (const CampaignDTO& campaign : *payload->CampaignSpotlights) {
        campaigns.append(std::make_shared<CampaignModel>(std::make_shared<const CampaignDTO>(campaign)));
    }
    co_return SpotlightResult{campaigns, payload->ClaimableCount};
}

Task<CampaignService::ActivityCounts>
CampaignService::GetClaimableAndNewCampaignsOnly(CancellationToken token) {
    const auto answer = co_await Get<CampaignActivityResponse>(CAMPAIGNS_ACTIVITY_ENDPOINT, token);
    // As in FindPCMAsync, a cancelled call returns before anything can be logged.
    if (token.IsCancelled()) {
        co_return ActivityCounts{};
    }
    const CampaignActivityResponse* payload = PayloadOf(answer);
    // An error counts only when no payload came with it. An answer carrying both still yields its
    // counts, so a payload of 2 claimable and 5 new gives the pair (2, 5).
    if (const Error* error = answer.ServerError(); error && !payload) {
        VELog::LogError("GetClaimableAndNewCampaignsOnly returned error: " + error->Reason);
        co_return ActivityCounts{};
    }
    if (!payload) {
        VELog::LogError("GetClaimableAndNewCampaignsOnly returned null data!");
        co_return ActivityCounts{};
    }
    co_return ActivityCounts{payload->ClaimableCount, payload->NewCampaigns};
}

// There are three outcomes: false with a model when joined, true with null when a guest was
// refused, and false with null for any other failure. The flag is therefore not a success flag;
// the model tells that. Both ids are strings, and the journey comes first here, though the request
// record names the campaign first.
Task<std::pair<bool, JourneyModelPtr>> CampaignService::JoinJourneyAsync(QString journeyId,
                                                                         QString campaignId) {
    const auto answer = co_await Drovel::PostForAnswer<JourneyOverviewResponse>(
        JOURNEY_JOIN_ENDPOINT, JoinJourneyRequest{.CampaignId = campaignId, .JourneyId = journeyId});
    const JourneyOverviewResponse* payload = PayloadOf(answer);
    if (payload && payload->JourneyOverviewDTO) {
        co_return std::pair(false, JourneyOf(payload->JourneyOverviewDTO));
    }
    LogFailure(answer, "JoinJourney");
    const Error* error = answer.ServerError();
    // A guest's refusal is logged like the rest, and then told apart by its code: 10018 gives
    // true, any other code or no server error gives false.
    co_return std::pair(error && error->NorkaCode == GUEST_GATED_CAMPAIGN_NORKA_ERROR_CODE,
                        JourneyModelPtr());
}

// The task carries no value, so an accepted and a refused request look the same to the caller.
Task<> CampaignService::UnJoinJourneyAsync(QString journeyId, QString campaignId) {
    co_await Drovel::PostForAnswer<>(JOURNEY_UNJOIN_ENDPOINT,
                                     JoinJourneyRequest{.CampaignId = campaignId, .JourneyId = journeyId});
}

Task<JourneyModelPtr> CampaignService::RestartJourneyAsync(QString journeyId, QString campaignId) {
    const auto answer = co_await Drovel::PostForAnswer<JourneyOverviewResponse>(
        JOURNEY_RESTART_ENDPOINT, JoinJourneyRequest{.CampaignId = campaignId, .JourneyId = journeyId});
    const JourneyOverviewResponse* payload = PayloadOf(answer);
    if (!payload || !payload->JourneyOverviewDTO) {
        LogFailure(answer, "RestartJourney");
        co_return nullptr;
    }
    co_return JourneyOf(payload->JourneyOverviewDTO);
}

Task<JourneyModelPtr> CampaignService::GetJourneyInfoAsync(QString journeyId) {
    const auto answer = co_await Drovel::PostForAnswer<JourneyOverviewResponse>(
        MY_JOURNEY_ENDPOINT, JourneyIdRequest{.JourneyId = journeyId});
    const JourneyOverviewResponse* payload = PayloadOf(answer);
    if (!payload || !payload->JourneyOverviewDTO) {
        LogFailure(answer, "GetJourneyInfo");
        co_return nullptr;
    }
    co_return JourneyOf(payload->JourneyOverviewDTO);
}

Task<CampaignService::ClaimResult> CampaignService::ClaimJourneyTierAsync(JourneyClaimTierRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<JourneyClaimTierResponse>(JOURNEY_CLAIM_TIER_ENDPOINT, request);
    const JourneyClaimTierResponse* payload = PayloadOf(answer);
    // An answer with the journey but without the redemption is treated as a failure, and the
    // journey it brought is dropped. Callers can thus test either half of the pair.
    if (!payload || !payload->JourneyOverviewDTO || !payload->RedemptionResponseData) {
        LogFailure(answer, "ClaimJourneyTier");
        co_return ClaimResult{};
    }
    co_return ClaimResult{JourneyOf(payload->JourneyOverviewDTO), payload->RedemptionResponseData};
}

Task<TierModelPtr> CampaignService::GetCurrentTierAsync(JourneyIdRequest request) {
    const auto answer =
        co_await Drovel::PostForAnswer<CurrentTierResponse>(JOURNEY_CURRENT_TIER_ENDPOINT, request);
    const CurrentTierResponse* payload = PayloadOf(answer);
    // An answer that names no tier is logged and gives null, just like a failed request.
    if (!payload || !payload->TierDefinitionDTO) {
        LogFailure(answer, "GetCurrentTier");
        co_return nullptr;
    }
    co_return std::make_shared<TierModel>(payload->TierDefinitionDTO,
                                          payload->TierDefinitionDTO->TierInstance);
}

// Platform comes from the store service and not from the item; the product and store item ids come
// from the item, the rest from the arguments. The three ids are all strings, so the compiler does
// not notice if two are swapped.
CampaignService::TierPurchaseRequest CampaignService::MakeTierPurchaseRequest(const QString& journeyId,
                                                                              const QString& tierInstanceId,
                                                                              const QString& objectiveId,
                                                                              const Store::StoreItem& item) {
    TierPurchaseRequest request;
    request.Platform = Store::StoreService::PurchasePlatform;
    request.ProductId = item.ProductId();
    request.StoreItemId = item.Id();
    request.JourneyId = journeyId;
    request.TierInstanceId = tierInstanceId;
    request.ObjectiveId = objectiveId;
    return request;
}

// The store item must not be null, as it is dereferenced before the request is sent. Nothing is
// logged here: the failure text travels in the result instead.
Task<CampaignService::PurchaseResult> CampaignService::PurchaseTierItemAsync(QString journeyId,
                                                                             QString tierInstanceId,
                                                                             QString objectiveId,
                                                                             Store::StoreItemPtr storeItem) {
    const TierPurchaseRequest request =
        MakeTierPurchaseRequest(journeyId, tierInstanceId, objectiveId, *storeItem);
    const auto answer = co_await Drovel::PostForAnswer<Store::StoreService::PurchaseResponse>(
        JOURNEY_TIER_PURCHASE_ENDPOINT, request);
    const auto* payload = PayloadOf(answer);
    QString failMessage;
    // An empty reason falls through to the transfer's error, so a refusal with reason "" and a
    // transfer error "timeout" gives "timeout". If both are empty, the message stays empty.
    if (const Error* error = answer.ServerError(); error && !error->Reason.isEmpty()) {
        failMessage = error->Reason;
    } else if (answer.Info && !answer.Info->Error().isEmpty()) {
        failMessage = answer.Info->Error();
    }
    // Stays null without a payload. Otherwise it is a copy, since the payload pointer is good only
    // while the answer lives.
    std::shared_ptr<Store::StoreService::PurchaseResponse> response;
    if (payload) {
        response = std::make_shared<Store::StoreService::PurchaseResponse>(*payload);
    }
    // Success means that a payload came. The fail reason is None in both outcomes and the message
    // may be empty, so the first value is the one to test.
    co_return PurchaseResult(payload != nullptr, Store::FailReason::None, failMessage, response,
                             std::nullopt);
}

} // namespace Vexlin::Campaigns
