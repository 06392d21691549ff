#pragma once

#include "engine/events/ScopeGuard.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin {

/// Holds navigation requests behind one loading screen while the last tasks of start-up are still running.
/// The loading screen also locks navigation, so deep links are refused meanwhile.
class ReadinessGate : public LifetimeOwner {
public:
    /// Ends when every pending task has, however those end, and answers whether navigation may go on.
    Task<bool> Pass();

    /// Replaces the tasks to wait for, also for the requests that are already waiting.
    void SetPendingTasks(QList<Task<>> tasks);

private:
    bool IsOpen() const;
    Task<> ProcessPendingTasksCompleted(CancellationToken token);
    void Release();

    QList<Task<>> pendingTasks;
    std::optional<TaskCompletionSource<bool>> wait;
    CancellationSource watcher;
    /// One loading screen covers every request that waits.
    LoadingGuard loadingScreen;
};

} // namespace Vexlin
