#include "core/events/TaskUtility.h"

#include "engine/tasks/Combinators.h"

#include <QStringList>

namespace Vexlin {

Task<TaskOutcome> TaskUtility::WhenAll(QList<Task<TaskOutcome>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    // The outcomes are read from the tasks themselves, without a list of them made by one more coroutine.
    co_await Vexlin::WhenAll(QList<Task<>>(tasks.cbegin(), tasks.cend()));
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    QStringList errors;
    for (const Task<TaskOutcome>& task : tasks) {
        if (const auto& [success, error] = task.Result(); !success) {
            errors.append(error);
        }
    }
    co_return errors.isEmpty() ? TaskOutcome::Success() : TaskOutcome::Failure(errors.join(", "));
}

Task<bool> TaskUtility::WhenAll(QList<Task<bool>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return true;
    }
    const QList<bool> outcomes = co_await Vexlin::WhenAll(tasks);
    co_return !token.IsCancelled() && !outcomes.contains(false);
}

} // namespace Vexlin
