#pragma once

#include "core/network/records/Response.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/Cancellation.h"

namespace Vexlin {

/// The gate that stops the app while the back end is under maintenance: it covers everything with the
/// maintenance screen, keeps start-up and popups waiting, and asks the server every 30 seconds until the
/// maintenance is over. Then it takes the user home.
class MaintenanceModeManager : public StartupSingleton<MaintenanceModeManager>, public IStartupSystemAsync {
public:
    static constexpr auto MaintenanceModeEndpoint = "discovery://maintenance_mode";
    static constexpr Seconds PollInterval = 30s;

    MaintenanceModeManager();
    ~MaintenanceModeManager() override;

    /// Absent until start-up has run; true from the moment maintenance is detected until its screen is gone.
    std::optional<bool> ShowingMaintenanceMode() const { return showingMaintenanceMode; }
    void SetShowingMaintenanceMode(std::optional<bool> showing) { showingMaintenanceMode = showing; }

    /// Asks the server once, without waiting for the answer; a maintenance answer opens the gate.
    Task<bool> StartupAsync() override;
    /// From here on, the end of maintenance takes the user home.
    void Init() { initialized = true; }

    /// Shows the maintenance screen and polls until the maintenance is over. Does nothing while it shows.
    Task<> EnableMaintenanceMode();
    /// Asks the server whether an older back end's outage is maintenance, unless the screen shows already.
    void CheckForMaintenanceMode();
    /// Polls every 30 seconds while the server answers with maintenance, then takes the screen away.
    Task<> CheckForMaintenanceModeAsync();
    /// One ask; no value when there was no answer.
    static Task<ResponsePtr<>> PingServerForMaintenanceMode();
    void DisableMaintenanceMode();

private:
    Task<> LoadScreen();
    Task<> UnloadScreen();

    std::optional<bool> showingMaintenanceMode;
    CancellationSource polling;
    Task<> screenLoad = Task<>::Completed();
    bool initialized = false;
    bool unloading = false;
};

} // namespace Vexlin
