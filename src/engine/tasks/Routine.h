#pragma once

#include "engine/tasks/Task.h"

namespace Vexlin {

/// A task that can be stopped from outside, for work that runs over frames. A routine of a component also
/// stops when the component's object is deactivated. `co_await Other()` nests: the inner routine then runs
/// for exactly as long as the outer one.
class Routine : public Task<> {
public:
    struct promise_type : Task<>::promise_type {
        promise_type() = default;

        explicit promise_type(auto& first, auto&...) : Task<>::promise_type(first) {
            if constexpr (requires { first.RoutineScope(); }) {
                SetScope(first.RoutineScope());
            }
        }

        Routine get_return_object() { return Routine(state); }
    };

    struct NestedAwaiter;

    using Task::Task;

    /// Ends the routine where it waits: its guards run, and its waiters see a cancellation. An empty or
    /// finished routine ignores this.
    void Stop() const;

    /// Lets the routine run on while its component's object is inactive.
    Routine Detach() const;

    Detail::Awaiter<Task<>> AwaitIn(Detail::Coroutine& coroutine) const&;
    NestedAwaiter AwaitIn(Detail::Coroutine& coroutine) &&;
};

struct Routine::NestedAwaiter : Detail::Awaiter<Routine> {
    ~NestedAwaiter() { task.Stop(); }
};

} // namespace Vexlin
