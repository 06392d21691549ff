/*
 * Builds waits over several tasks or over one task and a condition. The functions watch a task's
 * shared state, then let a completion source or a new state end when the awaited condition is met.
 * Watches and sources sit in the waiting coroutine's frame, so they go when that frame is
 * destroyed.
 */
#include "engine/tasks/Combinators.h"

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <vector>

namespace Vexlin {

void AllEnded::Begin(qsizetype count) {
    ended.emplace();
    watches.reserve(count);
}

// Counts entries, not distinct tasks: for A, A, B with only A running, `running` reaches 2 and
// both watches fire when A ends.
void AllEnded::Watch(const Task<>& task) {
    if (!task.IsRunning()) {
        return;
    }
    ++running;
    watches.push_back(task.State()->Add([this] {
        if (--running == 0) {
            // Comes last because it may resume the waiter at once, and the waiter's frame holds
            // this object.
            ended->TrySetResult();
        }
    }));
}

Task<> WhenAll(QList<Task<>> tasks) {
    if (const AllEnded all(tasks); all.Waits()) {
        co_await all.Ended();
    }
    ThrowFirstFailure(tasks);
}

Task<int> WhenAny(QList<Task<>> tasks) {
    if (tasks.isEmpty()) {
        throw std::invalid_argument("WhenAny needs at least one task.");
    }
    // Declared before `watches` so that it is destroyed after them, as their callbacks refer to
    // it.
    const TaskCompletionSource<int> first;
    std::vector<Registration> watches;
    for (int index = 0; index < tasks.size(); ++index) {
        if (tasks[index].IsCompleted()) {
            // Among tasks that have already ended, the lowest index wins; the watches set on
            // earlier ones go with the frame.
            co_return index;
        }
        watches.push_back(tasks[index].State()->Add([&first, index] { first.TrySetResult(index); }));
    }
    co_return co_await first.GetTask();
}

Task<> WhenCancelled(const CancellationToken& token) {
    const auto state = std::make_shared<Detail::TaskState>();
    state->FinishOn(token, Detail::TaskState::Status::Succeeded);
    return Task<>(state);
}

namespace {

/// Waits for a task to end, however it ends, and reads nothing of it: the waiter looks at the task itself.
struct Ending {
    struct Awaiter {
        bool await_ready() const { return task.IsCompleted() && !coroutine.MustStop(); }
        void await_suspend(std::coroutine_handle<> self) const {
            coroutine.Suspend(self, task.State().get());
        }
        void await_resume() const {}

        Task<> task;
        Detail::Coroutine& coroutine;
    };

    Awaiter AwaitIn(Detail::Coroutine& coroutine) && { return {std::move(task), coroutine}; }

    Task<> task;
};

} // namespace

// Awaited on its own rather than through `WhenAny`: loops that wait a frame at a time go through this every
// frame.
Task<bool> UnlessCancelled(Task<> task) {
    // Awaiting the task directly would throw on cancellation; this leaves the outcome to be read
    // below, where only a failure throws.
    co_await Ending{task};
    if (task.IsCancelled()) {
        co_return false;
    }
    task.Result();
    co_return true;
}

Task<bool> CompletesWithin(Task<> task, Seconds limit) {
    const CancellationSource timer;
    // The task is index 0, so one that has already ended counts as in time even if the limit is
    // zero.
    const bool inTime = co_await WhenAny(task, Delay(limit, timer.Token())) == 0;
    // `WhenAny` leaves the loser running, so the delay is ended here.
    timer.Cancel();
    if (inTime) {
        task.Result();
    }
    co_return inTime;
}

} // namespace Vexlin
