#pragma once

#include "engine/tasks/Coroutine.h"

#include <stdexcept>

namespace Vexlin {

template <class T = void>
class Task;

/// An operation that ends later, on the main thread. It starts when it is called, runs on if it is dropped,
/// and can be copied and awaited by many, who resume inside the call that completes it.
///
/// A member coroutine of a QObject or LifetimeOwner is cancelled when its owner goes; one of a class with
/// `enable_shared_from_this` keeps its owner alive. Coroutines take their parameters by value.
template <>
class Task<void> {
public:
    using Value = void;
    struct promise_type;

    /// No task: it tests false, and counts as completed.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : state(std::move(state)) {}

    static Task Completed();

    explicit operator bool() const { return state != nullptr; }
    bool IsCompleted() const { return !IsRunning(); }
    bool IsRunning() const { return Is(Status::Running); }
    bool IsSucceeded() const { return Is(Status::Succeeded); }
    bool IsFaulted() const { return Is(Status::Failed); }
    bool IsCancelled() const { return Is(Status::Cancelled); }

    /// Throws what the task failed with, as awaiting it would.
    void Result() const;

    bool operator==(const Task&) const = default;

    const std::shared_ptr<Detail::TaskState>& State() const { return state; }
    Detail::Awaiter<Task> AwaitIn(Detail::Coroutine& coroutine) const;

private:
    using Status = Detail::TaskState::Status;

    bool Is(Status status) const { return state && state->GetStatus() == status; }

    std::shared_ptr<Detail::TaskState> state;
};

struct Task<void>::promise_type : Detail::Coroutine {
    promise_type() : Coroutine(std::make_shared<Detail::TaskState>()) {}
    explicit promise_type(auto& first, auto&...) : promise_type() { BindTo(first); }

    Task get_return_object() { return Task(state); }
    void return_void() { returned = true; }
};

/// A task with a result, of which each waiter gets a copy. It converts to a `Task<>`.
template <class T>
class Task : public Task<void> {
public:
    using Value = T;

    struct promise_type : Detail::Coroutine {
        promise_type() : Coroutine(std::make_shared<Detail::TaskStateOf<T>>()) {}
        explicit promise_type(auto& first, auto&...) : promise_type() { BindTo(first); }

        Task get_return_object() { return Task(std::static_pointer_cast<Detail::TaskStateOf<T>>(state)); }

        void return_value(T value) {
            static_cast<Detail::TaskStateOf<T>&>(*state).value.emplace(std::move(value));
            returned = true;
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : Task<void>(std::move(state)) {}

    /// Made already succeeded, without a coroutine of its own.
    static Task Completed(T value) {
        auto state = std::make_shared<Detail::TaskStateOf<T>>();
        state->value.emplace(std::move(value));
        state->Succeed();
        return Task(std::move(state));
    }

    /// The result of a completed task. Throws what the task failed with, as awaiting it would.
    T Result() const {
        if (!State()) {
            throw std::logic_error("The result of an empty task was read.");
        }
        State()->ThrowUnlessSucceeded();
        return *static_cast<const Detail::TaskStateOf<T>&>(*State()).value;
    }

    Detail::Awaiter<Task> AwaitIn(Detail::Coroutine& coroutine) const { return {*this, coroutine}; }
};

} // namespace Vexlin
