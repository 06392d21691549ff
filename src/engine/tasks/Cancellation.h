#pragma once

#include "engine/events/Lifetime.h"
#include "engine/tasks/OperationCancelled.h"
#include "engine/time/Seconds.h"

#include <initializer_list>

namespace Vexlin {

/// Tells an operation that its result is no longer wanted. A default token is never cancelled. Worker threads
/// may ask `IsCancelled`.
class CancellationToken {
public:
    CancellationToken() = default;

    /// A token that is cancelled when that life ends.
    explicit CancellationToken(const Lifetime& lifetime) : cancelled(lifetime.ended) {}

    bool CanBeCancelled() const { return cancelled != nullptr; }
    bool IsCancelled() const { return cancelled && cancelled->HasFired(); }
    void ThrowIfCancelled() const;

    /// Runs `callback` inside the cancelling call, or at once if that has been.
    Registration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::Latch> cancelled;
};

/// Hands out a token and cancels it. Copies share the token; dropping a source does not cancel it.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when any of the tokens is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const;
    bool IsCancelled() const;
    /// Whether cancelling would reach anyone: a token or another copy of the source is held, a callback
    /// waits, or a cancel was set for later.
    bool IsObserved() const;
    void Cancel() const;
    void CancelAfter(Seconds delay) const;

    /// Cancels the current token and returns a fresh one: "drop the last request, here is the next".
    CancellationToken Renew();

    bool operator==(const CancellationSource&) const = default;

private:
    struct State;

    std::shared_ptr<State> state;
};

} // namespace Vexlin
