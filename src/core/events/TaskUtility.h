#pragma once

#include "core/events/TaskOutcome.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <QList>

namespace Vexlin {

/// Folds the outcomes of several running steps into one. Cancelling the token does not cut the wait short; it
/// only makes the outcome a failure. A step that throws makes the whole throw, once all have ended.
class TaskUtility {
public:
    /// The error is that of each failed step, joined by ", ".
    static Task<TaskOutcome> WhenAll(QList<Task<TaskOutcome>> tasks, CancellationToken token = {});
    /// What `WhenAll` gives once every step has ended, for a caller that waits for them in its own coroutine.
    static TaskOutcome Combine(const QList<Task<TaskOutcome>>& tasks, const CancellationToken& token = {});
    static Task<bool> WhenAll(QList<Task<bool>> tasks, CancellationToken token = {});
};

} // namespace Vexlin
