/*
 * Cancels work through a latch that a source shares with its tokens: firing it marks them
 * cancelled and runs the registered callbacks. A linked source registers with other tokens and
 * fires when one of them does.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/tasks/Waits.h"

#include <utility>
#include <vector>

namespace Vexlin {
namespace {

// Holds the latch weakly, so that a pending delay does not keep it alive; if it is gone by then,
// nothing fires.
Task<> FireAfter(std::weak_ptr<Detail::Latch> latch, Seconds delay) {
    co_await Delay(delay);
    if (const auto target = latch.lock()) {
        target->Fire();
    }
}

} // namespace

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) {
        throw OperationCancelled();
    }
}

Registration CancellationToken::Register(std::function<void()> callback) const {
    // A token that came from no source drops the callback and returns an empty registration.
    return cancelled ? cancelled->Add(std::move(callback)) : Registration();
}

struct CancellationSource::State : Detail::Latch {
    // The other tokens are held too: one that is itself linked must outlive its source to pass the word on.
    std::vector<std::pair<CancellationToken, Registration>> links;
    /// Set for good by `CancelAfter`: its cancel would reach whoever holds the token by then.
    bool timed = false;
};

CancellationSource::CancellationSource() : state(std::make_shared<State>()) {}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    State* const state = source.state.get();
    state->links.reserve(tokens.size());
    for (const CancellationToken& token : tokens) {
        // Captures a plain pointer: a shared one would raise the use count that `IsObserved`
        // reads.
        state->links.emplace_back(token, token.Register([state] { state->Fire(); }));
    }
    return source;
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token.cancelled = state;
    return token;
}

bool CancellationSource::IsCancelled() const {
    return state->HasFired();
}

bool CancellationSource::IsObserved() const {
    // The source itself accounts for one use; a token adds another.
    return state.use_count() > 1 || state->HasCallbacks() || state->timed;
}

void CancellationSource::Cancel() const {
    state->Fire();
}

void CancellationSource::CancelAfter(Seconds delay) const {
    state->timed = true;
    FireAfter(state, delay);
}

CancellationToken CancellationSource::Renew() {
    // The new state is in place and its token taken before the old one fires, so a callback that
    // renews again cannot change the token returned here.
    const CancellationSource previous = std::exchange(*this, {});
    const CancellationToken token = Token();
    previous.Cancel();
    return token;
}

} // namespace Vexlin
