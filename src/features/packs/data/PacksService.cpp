/*
 * Sends the pack requests and reduces each answer to a value or none. A result counts only when an
 * envelope came, the server reported no error and the data is there. The methods differ in how
 * they report a failure: OpenPacks stays silent, FindPackDefinitions logs and returns the text,
 * and the others raise the server-error popup. No state is held between calls.
 */
#include "features/packs/data/PacksService.h"

#include "core/logging/VELog.h"
#include "core/network/Drovel.h"
#include "core/network/NetworkUtility.h"
#include "core/session/SessionPorts.h"
#include "engine/records/Json.h"

namespace Vexlin::Packs {
namespace {

constexpr auto MailCountFailure = "Something went wrong when trying to fetch the Mail count";

/// The popup for an answer that did not bring what was asked; the description goes to the log.
void ShowFailure(const ResponseInfoBase& answer, const QString& description) {
    // The popup port may be unset; the failure then shows nothing, and the caller still gets its
    // empty result.
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup(answer, description);
    }
}

/// Null unless the server opened the packs.
PacksService::OpenedPacks OpenedOf(const ResponseInfo<Response<PacksService::OpenPacksResponse>>& answer) {
    // The envelope comes first because the data is read through it. An error outweighs the data,
    // so an answer with both still gives null.
    if (!answer.Response || answer.ServerError() || !answer.Response->Data) {
        return nullptr;
    }
    // Copied into an object of its own, because the answer is a local of the calling coroutine and
    // ends with it.
    return std::make_shared<PacksService::OpenPacksResponse>(*answer.Response->Data);
}

} // namespace

PacksService::FindPacksRequest::FindPacksRequest(const QString& ownerType, const QString& ownerId) {
    AddFilter("owner_type", ownerType);
    AddFilter("owner_id", ownerId);
}

Task<PacksService::OpenedPacks> PacksService::OpenPacks(QStringList packInstanceIds,
                                                        CancellationToken token) {
    const auto answer = co_await Drovel::PostForAnswer<OpenPacksResponse>(
        OpenEndpoint, OpenPacksRequest{.PackInstanceIds = std::move(packInstanceIds)}, std::move(token));
    co_return OpenedOf(answer);
}

Task<PacksService::OpenedPacks> PacksService::OpenPacksAsync(QStringList packInstanceIds) {
    // Sends the request itself instead of going through OpenPacks, because the popup needs the
    // whole answer and OpenPacks returns only the packs. No token is passed, so the caller has no
    // means to cancel.
    const auto answer = co_await Drovel::PostForAnswer<OpenPacksResponse>(
        OpenEndpoint, OpenPacksRequest{.PackInstanceIds = std::move(packInstanceIds)}, {});
    OpenedPacks opened = OpenedOf(answer);
    if (!opened) {
        ShowFailure(answer, "Opening packs failed");
    }
    co_return opened;
}

Task<std::optional<QList<PackInstanceModel>>> PacksService::FindPacksAsync(QString ownerType,
                                                                           QString profileId) {
    const auto answer = co_await Drovel::PostForAnswer<FindPacksResponse>(
        FindEndpoint, FindPacksRequest(ownerType, profileId), {});
    // An owner without packs gets an empty list and no popup; only a list that is absent
    // altogether counts as failure.
    if (!answer.Response || answer.ServerError() || !answer.Response->Data ||
        !answer.Response->Data->PackInstances) {
        ShowFailure(answer, "Finding packs failed");
        co_return std::nullopt;
    }
    co_return answer.Response->Data->PackInstances;
}

Task<std::optional<int>> PacksService::FindLimboPackCountOnly() {
    const auto answer =
        co_await NetworkUtility::CreateGetWebRequest<Response<CountResponse>>(GET_LIMBO_COUNT, Server::Drovel)
            .SendAsync({});
    // A count of 0 is a valid answer and is returned as such, distinct from none.
    if (!answer.Response || answer.ServerError() || !answer.Response->Data) {
        ShowFailure(answer, MailCountFailure);
        co_return std::nullopt;
    }
    co_return answer.Response->Data->Count;
}

Task<PacksService::FoundDefinitions> PacksService::FindPackDefinitions(QStringList definitionIds,
                                                                       CancellationToken token) {
    Request request;
    ValueList ids;
    for (const QString& id : definitionIds) {
        ids.append(id);
    }
    // All ids go into a single filter: "a" and "b" become one "id" entry holding both, hence one
    // request for the whole list.
    request.FilterFields->Set("id", ids);
    // The token is passed without a move, since it is asked again once the answer is in.
    const auto answer = co_await Drovel::PostForAnswer<PackDefinitionResponseData>(
        FIND_PACK_DEFINITIONS_ENDPOINT, request, token);
    // Checked before the answer is judged, so a request that the caller gave up is not logged as
    // an error, and an answer that came all the same is dropped.
    if (token.IsCancelled()) {
        co_return {std::nullopt, "Cancelled"};
    }
    QString problem;
    // The first problem found is the one reported. The server's error is tested ahead of the
    // missing data, so its reason is not hidden behind the "null data" text.
    if (!answer.Response) {
        problem = "Pack request returned a null response!";
    } else if (const Error* error = answer.ServerError()) {
        problem = "Pack request returned an error! " + error->Reason;
    } else if (!answer.Response->Data) {
        problem = "Pack request returned null data!";
    }
    if (!problem.isEmpty()) {
        VELog::LogError(problem);
        co_return {std::nullopt, problem};
    }
    co_return {answer.Response->Data->PackDefinitions, QString()};
}

} // namespace Vexlin::Packs
