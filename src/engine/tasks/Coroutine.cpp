/*
 * Suspends, resumes and stops coroutines, and settles their task states. `Suspend` stores the
 * handle and watches the awaited state, whose end leads to `Resume`. `Stop` destroys a waiting
 * frame instead, which runs the destructor and so publishes a cancellation. Coroutines that have
 * waited are linked in one list, which `StopAll` empties.
 */
#include "engine/tasks/Coroutine.h"

#include <utility>

namespace Vexlin::Detail {
namespace {

bool stoppingAll = false;

// The ends of the list of those that have waited at least once and are not yet finished, oldest first.
Coroutine* oldest = nullptr;
Coroutine* newest = nullptr;

} // namespace

void Coroutine::StopAll() {
    stoppingAll = true;
    while (oldest) {
        Coroutine* const next = oldest;
        // `Stop` only sets a flag on a coroutine that is not waiting, so unless it was unlisted
        // first this loop would meet it forever.
        next->Unlist();
        next->Stop();
    }
    stoppingAll = false;
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state) : state(std::move(state)) {
    this->state->coroutine = this;
}

Coroutine::~Coroutine() {
    Unlist();
    // Cleared before the outcome is published, so that waiters resumed by it cannot reach this
    // object through the state.
    state->coroutine = nullptr;
    if (error) {
        state->Fail(error);
    } else if (returned) {
        state->Succeed();
    } else {
        state->Cancel();
    }
}

void Coroutine::Stop() {
    stopRequested = true;
    if (waiting) {
        awaitedWatch.Reset();
        // Destroys this object too, so no member may be touched afterwards. The handle is taken
        // out first, so a nested `Stop` finds nothing to destroy.
        std::exchange(waiting, {}).destroy();
    }
}

bool Coroutine::MustStop() const {
    return stopRequested || stoppingAll || owner.HasEnded() || scope.IsCancelled();
}

void Coroutine::SetScope(const CancellationToken& token) {
    scope = token;
    scopeWatch = token.Register([this] { Stop(); });
}

void Coroutine::Suspend(std::coroutine_handle<> self, TaskState* awaited) {
    if (MustStop()) {
        self.destroy();
        return;
    }
    if (!watching) {
        StartWatching();
    }
    waiting = self;
    awaitedWatch = awaited->Add([this] { Resume(); });
}

// Put off until the first wait, which most coroutines never reach.
void Coroutine::StartWatching() {
    watching = true;
    earlier = newest;
    (newest ? newest->later : oldest) = this;
    newest = this;
    ownerWatch = owner.OnEnd([this] { Stop(); });
}

// A second call does nothing: without an `earlier` neighbour and not being `oldest`, the coroutine
// is not listed.
void Coroutine::Unlist() {
    if (earlier) {
        earlier->later = later;
    } else if (oldest == this) {
        oldest = later;
    } else {
        return;
    }
    (later ? later->earlier : newest) = earlier;
    earlier = later = nullptr;
}

void Coroutine::Resume() {
    if (MustStop()) {
        Stop();
    } else {
        // Emptied before resuming, as the body may wait again and store a new handle, or finish
        // and free this object.
        std::exchange(waiting, {}).resume();
    }
}

} // namespace Vexlin::Detail
