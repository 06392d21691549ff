#pragma once

#include "engine/tasks/Task.h"

#include <QList>

namespace Vexlin {

/// Waits for every task, and only then fails with the first failure (or else cancellation) among them.
Task<> WhenAll(QList<Task<>> tasks);

/// The same, and gives the results in the order of the tasks.
template <class T>
    requires(!std::is_void_v<T>)
Task<QList<T>> WhenAll(QList<Task<T>> tasks) {
    co_await WhenAll(QList<Task<>>(tasks.cbegin(), tasks.cend()));
    QList<T> results;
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
