#include "core/session/DiscoveryManager.h"

#include "core/events/MonoEventSender.h"
#include "core/logging/VELog.h"
#include "core/session/DiscoveryService.h"
#include "core/session/SessionPorts.h"
#include "core/time/DateTimeUtility.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"

namespace Vexlin {
namespace {

/// Of a burst of focus changes, only the last reaches the server.
constexpr Seconds FocusReportDelay = 500ms;

Task<> StartIfWired(const std::function<Task<>()>& port) {
    return port ? port() : Task<>::Completed();
}

} // namespace

DiscoveryManager::DiscoveryManager() {
    MonoEventSender::ApplicationFocus().Add(this, &DiscoveryManager::OnApplicationFocus);
}

Task<bool> DiscoveryManager::StartupAsync() {
    launched = true;
    SetProfileStatusAsActiveAsync();
    if (!onlineStatusRoutine) {
        onlineStatusRoutine = SetActiveAfterTime(ONLINE_STATUS_REFRESH_TIME_SEC);
    }
    const auto answer = co_await DiscoveryService::Instance()->DoOnAppOpenedAsync();
    if (answer) {
        DateTimeUtility::SetServerSyncDateTime(answer->currentDateTime);
    }
    co_return answer.has_value();
}

Task<> DiscoveryManager::SetProfileStatusAsActiveAsync(Seconds delay) {
    const CancellationToken token = setActiveCancellation.Renew();
    if (delay > Seconds::zero()) {
        co_await Delay(delay, token);
    }
    const Task<> progressions = StartIfWired(SessionPorts::AutoJoinProgressions);
    const Task<> campaigns = StartIfWired(SessionPorts::AutoJoinCampaigns);
    co_await WhenAll(progressions, campaigns);
    if (SessionPorts::Profile) {
        SessionPorts::Profile->SetProfileStatusAsActive(token);
    }
}

Task<> DiscoveryManager::OnAppFocusAsync(Seconds delay) {
    const CancellationToken token = focusCancellation.Renew();
    if (delay > Seconds::zero()) {
        co_await Delay(delay, token);
    }
    const auto answer = co_await DiscoveryService::Instance()->DoOnAppFocusAsync(token);
    if (SessionPorts::GenerateMissions) {
        SessionPorts::GenerateMissions(token);
    }
    if (answer) {
        DateTimeUtility::SetServerSyncDateTime(answer->currentDateTime);
    }
}

void DiscoveryManager::OnApplicationFocus(bool hasFocus) {
    if (!launched) {
        return;
    }
    VELog::Log(Format("{0} OnApplicationFocus: {1}", TypeName<DiscoveryManager>(), hasFocus));
    onlineStatusRoutine.Stop();
    SetProfileStatusAsActiveAsync(FocusReportDelay);
    if (hasFocus) {
        OnAppFocusAsync(FocusReportDelay);
        onlineStatusRoutine = SetActiveAfterTime(ONLINE_STATUS_REFRESH_TIME_SEC);
    }
}

Routine DiscoveryManager::SetActiveAfterTime(Seconds time) {
    while (true) {
        co_await DelayScaled(time);
        SetProfileStatusAsActiveAsync();
    }
}

} // namespace Vexlin
