#pragma once

#include "core/startup/MonoBehaviourSingleton.h"
#include "core/startup/StartupLoadingBar.h"
#include "core/startup/StartupProgress.h"
#include "core/startup/SystemInfo.h"
#include "engine/objects/SceneLoad.h"

namespace Vexlin {

/// How often, and how far apart, a failed step is run again before the user is asked.
struct StartupRetries {
    int Attempts = 0;
    Seconds Delay{0};
};

/// Keeps the registry of start-up systems and runs them in numbered steps: with retries, a try-again popup,
/// and a pause while the maintenance screen shows. Which systems there are is the business of the app's
/// start-up table.
class StartupManager : public MonoBehaviourSingleton<StartupManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A phone app answers one finger at a time; the screens that take gestures allow more while they show.
    static constexpr bool ALLOW_MULTITOUCH = false;

    static bool IsStarted() { return StartupProgress::IsStarted; }
    static bool PreAuthStartupCompleted() { return StartupProgress::PreAuthStartupCompleted; }

    /// Seconds since the manager woke; 0 before that.
    static float StartupTime();
    /// When it woke: in seconds since the process started, and by the calendar.
    static float InitTime() { return initTime.value_or(0); }
    static DateTime InitUtcDateTime() { return initUtcDateTime; }
    static DateTime InitDateTime() { return initDateTime; }

    /// Starts nothing: the next step run picks the system up.
    void RegisterSystem(SystemInfo system);
    QList<SystemInfoPtr> FailedSystems() const;
    /// "A, B, C"
    static QString NamesOf(const QList<SystemInfoPtr>& systems);

    /// One step run. It ends when all its systems have run and every critical one has succeeded.
    Task<> StartupRegisteredSystemsAsync(StartupRetries retries = {});
    /// The same, with the wait logged under the names of the systems: for a step of systems that wait for no
    /// server. If it is still running once they have started, the next frame, which some of them wait for,
    /// comes as soon as the main thread is free.
    Task<> AwaitStartupRegisteredSystemsAsync(StartupRetries retries = {});

    /// Whether the maintenance screen shows; start-up waits while it does, looking again every 100 ms.
    static bool IsMaintenanceShowing();
    static Task<> DelayIfMaintenanceModeAsync();

    // These time and log what they wrap. They catch nothing.
    Task<> AwaitTask(Task<> task, QString name);
    void Exec(const std::function<void()>& action, const QString& name, float loadingProgress = 0);
    /// Runs a check and logs whether it passed; none counts as failed.
    bool TryExec(const std::function<bool()>& check, const QString& name);
    Task<> ExecTaskAsync(std::function<Task<>()> start, QString name, float loadingProgress = 0);
    Task<> AwaitExecTaskAsync(const std::function<Task<>()>& start, const QString& name,
                              float loadingProgress = 0);
    Task<bool> TryExecTaskAsync(std::function<Task<bool>()> start, QString name);
    /// Whether an operation succeeded and, for a scene loaded without activating, the load that activates it.
    using Operation = std::pair<bool, SceneLoadPtr>;
    /// Runs an asynchronous operation and logs whether it passed; none passes at once.
    Task<Operation> TryExecOperationTaskAsync(std::function<Task<Operation>()> start, QString name);

    /// Waits for the tasks, and for the maintenance screen both before and after.
    Task<> AwaitPendingTasks(QList<Task<>> tasks);

    StartupLoadingBar& LoadingBar() { return loadingBar; }

protected:
    void Awake() override;

private:
    QList<SystemInfoPtr> GetSystemsToStartup(int step, int attempt) const;
    Task<bool> TryStartupRegisteredSystemsAsync(QList<SystemInfoPtr> systems);
    Task<> AskToTryAgain();

    Task<> RunSystem(SystemInfoPtr system);
    Task<> AwaitPendingTasksOf(SystemInfoPtr system);
    Task<bool> StartQuietly(SystemInfoPtr system);
    /// Runs the task, then advances the loading bar by the share, and reports that it passed.
    Task<bool> AdvanceAfter(std::function<Task<>()> start, float loadingProgress);

    static inline std::optional<float> initTime;
    static inline DateTime initUtcDateTime;
    static inline DateTime initDateTime;

    QList<SystemInfoPtr> registeredSystems;
    /// Those of the step runs under way, which no other run may select.
    QList<SystemInfoPtr> startingSystems;
    int currentSystemsStartupStep = 1;
    StartupLoadingBar loadingBar;
};

} // namespace Vexlin
