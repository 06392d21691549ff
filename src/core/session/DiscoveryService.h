#pragma once

#include "core/network/Service.h"
#include "engine/records/Record.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// Tells the server that the app is in use, and learns its time. A call that fails or is cancelled gives
/// nothing.
class DiscoveryService : public Service<DiscoveryService> {
public:
    static constexpr auto ON_APP_OPENED_ENDPOINT = "discovery://on_app_opened";
    static constexpr auto ON_APP_FOCUS_ENDPOINT = "discovery://on_app_focus";

    struct OnAppOpenedResponse {
        RECORD(OnAppOpenedResponse);
        FIELD(std::optional<DateTime>, currentDateTime, "current_ts");
    };
    using OnAppRefocusedResponse = OnAppOpenedResponse;

    Task<std::optional<OnAppOpenedResponse>> DoOnAppOpenedAsync(const CancellationToken& token = {});
    Task<std::optional<OnAppRefocusedResponse>> DoOnAppFocusAsync(const CancellationToken& token = {});

private:
    Task<std::optional<OnAppOpenedResponse>> Report(QString endpoint, CancellationToken token);
};

} // namespace Vexlin
