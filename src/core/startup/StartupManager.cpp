/*
 * Brings up the registered systems step by step, and times and logs other pieces of start-up work.
 * Registration stamps a system with the current step; a run then picks what is due, starts it side
 * by side and repeats the step while a critical system fails, asking the user once the automatic
 * retries are spent. Waits hold back while the maintenance screen shows. Work that succeeds moves
 * the loading bar, and the Exec family wraps single actions and tasks in the same logging.
 */
#include "core/startup/StartupManager.h"

#include "core/config/ConfigManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/SessionPorts.h"
#include "core/startup/StartupLog.h"
#include "core/startup/StartupPorts.h"
#include "engine/events/EngineLog.h"
#include "engine/input/Input.h"
#include "engine/objects/Application.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace Vexlin {
namespace {

using StartupLog::Log;
using StartupLog::LogError;

constexpr Seconds MaintenancePollInterval = 100ms;
constexpr Seconds MinTryAgainInterval = 1s;

void SetServerErrorPopupEnabled(bool isEnabled) {
    if (SessionPorts::Popups) {
        SessionPorts::Popups->SetServerErrorPopupEnabled(isEnabled);
    }
}

/// A first run starts fewer systems before it shows the sign-in, so each of them counts for more.
float ProgressScale() {
    // With the default settings, a share of 2 counts for 10 points without a stored token and for
    // 4 with one, before the bar's own stretch.
    if (NorkaPlayerPrefs::p_DrovelToken.Value().isEmpty()) {
        return ConfigManager::Get(ConfigSection::Config, "UnauthorizedStartupSystemsProgressScale", 5.0F);
    }
    return ConfigManager::Get(ConfigSection::Config, "StartupSystemsProgressScale", 2.0F);
}

// A system without a result is due whatever its type, and one that succeeded is not due again.
// After a failure the type decides: an essential one is due in any step, a significant one from
// the second attempt on, a desirable one only in the step it was registered for.
bool IsDue(const SystemInfo& system, int step, int attempt) {
    if (!system.Result) {
        return true;
    }
    if (*system.Result) {
        return false;
    }
    return system.IsEssential() || (system.StartupType == SystemStartupType::SIGNIFICANT && attempt > 1) ||
           (system.StartupType == SystemStartupType::DESIRABLE && system.Step == step);
}

float LogStarting(const QString& name) {
    Log("STARTING {0} at={1}", name, StartupManager::StartupTime());
    return StartupManager::StartupTime();
}

void LogOutcome(bool succeeded, const QString& name, float startTime) {
    const float now = StartupManager::StartupTime();
    Log("{0} {1} at={2} elapsed=<color=magenta>{3}</color>", succeeded ? "STARTED" : "FAILED to start", name,
        now, now - startTime);
}

// Gives a plain check the shape of an operation, so that both kinds share one path for logging. It
// is a function and not a coroutine lambda because its parameter lives in the coroutine's own
// frame, while a lambda's captures can be gone before the task ends.
Task<StartupManager::Operation> WithoutActivation(Task<bool> check) {
    co_return StartupManager::Operation(co_await std::move(check), nullptr);
}

} // namespace

// Counts seconds from Awake, not from the start of the process; before Awake it gives 0.
float StartupManager::StartupTime() {
    return initTime ? static_cast<float>(Clock::RealTime()) - *initTime : 0;
}

void StartupManager::Awake() {
    // Taken first, so that StartupTime also covers the rest of Awake.
    initTime = Clock::RealTime();
    initUtcDateTime = Clock::UtcNow();
    initDateTime = Clock::Now();
    EngineLog::SetDebugOutputEnabled(false);
    Input::SetMultiTouchEnabled(ALLOW_MULTITOUCH);
    MonoBehaviourSingleton::Awake();
}

void StartupManager::RegisterSystem(SystemInfo system) {
    // A missing system is logged and dropped here, since StartQuietly calls it without asking
    // again.
    if (!system.System) {
        LogError("Failed AddSingletonSystem of type={0}", system.Name);
        return;
    }
    system.Step = currentSystemsStartupStep;
    // Shared, so that a result written by RunSystem shows in the registered list and in the lists
    // of running steps alike.
    registeredSystems.append(std::make_shared<SystemInfo>(std::move(system)));
}

QList<SystemInfoPtr> StartupManager::FailedSystems() const {
    QList<SystemInfoPtr> failed;
    std::ranges::copy_if(registeredSystems, std::back_inserter(failed), &SystemInfo::HasFailed);
    return failed;
}

QString StartupManager::NamesOf(const QList<SystemInfoPtr>& systems) {
    QStringList names;
    std::ranges::transform(systems, std::back_inserter(names), &SystemInfo::Name);
    return names.join(", ");
}

QList<SystemInfoPtr> StartupManager::GetSystemsToStartup(int step, int attempt) const {
    QList<SystemInfoPtr> selected;
    for (const SystemInfoPtr& system : registeredSystems) {
        // Leaving out systems that are still starting keeps overlapping runs from starting one
        // twice.
        if (!startingSystems.contains(system) && !system->IsSwitchedOff() && IsDue(*system, step, attempt)) {
            selected.append(system);
        }
    }
    return selected;
}

