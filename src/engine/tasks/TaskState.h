#pragma once

#include "engine/tasks/Cancellation.h"

#include <optional>

namespace Vexlin::Detail {

class Coroutine;

/// The outcome that a task's copies share. A failure that nobody looked at is logged when the last one goes.
class TaskState : public Latch {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    ~TaskState();

    Status GetStatus() const { return status; }

    /// Each resumes the waiters and returns true, unless the task has already ended.
    bool Succeed() { return Finish(Status::Succeeded); }
    bool Cancel() { return Finish(Status::Cancelled); }
    bool Fail(const std::exception_ptr& failure);

    /// Ends the task with `outcome` when the token is cancelled.
    void FinishOn(const CancellationToken& token, Status outcome);

    void ThrowUnlessSucceeded();

    /// The coroutine that works on the task, while there is one.
    Coroutine* coroutine = nullptr;

private:
    bool Finish(Status outcome);

    Status status = Status::Running;
    std::exception_ptr error;
    bool errorSeen = false;
    CancellationToken watchedToken;
    Registration tokenWatch;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> value;
};

template <>
struct TaskStateOf<void> : TaskState {};

} // namespace Vexlin::Detail
