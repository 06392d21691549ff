#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/Routine.h"

namespace Vexlin {

/// Reports to the server while the app is in use: when it opens, when it returns to the foreground, and every
/// three minutes there. The answers keep the corrected clock in step with the server's.
class DiscoveryManager : public StartupSingleton<DiscoveryManager>, public IStartupSystemAsync {
public:
    static constexpr Seconds ONLINE_STATUS_REFRESH_TIME_SEC = 180s;

    DiscoveryManager();

    /// True when the server answered.
    Task<bool> StartupAsync() override;

    /// Changes of focus are reported only while this is on.
    void SetDiscoveryManagerStatus(bool enabled) { launched = enabled; }

    // Each replaces the report of its kind that is still waiting or under way.
    Task<> SetProfileStatusAsActiveAsync(Seconds delay = {});
    Task<> OnAppFocusAsync(Seconds delay = {});

private:
    void OnApplicationFocus(bool hasFocus);
    Routine SetActiveAfterTime(Seconds time);

    bool launched = false;
    Routine onlineStatusRoutine;
    CancellationSource setActiveCancellation;
    CancellationSource focusCancellation;
};

} // namespace Vexlin
