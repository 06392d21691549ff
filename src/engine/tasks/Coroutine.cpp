#include "engine/tasks/Coroutine.h"

#include <map>
#include <utility>

namespace Vexlin::Detail {
namespace {

bool stoppingAll = false;

// Those that have waited at least once, oldest first. Never destroyed: statics may own coroutines.
std::map<std::uint64_t, Coroutine*>& Unfinished() {
    static auto* unfinished = new std::map<std::uint64_t, Coroutine*>;
    return *unfinished;
}

} // namespace

void Coroutine::StopAll() {
    stoppingAll = true;
    while (!Unfinished().empty()) {
        Unfinished().extract(Unfinished().begin()).mapped()->Stop();
    }
    stoppingAll = false;
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state) : state(std::move(state)) {
    this->state->coroutine = this;
}

Coroutine::~Coroutine() {
    Unfinished().erase(serial);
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
    if (serial == 0) {
        StartWatching();
    }
    waiting = self;
    awaitedWatch = awaited->Add([this] { Resume(); });
}

// Put off until the first wait, which most coroutines never reach.
void Coroutine::StartWatching() {
    static std::uint64_t lastSerial = 0;
    serial = ++lastSerial;
    Unfinished().emplace(serial, this);
    ownerWatch = owner.OnEnd([this] { Stop(); });
}

void Coroutine::Resume() {
    if (MustStop()) {
        Stop();
    } else {
        std::exchange(waiting, {}).resume();
    }
}

} // namespace Vexlin::Detail
