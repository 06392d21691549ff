#pragma once

#include "engine/tasks/Task.h"

namespace Vexlin {

/// A task that is completed by hand; the first outcome holds. Copies share the task. When the last copy goes
/// without an outcome the task is cancelled, so that nobody waits for ever.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }
    bool IsCompleted() const { return shared->state->HasFired(); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return shared->state->Succeed();
    }

    template <class Result = T>
    bool TrySetResult(Result&& result) const {
        if (IsCompleted()) {
            return false;
        }
        shared->state->value.emplace(std::forward<Result>(result));
        return shared->state->Succeed();
    }

    bool TrySetCancelled() const { return shared->state->Cancel(); }
    bool TrySetException(const std::exception_ptr& error) const { return shared->state->Fail(error); }

    bool operator==(const TaskCompletionSource&) const = default;

private:
    struct Shared {
        ~Shared() { state->Cancel(); }

        std::shared_ptr<Detail::TaskStateOf<T>> state = std::make_shared<Detail::TaskStateOf<T>>();
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

} // namespace Vexlin
