#include "core/events/TaskUtility.h"

#include "engine/tasks/Combinators.h"

#include <QStringList>

namespace Vexlin {

Task<TaskOutcome> TaskUtility::WhenAll(QList<Task<TaskOutcome>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    // Waited for here, and the outcomes read from the tasks themselves, without one more coroutine between.
    {
        const AllEnded all(tasks);
        co_await all.Ended();
    }
    co_return Combine(tasks, token);
}

TaskOutcome TaskUtility::Combine(const QList<Task<TaskOutcome>>& tasks, const CancellationToken& token) {
    if (tasks.isEmpty()) {
        return TaskOutcome::Success();
    }
    ThrowFirstFailure(tasks);
    if (token.IsCancelled()) {
        // Made once: every card flung past ends the evaluations of its faces so.
        static const TaskOutcome cancelled = TaskOutcome::Cancelled();
        return cancelled;
    }
    QStringList errors;
    for (const Task<TaskOutcome>& task : tasks) {
        if (const auto& [success, error] = task.Result(); !success) {
            errors.append(error);
        }
    }
    return errors.isEmpty() ? TaskOutcome::Success() : TaskOutcome::Failure(errors.join(", "));
}

Task<bool> TaskUtility::WhenAll(QList<Task<bool>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return true;
    }
    const QList<bool> outcomes = co_await Vexlin::WhenAll(tasks);
    co_return !token.IsCancelled() && !outcomes.contains(false);
}

} // namespace Vexlin
