/*
 * Startup waits here until the content bundles are on the device. StartupAsync asks how much is to
 * be fetched and, when that is more than nothing, waits for the splash screen, gets the user's
 * consent where it is needed and downloads. A failed size query or download leads to a retry
 * prompt and another attempt. The prompts turn a button press on the splash into a task that the
 * coroutine awaits. The token renewed by each start is passed to the waits and the download, and
 * its cancellation unwinds to the catch in StartupAsync.
 */
#include "ui/splash/AddressablesDownloadManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/assets/AddressablesManager.h"
#include "core/assets/ContentBundles.h"
#include "core/config/ConfigManager.h"
#include "core/logging/ConsoleLog.h"
#include "core/startup/StartupPorts.h"
#include "engine/tasks/Tasks.h"
#include "platform/http/Reachability.h"
#include "ui/splash/SplashScreenController.h"
#include "ui/utility/UIUtility.h"

namespace Vexlin {
namespace {

using UIState = SplashScreenController::UIState;

constexpr ConsoleLog Log("AddressablesDownloadManager");
constexpr Seconds MaintenancePollInterval = 100ms;
constexpr Seconds SplashPollInterval = 50ms;
constexpr Seconds PauseAfterDownload = 100ms;

// An unset port counts as ruled out, so WaitForSplashScreen does not poll for an answer that has
// no source.
bool IsMaintenanceRuledOut() {
    return !StartupPorts::ShowingMaintenanceMode || StartupPorts::ShowingMaintenanceMode() == false;
}

bool NeedsConsent() {
    return Reachability::Current() == NetworkReachability::ReachableViaCarrierDataNetwork ||
           ConfigManager::Get(ConfigSection::Addressables, "ForceDownloadPrompt", false);
}

void UpdateSplashScreen(qint64 downloadedBytes, qint64 totalBytes) {
    // A total of 0 would divide by zero, so that report is dropped, as is one that finds no
    // splash. The division is done in double because whole numbers would truncate: 50 of 200 bytes
    // gives 0.25, not 0.
    if (const Ref<SplashScreenController> splash = SplashScreenController::Instance();
        splash && totalBytes > 0) {
        splash->IncrementDownloadingBar(static_cast<float>(static_cast<double>(downloadedBytes) / totalBytes),
                                        totalBytes);
    }
}

} // namespace

std::optional<bool> AddressablesDownloadManager::Enabled() const {
    return AddressablesManager::UsesBundles();
}

Task<bool> AddressablesDownloadManager::StartupAsync() {
    const CancellationToken token = cancellationTokenSource.Renew();
    Log.Info("StartupAsync: Addressable System Enabled, checking for updates");
    try {
        std::optional<qint64> size;
        // No value means the query failed and is repeated once the user confirms. A size of 0 is
        // an answer: it ends the loop and skips the download.
        while (!(size = co_await GetDownloadSize())) {
            co_await WaitForSplashScreen(token);
            co_await AskToRetry(token);
        }
        if (*size > 0) {
            // Needed here too, since a query that succeeds at once never passed through the wait
            // in the loop.
            co_await WaitForSplashScreen(token);
            co_await AskToDownload(*size, token);
            // Consent is asked once; after a failure only the retry prompt stands before the next
            // attempt.
            while (!co_await Download(token)) {
                co_await AskToRetry(token);
            }
        }
    } catch (const OperationCancelled&) {
        Log.Info("CANCELLATION Download of Addressable Assets.");
    }
    // The token decides the result, not the path taken: true after a download and also when there
    // was nothing to fetch.
    co_return !token.IsCancelled();
}

Task<std::optional<qint64>> AddressablesDownloadManager::GetDownloadSize() {
    try {
        // The failure becomes an empty value because a catch block cannot contain co_await; the
        // caller awaits the retry prompt instead.
        co_return co_await ContentBundles::Instance()->GetDownloadSizeAsync(
            AddressablesManager::Instance()->DownloadLabel());
    } catch (const std::exception& error) {
        Log.Error("FAILED to find the size of the download: {0}", error.what());
        co_return std::nullopt;
    }
}

Task<> AddressablesDownloadManager::WaitForSplashScreen(CancellationToken token) {
    if (!IsMaintenanceRuledOut()) {
        Log.Info("StartupAsync AddressablesDownloadManager: awaiting for MaintenanceModeManager");
    }
    while (!IsMaintenanceRuledOut()) {
        co_await Delay(MaintenancePollInterval, token);
    }
    // The prompts and Download use the instance without checking it, so this must not return
    // before one exists.
    while (!SplashScreenController::Instance()) {
        co_await Delay(SplashPollInterval, token);
    }
}

Task<> AddressablesDownloadManager::AskToDownload(qint64 size, CancellationToken token) {
    Log.Warning("AddressablesDownloadManager: {0} additional data download required",
                UIUtility::BytesToString(size));
    if (NeedsConsent()) {
        const TaskCompletionSource<> confirmed;
        SplashScreenController::Instance()->ShowDownloadConfirmation(
            {this, [confirmed] { confirmed.TrySetResult(); }}, size);
        // Without the token, a cancelled start would stay suspended here for as long as nobody
        // presses the button.
        co_await WithCancellation(confirmed.GetTask(), token);
    }
}

Task<> AddressablesDownloadManager::AskToRetry(CancellationToken token) {
    AnalyticsManager::TrackEvent("addressables.download_failed");
    const TaskCompletionSource<> confirmed;
    SplashScreenController::Instance()->ShowRetryConfirmation(
        {this, [confirmed] { confirmed.TrySetResult(); }});
    co_await WithCancellation(confirmed.GetTask(), token);
    AnalyticsManager::TrackEvent("addressables.download_retry");
    // Takes the error text and the button away while the next attempt is prepared.
    SplashScreenController::Instance()->SetStatus(UIState::DownloadPrepare);
}

Task<bool> AddressablesDownloadManager::Download(CancellationToken token) {
    token.ThrowIfCancelled();
    AnalyticsManager::ImmediateTrackEventMetadata("addressables.download_begin",
                                                  {{"internet_reachability", Reachability::Current()}});
    Log.Info("START Download of Addressable Assets.");
    SplashScreenController::Instance()->SetStatus(UIState::Downloading);
    try {
        co_await ContentBundles::Instance()->DownloadDependenciesAsync(
            AddressablesManager::Instance()->DownloadLabel(), UpdateSplashScreen, token);
    } catch (const std::exception& error) {
        // A cancelled download must leave as a cancellation; returning false would show a retry
        // prompt for a run that has been replaced.
        token.ThrowIfCancelled();
        Log.Error("FAILED Download of Addressable Assets: downloadHandle.Status=Failed "
                  "downloadHandle.OperationException={0}",
                  error.what());
        co_return false;
    }
    Log.Info("SUCCESS Download of Addressable Assets");
    AnalyticsManager::TrackEvent("addressables.download_complete");
    SplashScreenController::Instance()->SetStatus(UIState::Default);
    co_await Delay(PauseAfterDownload, token);
    co_return true;
}

} // namespace Vexlin