Task<> StartupManager::StartupRegisteredSystemsAsync(StartupRetries retries) {
    // Advances the counter before the first wait: a run that finds it at 2 takes step 2, and
    // systems registered from then on are stamped 3.
    const int step = currentSystemsStartupStep++;
    co_await DelayIfMaintenanceModeAsync();
    // Chosen after the maintenance wait and kept for the retries. Nothing waits between the choice
    // and the entry in startingSystems, so another run cannot pick the same systems in between.
    const QList<SystemInfoPtr> systems = GetSystemsToStartup(step, 1);
    startingSystems += systems;

    int failures = 0;
    while (!co_await TryStartupRegisteredSystemsAsync(systems) && !Application::IsQuitting()) {
        // With 2 attempts allowed, the first and second failures retry after the delay; the third
        // asks the user, and the count starts afresh.
        if (++failures > retries.Attempts) {
            co_await AskToTryAgain();
            failures = 0;
        } else if (retries.Delay > 0s) {
            co_await Delay(retries.Delay);
        }
        co_await DelayIfMaintenanceModeAsync();
    }
    // Lets later runs consider these systems again, for instance those that failed without being
    // critical.
    startingSystems.removeIf([&](const SystemInfoPtr& system) { return systems.contains(system); });
}

Task<> StartupManager::AwaitStartupRegisteredSystemsAsync(StartupRetries retries) {
    // Collected before the run begins, because the run advances the step and marks its systems as
    // starting, which would leave them out of this list.
    const QString name = "[" + NamesOf(GetSystemsToStartup(currentSystemsStartupStep, 1)) + "]";
    Task<> run = StartupRegisteredSystemsAsync(retries);
    // Such a step's systems wait for no server, but some of them for the next frame, which would otherwise
    // come at the pace's next tick, most of a frame later, with the main thread idle until then.
    if (!run.IsCompleted()) {
        FrameLoop::RequestFrameBy(Clock::RealTime());
    }
    return AwaitTask(std::move(run), name);
}

Task<bool> StartupManager::TryStartupRegisteredSystemsAsync(QList<SystemInfoPtr> systems) {
    QList<Task<>> runs;
    for (const SystemInfoPtr& system : systems) {
        // The runs are all created before the first wait, so the systems start side by side.
        runs.append(RunSystem(system));
    }
    co_await WhenAll(runs);
    // A failed system of another type does not hold start-up back; its result stays for IsDue to
    // judge in a later step.
    co_return std::ranges::none_of(systems, [](const SystemInfoPtr& system) {
        return system->StartupType == SystemStartupType::CRITICAL && system->HasFailed();
    });
}

Task<> StartupManager::AskToTryAgain() {
    const double askedAt = Clock::RealTime();
    const auto& showPopup = StartupPorts::DisplayTryAgainServerErrorPopup;
    // Without a port the task is empty and tests false, so the failure is logged and the retry
    // goes ahead unasked.
    if (const Task<> confirmed = showPopup ? showPopup() : Task<>()) {
        // A popup that is cleared away unanswered must not end start-up.
        co_await UnlessCancelled(confirmed);
    } else {
        LogError("Failed to startup!");
    }
    // Keeps at least a second between asking and the next attempt, so that failures cannot follow
    // each other in a tight loop. A popup answered after 0.3 s leaves 0.7 s to wait.
    if (const Seconds rest = MinTryAgainInterval - Seconds(Clock::RealTime() - askedAt); rest > 0s) {
        co_await Delay(rest);
    }
}

Task<> StartupManager::RunSystem(SystemInfoPtr system) {
    const QString again = system->Result ? " AGAIN" : "";
    // Comes before the clock is read, so the elapsed time below covers the system's own start
    // alone.
    co_await AwaitPendingTasksOf(system);
    const float startTime = StartupTime();
    Log("STARTING{0} system of type={1} at={2}", again, system->Name, startTime);

    system->Result = co_await StartQuietly(system);

    const float elapsed = StartupTime() - startTime;
    // The bar moves only on success. Selection has already left out systems that were switched
    // off, so the second case is for one that became so since.
    if (*system->Result) {
        Log("STARTED system of type={0} at={1} elapsed=<color=magenta>{2}</color>", system->Name,
            StartupTime(), elapsed);
        loadingBar.IncrementLoadingBar(system->LoadingProgress * ProgressScale());
    } else if (system->IsSwitchedOff()) {
        Log("NO NEED to start system of type={0}", system->Name);
    } else {
        LogError("FAILED{0} to start system of type={1} elapsed=<color=magenta>{2}</color>", again,
                 system->Name, elapsed);
    }
}

