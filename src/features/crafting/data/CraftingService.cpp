/*
 * Sends the crafting requests to the Drovel server and turns each answer into a plain result for
 * the caller. Every call waits for the answer, checks it, logs a failure and returns an empty
 * result, or else hands on the parts of the answer. Starting a craft is the one call that also
 * shows its errors here, through CheckForCraftingErrors; the others leave that to the caller.
 * Start, skip and claim report to analytics, and only after the answer has passed its check.
 */
#include "features/crafting/data/CraftingService.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Crafting {
namespace {

// Looks at the envelope, its data and the server's error, but not at the members of the data,
// which may still be null.
template <class T>
bool IsValid(const ResponseInfo<Response<T>>& answer) {
    return answer.Response && answer.Response->Data && !answer.ServerError();
}

// An empty key means that the code has no message of its own, and CheckForCraftingErrors then
// shows the general popup.
QString MessageKeyOf(int code) {
    switch (code) {
    case CraftingService::CRAFTING_LOCKED_CARDS:
        return "Crafting/CANNOT_CRAFT_LOCKED_CARDS";
    case CraftingService::CRAFT_NOT_ENOUGH_COLLECTIBLES:
        return "Crafting/Not Enough Cards";
    case CraftingService::CRAFT_NOT_ENOUGH_COLLECTIBLES_BECAUSE_LOCKS:
        return "Error/PROFILE_COLLECTIBLE_LOCKED_ERROR";
    default:
        return {};
    }
}

// None stands for a failed request, so a caller can tell it from a real count of 0.
Task<std::optional<int>> Count(const char* endpoint, const char* failure) {
    const auto answer =
        co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(endpoint, Server::Drovel)
            .SendAsync(CancellationToken());
    if (!IsValid(answer)) {
        VELog::LogError(failure);
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

} // namespace

Task<CraftingService::Hub>
CraftingService::FetchCraftingHubAsync(std::optional<CancellationToken> cancellationToken) {
    const CancellationToken token = cancellationToken.value_or(CancellationToken());
    const auto answer =
        co_await Drovel::PostForAnswer<CraftingHubGetResponse>(CRAFTING_FIND_ENDPOINT, Request(), token);
    // Checked before the answer is judged, so that a cancelled request isn't logged as an error.
    // Without a token from the caller there is nothing to cancel.
    if (cancellationToken && token.IsCancelled()) {
        co_return {};
    }
    if (!IsValid(answer)) {
        VELog::LogError("Crafting Hub returned null or error!");
        co_return {};
    }
    co_return {answer.Response->Data->CraftingHubInstanceData, answer.Response->Data->CraftingProgressData};
}

// True means that the start failed. At most one popup is shown, and without a popup manager the
// result is still true, so the caller stops either way.
bool CraftingService::CheckForCraftingErrors(const ResponseInfo<Response<CraftingStartResponse>>& result) {
    const auto popups = PopupManager::Instance();
    if (!result || !result.Envelope) {
        if (popups) {
            popups->DisplayServerErrorPopup(result);
        }
        return true;
    }
    const Error* error = result.ServerError();
    if (!error) {
        return false;
    }
    const QString key = MessageKeyOf(error->NorkaCode);
    const QString message = key.isEmpty() ? QString() : I2Loc::Get(key);
    // Empty both for a code without a key and for a key whose text comes back empty; either way
    // the general popup below is used instead of a blank one.
    if (!message.isEmpty()) {
        VELog::LogError(error->Reason);
        if (popups) {
            PopupData popup;
            popup.title = I2Loc::Get("Common/Error");
            popup.message = message;
            popups->Instantiate(popup);
        }
        return true;
    }
    if (popups) {
        popups->DisplayServerErrorPopup(result);
    }
    return true;
}

// The parameters are taken by value because craftId is read again after the wait, when a reference
// to the caller's string might no longer hold.
Task<CraftingService::Started> CraftingService::StartCraftAsync(QString craftId,
                                                                StringMap<int> parallelDict) {
    CraftingStartRequest request;
    request.CraftId = craftId;
    request.Inputs = std::move(parallelDict);
    const auto answer =
        co_await Drovel::PostForAnswer<CraftingStartResponse>(CRAFTING_START_ENDPOINT, request);
    // The error check stands first, since a missing response tested before it would end the
    // condition early and skip its popup.
    if (CheckForCraftingErrors(answer) || !answer.Response || !answer.Response->Data) {
        VELog::LogError("Crafting Start returned null or error!");
        co_return {};
    }
    AnalyticsManager::TrackCraftingEvent("crafting.started_craft", craftId);
    co_return {answer.Response->Data->CurrentCraft, answer.Response->Data->CraftingProgressData};
}

// There are two levels of none: an empty optional is a failure, while a null craft inside it is a
// good answer that brought no run.
Task<std::optional<std::shared_ptr<CurrentCraftData>>> CraftingService::SkipCraftAsync(QString craftId,
                                                                                       int skipCost) {
    CraftingSkipRequest request;
    request.CraftId = craftId;
    request.Cost.Gems = skipCost;
    const auto answer = co_await Drovel::PostForAnswer<CraftingSkipResponse>(CRAFTING_SKIP_ENDPOINT, request);
    if (!IsValid(answer)) {
        VELog::LogError("Crafting Skip returned null or error!");
        co_return std::nullopt;
    }
    AnalyticsManager::TrackCraftingEvent("crafting.skipped", craftId);
    co_return answer.Response->Data->Craft;
}

// The final true marks success, because the craft, progress and reward may each be null in a good
// answer.
Task<CraftingService::Claimed> CraftingService::ClaimCraftAsync(QString craftId) {
    CraftRequest request;
    request.CraftId = craftId;
    const auto answer =
        co_await Drovel::PostForAnswer<CraftingClaimResponse>(CRAFTING_CLAIM_ENDPOINT, request);
    if (!IsValid(answer)) {
        VELog::LogError("Crafting Claim returned null or error!");
        co_return {};
    }
    const CraftingClaimResponse& claim = *answer.Response->Data;
    AnalyticsMetadata metadata;
    // The key is set even without a reward, then with an empty value.
    metadata.Set("craft_prize",
                 claim.RedemptionResponseData ? Value(claim.RedemptionResponseData->ToString()) : Value());
    AnalyticsManager::TrackCraftingEvent("crafting.claimed", craftId, metadata);
    co_return {claim.Craft, claim.CraftingProgressData, claim.RedemptionResponseData, true};
}

Task<std::optional<int>> CraftingService::GetClaimableCraftsCountOnly() {
    return Count(CRAFTING_COUNT_ENDPOINT, "Crafting Claimable count returned null or error!");
}

Task<std::optional<int>> CraftingService::GetClaimableFusionsCountOnly() {
    return Count(FUSION_COUNT_ENDPOINT, "Fusion Claimable count returned null or error!");
}

} // namespace Vexlin::Crafting
