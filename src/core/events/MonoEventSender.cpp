/*
 * Collects actions in one shared queue, which a single pending coroutine empties at the end of the
 * frame.
 */
#include "core/events/MonoEventSender.h"

#include "engine/tasks/Waits.h"

namespace Vexlin {

namespace {

Event<> queuedActions;
Task<> pendingPass;

Task<> RunQueueAtEndOfFrame() {
    co_await EndOfFrame();
    // Cleared before the actions run, so that one which calls SendEvent starts a new pass and
    // fills the fresh queue left by the exchange.
    pendingPass = {};
    std::exchange(queuedActions, {}).RaiseGuarded();
}

Task<> SendAfter(Lifetime owner, Seconds delay, MonoEventSender::Action action) {
    co_await DelayScaled(delay, CancellationToken(owner));
    MonoEventSender::SendEvent(owner, std::move(action));
}

} // namespace

void MonoEventSender::SendEvent(const Lifetime& owner, Action action) {
    if (!action) {
        return;
    }
    queuedActions.Add(owner, std::move(action));
    if (!pendingPass.IsRunning()) {
        pendingPass = RunQueueAtEndOfFrame();
    }
}

void MonoEventSender::SendEvent(const Lifetime& owner, Seconds delay, Action action) {
    SendAfter(owner, delay, std::move(action));
}

} // namespace Vexlin
