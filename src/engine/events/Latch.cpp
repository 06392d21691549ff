#include "engine/events/Latch.h"

#include "engine/events/Guard.h"

#include <algorithm>
#include <utility>

namespace Vexlin {

Registration& Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Reset();
        latch = std::move(other.latch);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void Registration::Withdraw() {
    const std::uint64_t held = std::exchange(id, 0);
    if (const auto target = std::exchange(latch, {}).lock()) {
        // Taken out first, since what the callback holds may itself touch the latch as it goes.
        const std::function<void()> withdrawn = target->Withdraw(held);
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
    callbacks.append(Entry{registration.id, false, std::move(callback)});
    ++waiting;
    return registration;
}

void Latch::Fire() {
    if (fired.exchange(true) || callbacks.isEmpty()) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // One at a time, so that a callback withdrawn by an earlier one does not run. Nothing is added or moved
    // meanwhile: a late callback runs at once, and a withdrawn one only leaves its gap.
    for (qsizetype next = 0; next < callbacks.size(); ++next) {
        Entry& entry = callbacks[next];
        if (entry.done) {
            continue;
        }
        entry.done = true;
        --waiting;
        const std::function<void()> callback = std::exchange(entry.callback, nullptr);
        Guarded(callback);
    }
    // Emptied in place: `clear` would go through a reallocation that keeps the capacity anyway.
    while (!callbacks.isEmpty()) {
        callbacks.removeLast();
    }
}

std::function<void()> Latch::Withdraw(std::uint64_t id) {
    const auto found =
        std::lower_bound(callbacks.begin(), callbacks.end(), id,
                         [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    if (found == callbacks.end() || found->id != id || found->done) {
        return {};
    }
    found->done = true;
    --waiting;
    std::function<void()> callback = std::exchange(found->callback, nullptr);
    if (!fired) {
        CloseGaps();
    }
    return callback;
}

// Moves only callbacks, into gaps that hold none, so no callback's captures are destroyed here.
void Latch::CloseGaps() {
    while (!callbacks.isEmpty() && callbacks.back().done) {
        callbacks.removeLast();
    }
    if (callbacks.size() > 2 * waiting + 4) {
        const auto kept =
            std::remove_if(callbacks.begin(), callbacks.end(), [](const Entry& entry) { return entry.done; });
        callbacks.erase(kept, callbacks.end());
    }
}

} // namespace Detail
} // namespace Vexlin
