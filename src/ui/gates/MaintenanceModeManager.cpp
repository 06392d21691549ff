/*
 * Raises the maintenance screen on a signal from ServerGates, polls the server, and takes the
 * screen down once an answer no longer reports maintenance. The polling never raises the screen
 * itself; only EnableMaintenanceMode does. Both ways into the polling end in UnloadScreen, and
 * showingMaintenanceMode tells them whether there is a screen to remove.
 */
#include "ui/gates/MaintenanceModeManager.h"

#include "core/config/SceneNames.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/network/ServerGates.h"
#include "core/network/records/ErrorCodes.h"
#include "engine/objects/SceneLoad.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

bool IsMaintenanceAnswer(const ResponsePtr<>& answer) {
    return answer && answer->Error && answer->Error->NorkaCode == ErrorCodes::MAINTENANCE_MODE;
}

void ClearPopups() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->ClearAllPopups();
    }
}

} // namespace

MaintenanceModeManager::MaintenanceModeManager() {
    ServerGates::EnableMaintenanceMode.Add(this, [this] { EnableMaintenanceMode(); });
    ServerGates::CheckForMaintenanceMode.Add(this, &MaintenanceModeManager::CheckForMaintenanceMode);
}

MaintenanceModeManager::~MaintenanceModeManager() {
    polling.Cancel();
}

Task<bool> MaintenanceModeManager::StartupAsync() {
    // Moves the flag from absent to false, which tells readers that start-up has run.
    showingMaintenanceMode = false;
    PingServerForMaintenanceMode();
    co_return showingMaintenanceMode != true;
}

Task<> MaintenanceModeManager::EnableMaintenanceMode() {
    if (showingMaintenanceMode == true) {
        co_return;
    }
    VELog::Log("Activated Maintenance Mode");
    // Set before the first suspension, so a second signal arriving meanwhile returns at the check
    // above.
    showingMaintenanceMode = true;
    ClearPopups();
    // Kept rather than awaited, so polling begins while the scene still loads; UnloadScreen awaits
    // it later.
    screenLoad = LoadScreen();
    co_await CheckForMaintenanceModeAsync();
}

void MaintenanceModeManager::CheckForMaintenanceMode() {
    // An absent flag passes as well, so this check also works before start-up has run.
    if (showingMaintenanceMode != true) {
        CheckForMaintenanceModeAsync();
    }
}

Task<> MaintenanceModeManager::CheckForMaintenanceModeAsync() {
    const CancellationToken token = polling.Token();
    ResponsePtr<> answer = co_await PingServerForMaintenanceMode();
    // If the first two answers report maintenance and the third does not, there are two waits of
    // PollInterval, and then the screen goes.
    while (IsMaintenanceAnswer(answer)) {
        if (token.IsCancelled()) {
            co_return;
        }
        co_await Delay(PollInterval, token);
        answer = co_await PingServerForMaintenanceMode();
    }
    co_await UnloadScreen();
}

Task<ResponsePtr<>> MaintenanceModeManager::PingServerForMaintenanceMode() {
    auto request = NetworkUtility::CreateGetWebRequest<Response<MaintenanceModeResponse>>(
        MaintenanceModeEndpoint, Server::Drovel);
    const auto answer = co_await request.SendAsync({});
    co_return answer.Envelope;
}

void MaintenanceModeManager::DisableMaintenanceMode() {
    UnloadScreen();
}

Task<> MaintenanceModeManager::LoadScreen() {
    // The overlay covers the frames until the screen is there.
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await Scenes::LoadAsync(SceneNames::MaintenanceMode())->Finished();
}

Task<> MaintenanceModeManager::UnloadScreen() {
    // Several polls may end together; the first one takes the screen away.
    if (showingMaintenanceMode != true || unloading) {
        co_return;
    }
    unloading = true;
    // Resets the flag however the coroutine ends, so a failed unload does not block a later one.
    const ScopeGuard done([this] { unloading = false; });
    // Ending before the screen has come would leave it up for good.
    co_await screenLoad;
    ClearPopups();
    co_await Scenes::Unload(SceneNames::MaintenanceMode());
    // Lowered only after the scene is gone; until then EnableMaintenanceMode does nothing, so no
    // new screen is loaded over the one being removed.
    showingMaintenanceMode = false;
    VELog::Log("Deactivated Maintenance Mode");
    // Before Init() has been called, the user is not sent anywhere.
    if (initialized) {
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->NavigateHome(true);
        }
    }
}

} // namespace Vexlin
