#include "core/session/DiscoveryService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"

namespace Vexlin {

Task<std::optional<DiscoveryService::OnAppOpenedResponse>>
DiscoveryService::DoOnAppOpenedAsync(const CancellationToken& token) {
    return Report(ON_APP_OPENED_ENDPOINT, token);
}

Task<std::optional<DiscoveryService::OnAppRefocusedResponse>>
DiscoveryService::DoOnAppFocusAsync(const CancellationToken& token) {
    return Report(ON_APP_FOCUS_ENDPOINT, token);
}

Task<std::optional<DiscoveryService::OnAppOpenedResponse>> DiscoveryService::Report(QString endpoint,
                                                                                    CancellationToken token) {
    const auto request =
        NetworkUtility::CreateGetWebRequest<Response<OnAppOpenedResponse>>(endpoint, Server::Drovel);
    const auto result = co_await request.SendAsync(token);
    const Error* const error = result.ServerError();
    if (result.Response && !error) {
        co_return result.Response->Data;
    }
    if (!result.IsCancelled) {
        VELog::LogError(endpoint + " Failed! Error code: " + (error ? error->ToString() : QString()));
    }
    co_return std::nullopt;
}

} // namespace Vexlin
