/*
 * Moves a task from running to one final outcome and fires the latch that resumes its waiters.
 * Success, failure, cancellation and a watched token all end in Finish, where the first to come
 * wins.
 */
#include "engine/tasks/TaskState.h"

#include "engine/events/Guard.h"

#include <stdexcept>

namespace Vexlin::Detail {

TaskState::~TaskState() {
    if (error && !errorSeen) {
        ReportException(error);
    }
}

bool TaskState::Fail(const std::exception_ptr& failure) {
    // A task that has ended refuses through Cancel and keeps its stored error.
    if (status != Status::Running || IsCancellation(failure)) {
        return Cancel();
    }
    error = failure;
    return Finish(Status::Failed);
}

void TaskState::FinishOn(const CancellationToken& token, Status outcome) {
    watchedToken = token;
    tokenWatch = token.Register([this, outcome] { Finish(outcome); });
}

void TaskState::ThrowUnlessSucceeded() {
    switch (status) {
    case Status::Succeeded:
        return;
    case Status::Running:
        throw std::logic_error("The result of a task was read before it had completed.");
    case Status::Cancelled:
        throw OperationCancelled();
    case Status::Failed:
        errorSeen = true;
        std::rethrow_exception(error);
    }
}

bool TaskState::Finish(Status outcome) {
    if (status != Status::Running) {
        return false;
    }
    // Set before Fire, so that a resumed waiter already sees the outcome.
    status = outcome;
    Fire();
    return true;
}

} // namespace Vexlin::Detail
