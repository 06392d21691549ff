#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <vector>

namespace Vexlin {

/// One wait for every task that still runs, which each wakes as it ends, for a combinator to await in its own
/// frame rather than through a coroutine of its own: a card's faces wait for all of their fields, and their
/// pictures end in any order. It lives in the waiting coroutine's frame, so its watches go with that wait.
class AllEnded {
public:
    template <class T>
    explicit AllEnded(const QList<Task<T>>& tasks) {
        if (const qsizetype count = std::ranges::count_if(tasks, &Task<>::IsRunning); count > 0) {
            Begin(count);
            for (const Task<>& task : tasks) {
                Watch(task);
            }
        }
    }
    AllEnded(const AllEnded&) = delete;
    AllEnded& operator=(const AllEnded&) = delete;

    /// Whether any of them still runs.
    bool Waits() const { return ended.has_value(); }
    /// Ends once none of them runs; an empty task, which counts as completed, when none did.
    Task<> Ended() const { return ended ? ended->GetTask() : Task<>(); }

private:
    void Begin(qsizetype count);
    void Watch(const Task<>& task);

    std::optional<TaskCompletionSource<>> ended;
    qsizetype running = 0;
    std::vector<Registration> watches;
};

/// Throws the first failure among tasks that have all ended, or else cancellation if any was cancelled.
template <class T>
void ThrowFirstFailure(const QList<Task<T>>& tasks) {
    for (const Task<>& task : tasks) {
        if (task.IsFaulted()) {
            task.Result();
        }
    }
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

/// Waits for every task, and only then fails with the first failure (or else cancellation) among them.
Task<> WhenAll(QList<Task<>> tasks);

/// The same, and gives the results in the order of the tasks.
template <class T>
    requires(!std::is_void_v<T>)
Task<QList<T>> WhenAll(QList<Task<T>> tasks) {
    {
        const AllEnded all(tasks);
        co_await all.Ended();
    }
    ThrowFirstFailure(tasks);
    QList<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        results.append(task.Result());
    }
    co_return results;
}

/// Waits for tasks of any types; read what they gave with `Result()` afterwards.
Task<> WhenAll(const Task<>& first, const Task<>& second, const std::derived_from<Task<>> auto&... others) {
    return WhenAll(QList<Task<>>{first, second, others...});
}

/// The index of the first task to end, however it ends. The others run on.
Task<int> WhenAny(QList<Task<>> tasks);

Task<int> WhenAny(const Task<>& first, const Task<>& second,
                  const std::derived_from<Task<>> auto&... others) {
    return WhenAny(QList<Task<>>{first, second, others...});
}

/// Succeeds when the token is cancelled.
Task<> WhenCancelled(const CancellationToken& token);

/// Waits for the task, but gives up with OperationCancelled as soon as the token is cancelled.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (co_await WhenAny(task, WhenCancelled(token)) != 0) {
        throw OperationCancelled();
    }
    co_return task.Result();
}

/// Waits for the task, and gives false instead of throwing if it is cancelled.
Task<bool> UnlessCancelled(Task<> task);

/// Waits for the task, and gives false if the time runs out first. The task runs on.
Task<bool> CompletesWithin(Task<> task, Seconds limit);

} // namespace Vexlin
