#pragma once

#include "app/startup/StartupTable.h"
#include "core/startup/StartupManager.h"
#include "core/startup/StartupSceneGroup.h"

#include <map>

namespace Vexlin {

class RawImage;

/// The way from the first scene to the first screen: when each step of the start-up table runs, which scenes
/// load meanwhile, and what waits for what.
class StartupSequence : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { StartupAsync(); }

private:
    Task<> StartupAsync();

    // The phases, in order.
    Task<> StartFoundation();
    Task<> StartWithoutSession();
    Task<> Authorize();
    Task<> StartWithSession();
    void ReportFailedSystems();
    Task<> OpenFirstScreen();
    void Finish();

    /// Registers the step's rows and starts them.
    Task<> StartStep(StartupStep step, StartupRetries retries = {});
    /// The same, with the wait logged.
    Task<> AwaitStep(StartupStep step, StartupRetries retries = {});
    void RegisterStep(StartupStep step);
    Task<bool> LoadScenes(const StartupSceneGroup::Options& options) const;
    /// Starts making the scenes of the first screen's frame, held asleep until their activation, and their
    /// shares held off the bar until the session is there; once.
    void LoadPostInitializationScenes();

    Task<> LoadSplashScreen();
    void InitLoadingBar();
    Task<> WaitForTransitionToDestroySplashScreen();

    void OnNotificationsCanBeActivatedChanged();
    Task<> StartNotificationManagers();

    /// The boot image. Its parent goes when the splash screen takes over.
    AUTHORED_REF(RawImage, splashScreenImage);

    Ref<StartupManager> manager;
    StartupRetries configuredRetries;
    bool ftue = false;

    std::map<StartupStep, Task<>> steps;
    Task<> immediateScenesTask;
    Task<> preInitializationScenesTask;
    Task<> webViewSceneTask;
    std::shared_ptr<StartupSceneGroup> postInitializationScenes;
    Task<> postInitializationScenesTask;
    Task<> baseInitializationScenesTask;
    Task<> notificationsTask;
};

} // namespace Vexlin
