/*
 * Fetches the next claimable time, claims the box and fetches what it can hold, all through the
 * one Get helper. Each method awaits the answer, sorts out cancellation or failure, and wraps the
 * data in a model only once it is known to be there. Failures are logged here and come back as a
 * null model, with a code and message where the result type has them.
 */
#include "features/mysterybox/data/MysteryBoxService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "engine/text/TypeName.h"

namespace Vexlin::MysteryBox {
namespace {

// Without a token the request gets a default-constructed one, so callers may pass nullopt, as
// ClaimAsync does.
template <class TData>
Task<ResponseInfo<Response<TData>>> Get(const char* endpoint, std::optional<CancellationToken> token) {
    return NetworkUtility::CreateGetWebRequest<Response<TData>>(endpoint, Server::Drovel)
        .SendAsync(token.value_or(CancellationToken()));
}

// Takes null and an empty message alike, giving the same fallback text for both.
QString MessageOf(const Error* error) {
    return error && !error->CustomMessage.isEmpty() ? error->CustomMessage : QStringLiteral("Unknown error");
}

/// The log line of a fetch that brought nothing; empty when it brought data.
template <class TData>
QString ProblemOf(const ResponseInfo<Response<TData>>& answer, const QString& what, const QString& erring) {
    // The order matters: Response must be known to exist before its Data is read, and a server
    // error is reported ahead of the missing data that may come with it.
    if (answer.LacksAnswer) {
        return what + " returned null";
    }
    if (!answer.Response) {
        return what + " returned a null RESPONSE";
    }
    if (const Error* error = answer.ServerError()) {
        return erring + " returned an error " + QString::number(error->NorkaCode) + " " +
               error->CustomMessage;
    }
    if (!answer.Response->Data) {
        return what + " returned null data";
    }
    return {};
}

} // namespace

Task<std::shared_ptr<MysteryBoxInfoModel>>
MysteryBoxService::FetchMysteryBoxAsync(std::optional<CancellationToken> token) {
    const auto answer = co_await Get<MysteryBoxInfoResponse>(GET_NEXT_MYSTERY_BOX_TIME_ENDPOINT, token);
    // Checked before the answer is examined, so a cancelled fetch returns null without logging a
    // problem.
    if (token && token->IsCancelled()) {
        co_return nullptr;
    }
    const QString problem = ProblemOf(answer, "Fetch Mystery Box", "Fetch MysteryBox");
    if (!problem.isEmpty()) {
        VELog::LogError(problem);
        co_return nullptr;
    }
    // Data can be dereferenced because an empty problem means that ProblemOf found both Response
    // and Data.
    co_return std::make_shared<MysteryBoxInfoModel>(*answer.Response->Data);
}

Task<MysteryBoxService::ClaimResult> MysteryBoxService::ClaimAsync() {
    const auto answer = co_await Get<MysteryBoxClaimResponse>(CLAIM_MYSTERY_BOX_ENDPOINT, std::nullopt);
    const Error* error = answer.ServerError();
    // Data that comes together with a server error does not count as a claim.
    if (answer.Response && answer.Response->Data && !error) {
        co_return {
            std::make_shared<MysteryBoxClaimModel>(*answer.Response->Data), ClaimResultCode::SUCCESS, {}};
    }
    // An error with code 13400 gives NOT_CLAIMABLE_YET; another code, or missing data with no
    // error at all, gives UNKNOWN_ERROR.
    const ClaimResultCode code = error && error->NorkaCode == NOT_CLAIMABLE_YET_CODE
                                     ? ClaimResultCode::NOT_CLAIMABLE_YET
                                     : ClaimResultCode::UNKNOWN_ERROR;
    const QString message = MessageOf(error);
    VELog::LogError(TypeName<MysteryBoxService>() + " failed to claim: " + message);
    co_return {nullptr, code, message};
}

Task<MysteryBoxDetailService::FetchDetailsResult>
MysteryBoxDetailService::FetchMysteryBoxDetailAsync(std::optional<CancellationToken> token) {
    const auto answer = co_await Get<MysteryBoxDetailData>(GET_MYSTERY_BOX_DEFINITION_DETAILS, token);
    if (token && token->IsCancelled()) {
        co_return {nullptr, FetchDetailsResultCode::CANCELLED, "Cancelled"};
    }
    if (answer.Response && answer.Response->Data && !answer.ServerError()) {
        co_return {std::make_shared<MysteryBoxDetailModel>(*answer.Response->Data),
                   FetchDetailsResultCode::SUCCESS,
                   {}};
    }
    // The log and the result can differ: for an answer without data the log says "returned null
    // data", while the caller gets "Unknown error".
    VELog::LogError(ProblemOf(answer, "Fetch Mystery Box Detail", "Fetch Mystery Box Detail"));
    co_return {nullptr, FetchDetailsResultCode::UNKNOWN_ERROR, MessageOf(answer.ServerError())};
}

} // namespace Vexlin::MysteryBox
