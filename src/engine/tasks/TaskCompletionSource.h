#pragma once

#include "engine/tasks/Task.h"

#include <atomic>
#include <utility>

namespace Vexlin {

/// A task that is completed by hand; the first outcome holds. Copies share the task. When the last copy goes
/// without an outcome the task is cancelled, so that nobody waits for ever.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() = default;
    /// A copy of one moved from holds nothing, as that one does.
    TaskCompletionSource(const TaskCompletionSource& other) noexcept : state(other.state) {
        if (state) {
            ++state->sources;
        }
    }
    TaskCompletionSource(TaskCompletionSource&& other) noexcept : state(std::move(other.state)) {}
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~TaskCompletionSource() {
        if (state && --state->sources == 0) {
            state->Cancel();
        }
    }

    Task<T> GetTask() const { return Task<T>(std::shared_ptr<Detail::TaskStateOf<T>>(state)); }
    bool IsCompleted() const { return state->HasFired(); }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return state->Succeed();
    }

    template <class Result = T>
    bool TrySetResult(Result&& result) const {
        if (IsCompleted()) {
            return false;
        }
        state->value.emplace(std::forward<Result>(result));
        return state->Succeed();
    }

    bool TrySetCancelled() const { return state->Cancel(); }
    bool TrySetException(const std::exception_ptr& error) const { return state->Fail(error); }

    bool operator==(const TaskCompletionSource&) const = default;

private:
    /// The task's outcome and the count of the copies of its source, made together.
    struct State : Detail::TaskStateOf<T> {
        std::atomic<int> sources = 1;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Vexlin
