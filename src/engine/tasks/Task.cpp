#include "engine/tasks/Task.h"

namespace Vexlin {

Task<> Task<void>::Completed() {
    co_return;
}

void Task<void>::Result() const {
    if (state) {
        state->ThrowUnlessSucceeded();
    }
}

Detail::Awaiter<Task<>> Task<void>::AwaitIn(Detail::Coroutine& coroutine) const {
    return {*this, coroutine};
}

} // namespace Vexlin
