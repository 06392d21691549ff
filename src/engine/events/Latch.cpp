#include "engine/events/Latch.h"

#include "engine/events/Guard.h"

#include <utility>

namespace Vexlin {

Registration& Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Reset();
        latch = std::move(other.latch);
        id = other.id;
    }
    return *this;
}

void Registration::Reset() {
    if (const auto target = std::exchange(latch, {}).lock()) {
        // Extracted first, since what the callback holds may itself touch the latch as it goes.
        const auto withdrawn = target->callbacks.extract(id);
    }
}

namespace Detail {

Registration Latch::Add(std::function<void()> callback) {
    Registration registration;
    if (fired) {
        Guarded(callback);
        return registration;
    }
    registration.latch = weak_from_this();
    registration.id = ++lastId;
    callbacks.emplace(registration.id, std::move(callback));
    return registration;
}

void Latch::Fire() {
    if (fired.exchange(true)) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // One at a time, so that a callback withdrawn by an earlier one does not run.
    while (!callbacks.empty()) {
        const auto next = callbacks.extract(callbacks.begin());
        Guarded(next.mapped());
    }
}

} // namespace Detail
} // namespace Vexlin
