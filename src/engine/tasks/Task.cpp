/*
 * Makes tasks that have already succeeded, and reads or awaits others through their shared state.
 */
#include "engine/tasks/Task.h"

namespace Vexlin {

Task<> Task<void>::Completed() {
    auto state = std::make_shared<Detail::TaskState>();
    state->Succeed();
    return Task(std::move(state));
}

void Task<void>::Result() const {
    // An empty task counts as completed, so it throws nothing.
    if (state) {
        state->ThrowUnlessSucceeded();
    }
}

Detail::Awaiter<Task<>> Task<void>::AwaitIn(Detail::Coroutine& coroutine) const {
    return {*this, coroutine};
}

} // namespace Vexlin
