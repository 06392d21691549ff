/*
 * Posts the two timed-reward requests and reduces each answer to what the manager needs. A fetch
 * yields the unwrapped data or nothing, while a claim yields a result code with either the
 * response or a message. Failures come back as values for the caller to branch on.
 */
#include "features/timedclaimables/data/TimedClaimableService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/text/TypeName.h"

namespace Vexlin::TimedClaimables {
Task<std::optional<TimedClaimableResponse>>
TimedClaimableService::FetchTimedClaimablesAsync(QString profileId) {
    TimedClaimablesRequest request;
    request.ProfileId = profileId;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<TimedClaimableResponse>>(
                            FetchTimedClaimableEndpoint, request, Server::Drovel)
                            .SendAsync();
    // A missing response and an envelope without data look the same to the caller.
    if (!answer.Response || !answer.Response->Data) {
        co_return std::nullopt;
    }
    co_return *answer.Response->Data;
}

Task<TimedClaimableService::ClaimResult> TimedClaimableService::ClaimAsync(QString profileId,
                                                                           QString claimableId) {
    // Answered on the spot, without a request to the server.
    if (claimableId.isEmpty()) {
        co_return {nullptr, ClaimResultCode::INVALID_REQUEST_DATA,
                   "TimedClaimService.Claim() Attempting to claim invalid claimable!"};
    }
    TimedClaimRequest request;
    request.ProfileId = profileId;
    request.TimedClaimableId = claimableId;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<TimedClaimResponse>>(
                            ClaimEndpoint, request, Server::Drovel)
                            .SendAsync();
    const Error* error = answer.ServerError();
    // Success needs the redemption data as well as the absence of an error. An answer without
    // either ends below as UNKNOWN_ERROR with the text "Unknown error".
    if (answer.Response && answer.Response->Data && answer.Response->Data->RedemptionData && !error) {
        co_return {
            std::make_shared<TimedClaimResponse>(*answer.Response->Data), ClaimResultCode::SUCCESS, {}};
    }
    // `error` can be null here, so it is tested before its code is read. Code 13301 becomes
    // NOT_CLAIMABLE_YET, and any other becomes UNKNOWN_ERROR.
    const ClaimResultCode code = error && error->NorkaCode == NotClaimableYetCode
                                     ? ClaimResultCode::NOT_CLAIMABLE_YET
                                     : ClaimResultCode::UNKNOWN_ERROR;
    const QString message =
        error && !error->CustomMessage.isEmpty() ? error->CustomMessage : QStringLiteral("Unknown error");
    VELog::LogError(TypeName<TimedClaimableService>() + " failed to claim: " + message);
    co_return {nullptr, code, message};
}

} // namespace Vexlin::TimedClaimables
