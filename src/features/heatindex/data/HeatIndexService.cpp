/*
 * Posts the tier and leaderboard queries and reduces each answer to a payload or a text. Both go
 * through one template, which sends the request, tests the answer in a fixed order and logs what
 * it finds wrong. The public calls supply the endpoint, the payload type and the words that open
 * the text.
 */
#include "features/heatindex/data/HeatIndexService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin::HeatIndex {
namespace {

/// The payload, or no payload and the text of what went wrong, which is logged.
template <class TData, class TRequest>
Task<std::pair<std::optional<TData>, QString>> Send(const char* endpoint, TRequest request,
                                                    CancellationToken token, QString what) {
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<TData>>(endpoint, request, Server::Drovel)
            .SendAsync(token);
    // Cancellation is tested before the answer, so a cancelled call gives this text even if an
    // answer arrived, and it is not logged as an error.
    if (token.IsCancelled()) {
        co_return {std::nullopt, "Cancelled"};
    }
    QString problem;
    // The order matters: a null response is ruled out before its data is read, and a server error
    // comes before missing data, so that its reason reaches the text.
    if (!answer.Response) {
        problem = what + " returned a null response!";
    } else if (const Error* error = answer.ServerError()) {
        problem = what + " returned an error! " + error->Reason;
    } else if (!answer.Response->Data) {
        problem = what + " returned null data!";
    }
    // An empty text means that both the response and its data were found, which the dereference at
    // the end relies on.
    if (!problem.isEmpty()) {
        VELog::LogError(problem);
        co_return {std::nullopt, problem};
    }
    co_return {*answer.Response->Data, QString()};
}

} // namespace

HeatIndexLeaderboardInstanceRequest::HeatIndexLeaderboardInstanceRequest(const QString& app,
                                                                         const QString& type,
                                                                         const QString& subtype,
                                                                         const QString& source) {
    // These filters are added only by this constructor; a default-constructed request has none of
    // them.
    AddFilter("app", app);
    AddFilter("type", type);
    AddFilter("subtype", subtype);
    AddFilter("source", source);
}

Task<std::pair<std::optional<QList<ContestHeatIndexTierDTO>>, QString>>
HeatIndexService::GetHeatIndexTiersAsync(PagedRequest request, CancellationToken token) {
    const auto [data, error] = co_await Send<ContestHeatIndexDTO>(FIND_HEAT_INDEX_TIERS_ENDPOINT, request,
                                                                  token, "Heat Index request");
    if (!data) {
        co_return {std::nullopt, error};
    }
    // The list can be absent although the payload arrived, and then the text is empty too, so the
    // list needs its own test.
    co_return {data->contest_heat_index_tiers, QString()};
}

Task<std::pair<std::optional<ContestHeatIndexLeaderboardDTO>, QString>>
HeatIndexService::GetHeatIndexLeaderboardsAsync(HeatIndexLeaderboardInstanceRequest request,
                                                CancellationToken token) {
    // The task is passed on without being awaited here. Send takes the request, the token and the
    // text by value, so its coroutine keeps its own copies after this function returns.
    return Send<ContestHeatIndexLeaderboardDTO>(FIND_HEAT_INDEX_LEADERBOARDS_ENDPOINT, request, token,
                                                "Heat Index Leaderboard request");
}

} // namespace Vexlin::HeatIndex
