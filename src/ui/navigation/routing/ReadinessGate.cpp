/*
 * Makes requests that come while tasks are pending share one wait. Pass starts a watcher coroutine
 * that goes through the tasks in turn, and Release then hides the loading screen and completes the
 * task that all the waiters hold. SetPendingTasks swaps the list and restarts the watcher without
 * touching that task.
 */
#include "ui/navigation/routing/ReadinessGate.h"

#include "engine/events/EngineLog.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

Task<bool> ReadinessGate::Pass() {
    if (IsOpen()) {
        Release();
        return Task<bool>::Completed(true);
    }
    if (!wait) {
        loadingScreen = LoadingManager::ShowFullScreenLoadingScreen();
        EngineLog::Warning("Waiting for pending tasks to be completed to init navigation...");
        wait.emplace();
        ProcessPendingTasksCompleted(watcher.Renew());
    }
    return wait->GetTask();
}

void ReadinessGate::SetPendingTasks(QList<Task<>> tasks) {
    // The old watcher must stop first: once through its own copy of the list, it would clear the
    // new tasks and release the waiters early.
    watcher.Cancel();
    pendingTasks = std::move(tasks);
    if (wait) {
        ProcessPendingTasksCompleted(watcher.Renew());
    }
}

bool ReadinessGate::IsOpen() const {
    return std::ranges::all_of(pendingTasks, &Task<>::IsCompleted);
}

Task<> ReadinessGate::ProcessPendingTasksCompleted(CancellationToken token) {
    for (const Task<>& task : QList<Task<>>(pendingTasks)) {
        if (task.IsRunning()) {
            co_await WhenAny(task, WhenCancelled(token));
        }
        if (token.IsCancelled()) {
            co_return;
        }
    }
    pendingTasks.clear();
    Release();
}

void ReadinessGate::Release() {
    // Emptied before the result is set, so a second call does nothing and a waiter that calls Pass
    // again meets no ended wait.
    const auto ended = std::exchange(wait, std::nullopt);
    if (!ended) {
        return;
    }
    watcher.Cancel();
    loadingScreen.Hide();
    EngineLog::Warning("Finished waiting for pending tasks to be completed to init navigation");
    ended->TrySetResult(true);
}

} // namespace Vexlin
