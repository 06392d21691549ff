/*
 * Sends the arcade requests to the Drovel server and reduces each answer to what its caller needs.
 * Each method builds one request, awaits it and keeps nothing between calls, so calls need no
 * order among themselves. They differ mainly in how they fail: the instance lookup stays silent, a
 * play hands the error on, and the wallet and spin count show a popup unless the call was
 * cancelled.
 */
#include "features/arcade/data/ArcadeService.h"

#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"
#include "engine/text/Format.h"

namespace Vexlin::Arcade {
namespace {

void ShowServerError(const ResponseInfoBase& answer, const char* description) {
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, Format(description, "ArcadeService"));
    }
}

} // namespace

Task<ArcadeService::FindPtr> ArcadeService::FindAvailableAsync(QString profileId) {
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<FindPtr>>(
            FIND_AVAILABLE_ENDPOINT, ArcadeProfRequest{.ProfileId = profileId}, Server::Drovel)
            .SendAsync();
    // A missing envelope and one that carries an error end alike, so the caller cannot tell them
    // apart, and data sent beside an error is dropped.
    if (!answer.Response || answer.Response->Error) {
        co_return nullptr;
    }
    co_return answer.Response->Data;
}

Task<ArcadeService::PlayEnvelope> ArcadeService::PlayAsync(QString profileId, QString instanceId) {
    ArcadeProfInstRequest request;
    request.ProfileId = profileId;
    request.InstanceId = instanceId;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<PlayPtr>>(
                            PLAY_ENDPOINT, request, Server::Drovel)
                            .SendAsync();
    co_return answer.Response;
}

Task<ArcadeService::WalletPtr> ArcadeService::GetTicketWallet(QString profileId,
                                                              CancellationToken cancellationToken) {
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<Response<WalletPtr>>(
                            GET_TICKETS_ENDPOINT, ArcadeProfRequest{.ProfileId = profileId}, Server::Drovel)
                            .SendAsync(cancellationToken);
    if (answer.Response && answer.Response->Data && !answer.Response->Error) {
        co_return answer.Response->Data;
    }
    // A cancel can show on the token or on the answer, so both are tested before a popup is
    // raised.
    if (!cancellationToken.IsCancelled() && !answer.IsCancelled) {
        ShowServerError(answer, "{0} failed to get ticket wallet");
    }
    co_return nullptr;
}

Task<std::optional<int>> ArcadeService::GetAvailableSpinsOnly(CancellationToken cancellationToken) {
    const auto answer =
        co_await NetworkUtility::CreateGetWebRequest<Response<std::shared_ptr<SpinsCountResponse>>>(
            GET_AVAILABLE_SPINS_ENDPOINT, Server::Drovel)
            .SendAsync(cancellationToken);
    // Tested before the payload, so a count that arrives despite a cancel is discarded.
    if (cancellationToken.IsCancelled() || answer.IsCancelled) {
        co_return std::nullopt;
    }
    // A count of 0 is returned as a value; nullopt is left to mean cancelled or failed.
    if (answer.Response && answer.Response->Data) {
        co_return answer.Response->Data->Spins;
    }
    ShowServerError(answer, "{0} failed to get available spins");
    co_return std::nullopt;
}

} // namespace Vexlin::Arcade
