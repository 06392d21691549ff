#pragma once

#include "engine/tasks/TaskState.h"

#include <concepts>
#include <coroutine>
#include <cstddef>

class QObject;

namespace Vexlin::Detail {

/// A coroutine frame's memory, from and back to the store of ended frames kept by the thread (FrameStore.h).
void* TakeFrame(std::size_t size);
void GiveFrame(void* frame, std::size_t size) noexcept;

/// What the promise of every task and routine does: it starts at once, is bound to the life of the object
/// whose member it is, and publishes its outcome after its locals are gone.
///
/// A coroutine is stopped by destroying its frame where it waits, so its guards run and none of its code
/// does.
class Coroutine {
public:
    /// Stops every waiting coroutine, before the engine goes.
    static void StopAll();

    Coroutine(const Coroutine&) = delete;

    static void* operator new(std::size_t size) { return TakeFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveFrame(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    /// Only the engine's own types can be awaited, so that every resumption passes through here.
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        return std::forward<Awaitable>(awaitable).AwaitIn(*this);
    }

    /// Stops at once if it is waiting, and otherwise at its next `co_await`.
    void Stop();
    bool MustStop() const;

    /// Also stops when `token` is cancelled.
    void SetScope(const CancellationToken& token);

    void Suspend(std::coroutine_handle<> self, TaskState* awaited);

protected:
    explicit Coroutine(std::shared_ptr<TaskState> state);
    ~Coroutine();

    /// `first` is `*this` for a member function.
    template <class First>
    void BindTo(First& first) {
        if constexpr (std::derived_from<First, QObject> || std::derived_from<First, LifetimeOwner>) {
            owner = Lifetime(&first);
        } else if constexpr (requires { first.weak_from_this().lock(); }) {
            sharedOwner = first.weak_from_this().lock();
        }
    }

    std::shared_ptr<TaskState> state;
    bool returned = false;

private:
    void StartWatching();
    void Unlist();
    void Resume();

    std::exception_ptr error;
    std::coroutine_handle<> waiting;
    /// Its neighbours among the unfinished, in the order they first waited.
    Coroutine* earlier = nullptr;
    Coroutine* later = nullptr;
    bool watching = false;
    bool stopRequested = false;
    Lifetime owner = Lifetime::Forever();
    std::shared_ptr<const void> sharedOwner;
    CancellationToken scope;
    Registration ownerWatch;
    Registration scopeWatch;
    Registration awaitedWatch;
};

template <class Awaited>
struct Awaiter {
    bool await_ready() const { return task.IsCompleted() && !coroutine.MustStop(); }
    void await_suspend(std::coroutine_handle<> self) const { coroutine.Suspend(self, task.State().get()); }
    auto await_resume() const { return task.Result(); }

    Awaited task;
    Coroutine& coroutine;
};

} // namespace Vexlin::Detail
