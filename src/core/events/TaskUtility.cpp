#include "core/events/TaskUtility.h"

#include "engine/tasks/Combinators.h"

#include <QStringList>

namespace Vexlin {

Task<TaskOutcome> TaskUtility::WhenAll(QList<Task<TaskOutcome>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    // Waited for here, and the outcomes read from the tasks themselves, without one more coroutine between:
    // each card face's fields are waited for so, and a card's picture resumes through every such layer.
    {
        const AllEnded all(tasks);
        co_await all.Ended();
    }
    ThrowFirstFailure(tasks);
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
