#include "core/events/TaskUtility.h"

#include "engine/tasks/Combinators.h"

#include <QStringList>

namespace Vexlin {

Task<TaskOutcome> TaskUtility::WhenAll(QList<Task<TaskOutcome>> tasks, CancellationToken token) {
    if (tasks.isEmpty()) {
        co_return TaskOutcome::Success();
    }
    const QList<TaskOutcome> outcomes = co_await Vexlin::WhenAll(tasks);
    if (token.IsCancelled()) {
        co_return TaskOutcome::Cancelled();
    }
    QStringList errors;
    for (const auto& [success, error] : outcomes) {
        if (!success) {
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
