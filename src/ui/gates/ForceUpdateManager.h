#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"

namespace Vexlin {

/// The gate that stops the app when the server refuses this version: once asked, it covers everything with
/// the screen that leads to the store, for the rest of the run.
class ForceUpdateManager : public StartupSingleton<ForceUpdateManager>, public IStartupSystemAsync {
public:
    ForceUpdateManager();

    /// True from the first demand for a newer version on.
    bool ShowingForceUpdate() const { return showingForceUpdate; }
    void SetShowingForceUpdate(bool showing) { showingForceUpdate = showing; }

    Task<bool> StartupAsync() override { co_return true; }

    /// Shows the update screen, once.
    void EnableForceUpdate();

private:
    Task<> LoadScreen();

    bool showingForceUpdate = false;
};

} // namespace Vexlin
