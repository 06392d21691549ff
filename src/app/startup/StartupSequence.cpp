#include "app/startup/StartupSequence.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/SceneNames.h"
#include "core/localization/LocalizationManager.h"
#include "core/marketing/SwrveManager.h"
#include "core/performance/PerformanceManager.h"
#include "core/performance/QualityManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/SessionPorts.h"
#include "core/startup/BackgroundLoading.h"
#include "core/startup/StartupLog.h"
#include "core/startup/StartupPorts.h"
#include "engine/controls/RawImage.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "ui/loading/LoadingManager.h"
#include "ui/splash/SplashScreenController.h"

namespace Vexlin {
namespace {

using Step = StartupStep;

constexpr auto IMMEDIATE_STARTUP_SCENE_KEY = "ImmediateInitializationStartupScenes";
constexpr auto PRE_STARTUP_SCENE_KEY = "PreInitializationStartupScenes";
constexpr auto POST_STARTUP_SCENE_KEY = "PostInitializationStartupScenes";
constexpr auto BASE_STARTUP_SCENE_KEY = "BaseInitializationStartupScenes";
constexpr float SceneShare = 5;
constexpr float LocalizationShare = 3;

StartupRetries ReadRetries() {
    return {ConfigManager::Get(ConfigSection::UI, "DefaultServerRetryAttempts", 3),
            Seconds(ConfigManager::Get(ConfigSection::UI, "DefaultServerRetryDelay", 2.0))};
}

StartupSceneGroup::Options ConfiguredScenes(const QString& key, float share, bool holdsActivation = false) {
    return {key, StartupSceneGroup::Configured(key), share, holdsActivation};
}

void StartPerformanceMonitor() {
    PerformanceManager::Instance()->StartMonitor();
}

bool TransitionStopped() {
    return !StartupPorts::IsTransitionPlaying || StartupPorts::IsTransitionPlaying() == false;
}

Task<> PollTransitionStopped() {
    co_await WaitUntil(&TransitionStopped);
}

/// Ends once the screen transition has stopped playing: as it reports it, or else at the start of a frame. It
/// stops in the frame that finds the window covered, so what waits on it goes in that frame, not the next.
Task<> AwaitTransitionStopped() {
    if (TransitionStopped()) {
        co_return;
    }
    const TaskCompletionSource<> reported;
    const Subscription subscription =
        StartupPorts::TransitionStopped.Add(Lifetime::Forever(), [reported] { reported.TrySetResult(); });
    const ScopeGuard unsubscribe([subscription] { StartupPorts::TransitionStopped.Remove(subscription); });
    co_await WhenAny(reported.GetTask(), PollTransitionStopped());
}

} // namespace

Task<> StartupSequence::StartupAsync() {
    manager = StartupManager::Instance();
    StartupLog::Log("====== STARTUP MANAGER ====== START at time=<b><color=red>{0}</color></b>",
                    StartupManager::InitTime());
    const WorkerPriority initialPriority = GetWorkerPriority();
    BackgroundLoading::SetStartupBackgroundLoadingPriority();

    co_await StartFoundation();
    co_await StartWithoutSession();
    co_await Authorize();
    co_await StartWithSession();

    BackgroundLoading::SetNormalBackgroundLoadingPriority(initialPriority);
    ReportFailedSystems();
    BackgroundLoading::SetOpeningFirstScreen(true);
    const ScopeGuard opened([] { BackgroundLoading::SetOpeningFirstScreen(false); });
    co_await OpenFirstScreen();
    Finish();
    // The first screen's answers come, and its first pictures are drawn, while its transition lifts.
    co_await WaitUntil([] { return !StartupPorts::IsScreenUncovered || StartupPorts::IsScreenUncovered(); });
}

Task<> StartupSequence::StartFoundation() {
    co_await AwaitStep(Step::Foundation);
    immediateScenesTask = LoadSplashScreen();
    co_await AwaitStep(Step::Configuration);
    manager->Exec([] { ConfigManager::Initialize(SwrveManager::Instance().Get()); }, "ConfigManager");
    manager->Exec([] { QualityManager::Instance()->Initialize(); }, "QualityManager");
    manager->Exec([] { LocalizationManager::Instance()->Init(); }, "LocalizationManager", LocalizationShare);
    // The scenes that load before the first screen compile on Qt's loader thread, one after the other, while
    // the main thread waits for the splash's frame: in the order they load, after the splash.
    const QStringList ahead = StartupSceneGroup::Configured(PRE_STARTUP_SCENE_KEY) +
                              QStringList{SceneNames::WebView()} +
                              StartupSceneGroup::Configured(POST_STARTUP_SCENE_KEY);
    for (const QString& scene : ahead) {
        Scenes::CompileAhead(scene);
    }
    co_await AwaitStep(Step::Validation);
    configuredRetries = ReadRetries();
}

Task<> StartupSequence::StartWithoutSession() {
    StartStep(Step::BundleDownload, configuredRetries);
    StartStep(Step::Bundles, configuredRetries);
    StartStep(Step::Maintenance);
    co_await AwaitStep(Step::Navigation);

    preInitializationScenesTask = LoadScenes(ConfiguredScenes(PRE_STARTUP_SCENE_KEY, SceneShare));
    if (Scenes::Exists(SceneNames::WebView())) {
        webViewSceneTask = LoadScenes({"WebViewScene", {SceneNames::WebView()}, SceneShare});
    }
    StartStep(Step::GamingServices, configuredRetries);
    AnalyticsManager::ImmediateTrackEventMetadata(
        "startup.start",
        StartupEventTimes(StartupManager::InitUtcDateTime(), StartupManager::InitDateTime()));

    co_await AwaitStep(Step::DeepLinks);
    co_await AwaitStep(Step::Attribution);
    co_await AwaitStep(Step::PreAuthorization, configuredRetries);
    co_await manager->AwaitTask(steps[Step::Maintenance], "maintenanceModeManagerTask");
}

Task<> StartupSequence::Authorize() {
    ftue = NorkaPlayerPrefs::p_DrovelToken.Value().isEmpty();
    if (ftue) {
        co_await manager->AwaitTask(
            WhenAll(immediateScenesTask, steps[Step::Bundles], preInitializationScenesTask, webViewSceneTask),
            "[immediateScenesTask, addressablesManagerTask, preInitializationScenesTask, webViewSceneTask]");
        BackgroundLoading::SetLoginBackgroundLoadingPriority();
        if (ConfigManager::Get(ConfigSection::Config, "StartPerformanceManagementOnLogin", true)) {
            StartPerformanceMonitor();
        }
    }
    // Started under the maintenance screen, the session's step would wait for its end and then take the
    // profile's systems, which wait for that step, as its own.
    co_await manager->DelayIfMaintenanceModeAsync();
    StartStep(Step::Authorization, configuredRetries);
    StartStep(Step::Profile, configuredRetries);
    if (!ftue) {
        // The first screen's frame is made in the gaps while the session is renewed and the profile read,
        // after the frame that sends the renewal, which is asked for first. A first run makes it once
        // somebody has signed in.
        LoadPostInitializationScenes();
    }
    co_await manager->AwaitTask(steps[Step::Authorization], "authorizationManagerTask");
    BackgroundLoading::SetStartupBackgroundLoadingPriority();
    StartupProgress::PreAuthStartupCompleted = true;
}

Task<> StartupSequence::StartWithSession() {
    LoadPostInitializationScenes();
    // The bar shows the first screen's frame from here on, wherever its making began: a renewal that is
    // refused or unanswered leaves its notice over the bar as it stood before the frame.
    postInitializationScenes->CountOnBar();
    // From here on the main thread mostly waits for the server: the held scenes and then home are made in
    // the gaps, a slice at a time, so that the first screen only has to put them on the stage. The frame
    // that home opens in is compiled meanwhile too, so that the navigation finds it ready.
    Scenes::Prepare(SceneNames::HomeMenu());
    Scenes::CompileAhead(SceneNames::MiddleLayoutContainer());

    co_await StartStep(Step::Socket, configuredRetries);
    co_await StartStep(Step::Progression, configuredRetries);
    StartStep(Step::Base, configuredRetries);
    StartStep(Step::Secondary, configuredRetries);
    co_await manager->AwaitTask(steps[Step::Base], "baseSystemsTask");
    // Nothing shows these scenes or asks for them before the first screen, and what navigates elsewhere
    // waits for them: they are made while the first screen waits for its answers, not in the frame before
    // it opens. All but the toasters: their manager listens from its wake to the socket, and to the guides
    // and the screens that hide them, and the first screen's refresh brings news of the campaigns that it
    // joins and may start a guide.
    StartupSceneGroup::Options baseScenes = ConfiguredScenes(BASE_STARTUP_SCENE_KEY, 0);
    baseScenes.InBackground = baseScenes.Scenes;
    baseScenes.InBackground.removeAll(SceneNames::Toasters());
    baseInitializationScenesTask = LoadScenes(baseScenes);

    StartupPorts::NotificationsCanBeActivatedChanged.Add(
        this, &StartupSequence::OnNotificationsCanBeActivatedChanged);
    OnNotificationsCanBeActivatedChanged();

    // Whether there are ads depends on the profile.
    co_await manager->AwaitTask(steps[Step::Profile], "profileManagerTask");
    manager->Exec(StartupPorts::InitializeAdUnits, "AdUnitsProvider");

    StartStep(Step::Activity, configuredRetries);
    co_await manager->AwaitTask(
        WhenAll(steps[Step::Bundles], preInitializationScenesTask, postInitializationScenesTask,
                webViewSceneTask, steps[Step::Activity]),
        "[addressablesManagerTask, preInitializationScenesTask, postStartupScenesTask, "
        "webViewSceneTask, activityManagerTask, profileManagerTask]");
    co_await manager->TryExecTaskAsync(
        [scenes = postInitializationScenes] { return scenes->ActivateAsync(); },
        "PostInitializationStartupScenes Activation");
}

void StartupSequence::ReportFailedSystems() {
    const QList<SystemInfoPtr> failed = manager->FailedSystems();
    if (!failed.isEmpty()) {
        StartupLog::LogError("Failed to startup following systems: {0}", StartupManager::NamesOf(failed));
    }
    if (std::ranges::any_of(failed, &SystemInfo::IsEssential) && SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
}

Task<> StartupSequence::OpenFirstScreen() {
    manager->Exec(StartupPorts::InitMaintenanceMode, "MaintenanceModeManager Initialization");
    if (StartupPorts::PostStartupNavigateAsync) {
        const QList<Task<>> pending{baseInitializationScenesTask, steps[Step::Secondary], notificationsTask};
        co_await manager->AwaitExecTaskAsync(
            [pending] { return StartupPorts::PostStartupNavigateAsync(pending); },
            "PostStartupNavigateAsync");
    }
    AnalyticsManager::TrackAppOpen();
    StartupProgress::IsStarted = true;
    manager->LoadingBar().SetLoadingBar(StartupLoadingBar::FullPercent);
    co_await manager->AwaitExecTaskAsync([this] { return WaitForTransitionToDestroySplashScreen(); },
                                         "TransitionToDestroySplash");
}

void StartupSequence::Finish() {
    manager->Exec(StartPerformanceMonitor, "PerformanceManager");
    if (LoadingManager::HasDetachedRequest()) {
        manager->Exec(LoadingManager::HideFullScreenLoadingScreen, "HideFullScreenLoadingScreen");
    }
    const auto duration = static_cast<float>(Clock::RealTime());
    StartupLog::Log(
        "====== STARTUP MANAGER ====== FINISH at time={0} elapsed=<b><color=red>{1}</color></b> + "
        "<color=magenta>{0}</color> = {2}",
        StartupManager::StartupTime(), StartupManager::InitTime(), duration);
    AnalyticsManager::ImmediateTrackEventMetadata("startup.complete",
                                                  StartupEventTimes(Clock::UtcNow(), Clock::Now()),
                                                  {{"duration", duration}, {"ftue", ftue}});
}

Task<> StartupSequence::StartStep(StartupStep step, StartupRetries retries) {
    RegisterStep(step);
    return steps[step] = manager->StartupRegisteredSystemsAsync(retries);
}

Task<> StartupSequence::AwaitStep(StartupStep step, StartupRetries retries) {
    RegisterStep(step);
    return steps[step] = manager->AwaitStartupRegisteredSystemsAsync(retries);
}

void StartupSequence::RegisterStep(StartupStep step) {
    for (const StartupRow& row : StartupTable()) {
        if (row.step == step) {
            manager->RegisterSystem({.Name = row.name,
                                     .System = row.make(Object()),
                                     .StartupType = row.importance,
                                     .LoadingProgress = row.share,
                                     .PendingTasks = {row.pendingStep ? steps[*row.pendingStep] : Task<>()}});
        }
    }
}

Task<bool> StartupSequence::LoadScenes(const StartupSceneGroup::Options& options) const {
    return std::make_shared<StartupSceneGroup>(manager, options)->LoadAsync();
}

void StartupSequence::LoadPostInitializationScenes() {
    if (postInitializationScenes) {
        return;
    }
    StartupSceneGroup::Options frame = ConfiguredScenes(POST_STARTUP_SCENE_KEY, SceneShare, true);
    frame.BarWaits = true;
    postInitializationScenes = std::make_shared<StartupSceneGroup>(manager, frame);
    postInitializationScenesTask = postInitializationScenes->LoadAsync({steps[Step::Bundles]});
}

Task<> StartupSequence::LoadSplashScreen() {
    const StartupSceneGroup::Options splash{IMMEDIATE_STARTUP_SCENE_KEY, {SceneNames::Splash()}};
    co_await LoadScenes(splash);
    manager->Exec([this] { InitLoadingBar(); }, "SplashScreenController");
}

void StartupSequence::InitLoadingBar() {
    if (const Ref<SplashScreenController> splash = SplashScreenController::Instance()) {
        splash->Init(0, splashScreenImage->GetTexture());
        manager->LoadingBar().Bind({splash.Get(), [splash](float percent) { splash->SetProgress(percent); }});
    }
    const Ref<SceneObject> bootCanvas = splashScreenImage->Object()->Parent();
    bootCanvas->SetActive(false);
    Destroy(bootCanvas);
}

Task<> StartupSequence::WaitForTransitionToDestroySplashScreen() {
    co_await immediateScenesTask;
    co_await AwaitTransitionStopped();
    if (const Ref<SplashScreenController> splash = SplashScreenController::Instance()) {
        splash->Hide();
    }
    Scenes::Unload(SceneNames::Splash());
}

void StartupSequence::OnNotificationsCanBeActivatedChanged() {
    const bool mayStart =
        !StartupPorts::NotificationsCanBeActivated || StartupPorts::NotificationsCanBeActivated();
    if (mayStart && !notificationsTask) {
        StartupPorts::NotificationsCanBeActivatedChanged.RemoveAll(this);
        notificationsTask = manager->ExecTaskAsync([this] { return StartNotificationManagers(); },
                                                   "StartNotificationManagers");
    }
}

Task<> StartupSequence::StartNotificationManagers() {
    co_await StartStep(Step::Notifications);
    co_await StartStep(Step::PushNotifications);
}

} // namespace Vexlin
