/*
 * Controls a running coroutine through the task's state, whose pointer to it is null once the
 * frame ends.
 */
#include "engine/tasks/Routine.h"

namespace Vexlin {

void Routine::Stop() const {
    if (State() && State()->coroutine) {
        State()->coroutine->Stop();
    }
}

Routine Routine::Detach() const {
    if (State() && State()->coroutine) {
        State()->coroutine->SetScope({});
    }
    return *this;
}

Detail::Awaiter<Task<>> Routine::AwaitIn(Detail::Coroutine& coroutine) const& {
    return Task::AwaitIn(coroutine);
}

Routine::NestedAwaiter Routine::AwaitIn(Detail::Coroutine& coroutine) && {
    // The inner routine gives up its own scope here, and the awaiter's destructor stops it.
    return {{Detach(), coroutine}};
}

} // namespace Vexlin