Task<> StartupManager::AwaitPendingTasksOf(SystemInfoPtr system) {
    // With nothing left to wait for, it returns without a line in the log.
    if (std::ranges::none_of(system->PendingTasks, &Task<>::IsRunning)) {
        co_return;
    }
    const QString again = system->Result ? " AGAIN" : "";
    const float startTime = StartupTime();
    Log("AWAITING pending tasks to START{0} system of type={1} task at {2}", again, system->Name, startTime);
    co_await AwaitPendingTasks(system->PendingTasks);
    Log("AWAITED pending tasks to START{0} system of type={1} task at={2} elapsed=<color=orange>{3}</color>",
        again, system->Name, StartupTime(), StartupTime() - startTime);
}

/// A request that fails during start-up shows no popup of its own: the try-again popup speaks for them all.
Task<bool> StartupManager::StartQuietly(SystemInfoPtr system) {
    if (!IsStarted()) {
        SetServerErrorPopupEnabled(false);
    }
    bool succeeded = false;
    // An exception is reported and counts as an ordinary failure, so the retry rules of the step
    // apply to it and the popups are still switched on again below.
    try {
        succeeded = co_await system->System->StartupAsync();
    } catch (...) {
        ReportException();
    }
    SetServerErrorPopupEnabled(true);
    co_return succeeded;
}

bool StartupManager::IsMaintenanceShowing() {
    // A port that is not filled in and an answer without a value both count as not showing.
    return StartupPorts::ShowingMaintenanceMode && StartupPorts::ShowingMaintenanceMode().value_or(false);
}

Task<> StartupManager::DelayIfMaintenanceModeAsync() {
    while (IsMaintenanceShowing()) {
        co_await Delay(MaintenancePollInterval);
    }
}

Task<> StartupManager::AwaitPendingTasks(QList<Task<>> tasks) {
    tasks.removeIf(std::mem_fn(&Task<>::IsCompleted));
    co_await DelayIfMaintenanceModeAsync();
    co_await WhenAll(tasks);
    // Maintenance may have begun while the tasks ran, so it is checked on both sides of the wait.
    co_await DelayIfMaintenanceModeAsync();
}

Task<> StartupManager::AwaitTask(Task<> task, QString name) {
    // A task that finished at once needs neither the maintenance wait nor the pair of log lines.
    if (task.IsCompleted()) {
        co_return;
    }
    co_await DelayIfMaintenanceModeAsync();
    const float startTime = StartupTime();
    Log(">> AWAITING '{0}' task at {1}", name, startTime);
    co_await task;
    Log("<< AWAITED '{0}' task at={1} elapsed=<color=red>{2}</color>", name, StartupTime(),
        StartupTime() - startTime);
}

void StartupManager::Exec(const std::function<void()>& action, const QString& name, float loadingProgress) {
    // Capturing by reference works because TryExec calls the function before it returns. An empty
    // action still earns its share of the bar.
    TryExec(
        [&] {
            if (action) {
                action();
            }
            loadingBar.IncrementLoadingBar(loadingProgress);
            return true;
        },
        "'" + name + "'");
}

bool StartupManager::TryExec(const std::function<bool()>& check, const QString& name) {
    const float startTime = LogStarting(name);
    // An empty check counts as failed.
    const bool succeeded = check && check();
    LogOutcome(succeeded, name, startTime);
    return succeeded;
}

Task<> StartupManager::ExecTaskAsync(std::function<Task<>()> start, QString name, float loadingProgress) {
    // Copies the function into the lambda, as the task can outlast the caller's arguments.
    // AdvanceAfter in turn takes it by value, which keeps it alive in its own frame across the
    // wait.
    co_await TryExecTaskAsync([this, start, loadingProgress] { return AdvanceAfter(start, loadingProgress); },
                              name);
}

Task<bool> StartupManager::AdvanceAfter(std::function<Task<>()> start, float loadingProgress) {
    if (start) {
        co_await start();
    }
    loadingBar.IncrementLoadingBar(loadingProgress);
    co_return true;
}

Task<> StartupManager::AwaitExecTaskAsync(const std::function<Task<>()>& start, const QString& name,
                                          float loadingProgress) {
    // Work that completes without waiting is already done when AwaitTask sees it, so it logs its
    // start and outcome but no awaiting lines.
    return AwaitTask(ExecTaskAsync(start, name, loadingProgress), name);
}

Task<bool> StartupManager::TryExecTaskAsync(std::function<Task<bool>()> start, QString name) {
    // Having nothing to run counts as success and logs nothing.
    if (!start) {
        co_return true;
    }
    const auto [succeeded, activation] =
        co_await TryExecOperationTaskAsync([start] { return WithoutActivation(start()); }, std::move(name));
    co_return succeeded;
}

Task<StartupManager::Operation>
StartupManager::TryExecOperationTaskAsync(std::function<Task<Operation>()> start, QString name) {
    if (!start) {
        co_return Operation(true, nullptr);
    }
    const float startTime = LogStarting(name);
    const Operation outcome = co_await start();
    LogOutcome(outcome.first, name, startTime);
    // Hands the second part on untouched; the log judges by the first alone.
    co_return outcome;
}

} // namespace Vexlin
