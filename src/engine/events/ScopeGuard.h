#pragma once

#include "engine/events/Guard.h"

#include <utility>

namespace Vexlin {

/// Undoes something when it goes out of scope, also when the coroutine that holds it is cancelled. An
/// operation that must be undone (an overlay, a lock) returns one.
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> undo) : undo(std::move(undo)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : undo(std::exchange(other.undo, {})) {}
    ~ScopeGuard() { Reset(); }

    ScopeGuard& operator=(ScopeGuard&& other) noexcept {
        const ScopeGuard previous(std::exchange(undo, std::exchange(other.undo, {})));
        return *this;
    }

    explicit operator bool() const { return bool(undo); }

    /// Undoes it now.
    void Reset() {
        if (undo) {
            Guarded(std::exchange(undo, {}));
        }
    }

    /// Leaves it as it is.
    void Dismiss() { undo = {}; }

private:
    std::function<void()> undo;
};

} // namespace Vexlin
