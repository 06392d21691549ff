/*
 * Holds the listeners of an event and calls them in order, with the arguments behind an untyped
 * pointer that the typed wrapper reads back. Listeners whose owner has ended are skipped at
 * dispatch and swept out later, when an append finds the list full. A lambda is stored with an
 * empty method, so it is removed by its subscription or its owner rather than by method.
 */
#include "engine/events/Event.h"

#include <algorithm>

namespace Vexlin::Detail {

struct EventBase::Listener {
    Subscription subscription;
    Lifetime owner;
    QByteArray method;
    Call call;
};

void EventBase::Remove(Subscription subscription) {
    listeners.removeIf([&](const auto& listener) { return listener->subscription == subscription; });
}

void EventBase::RemoveAll(const Lifetime& owner) {
    listeners.removeIf([&](const auto& listener) { return listener->owner == owner; });
}

void EventBase::Clear() {
    listeners = {};
}

int EventBase::ListenerCount() const {
    // Ended listeners may still be in the list, waiting for a sweep.
    return int(
        std::ranges::count_if(listeners, [](const auto& listener) { return !listener->owner.HasEnded(); }));
}

Subscription EventBase::Append(const Lifetime& owner, const QByteArray& method, Call call) {
    // Sweeping only when the list would have to grow keeps adding cheap.
    if (listeners.size() == listeners.capacity()) {
        listeners.removeIf([](const auto& listener) { return listener->owner.HasEnded(); });
    }
    static std::uint64_t lastSubscription = 0;
    // Counts from 1 across all events, since 0 is `None`.
    const auto subscription = Subscription(++lastSubscription);
    listeners.append(std::make_shared<Listener>(Listener{subscription, owner, method, std::move(call)}));
    return subscription;
}

void EventBase::Dispatch(const void* arguments, OnFailure onFailure) const {
    // Keeps the listeners alive even if a handler clears the event; one removed meanwhile is still
    // called.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener->owner.HasEnded()) {
            continue;
        }
        if (onFailure == OnFailure::Throw) {
            listener->call(arguments);
        } else {
            Guarded([&] { listener->call(arguments); });
        }
    }
}

Subscription EventBase::Find(const Lifetime& owner, const QByteArray& method) const {
    const auto found = std::find_if(listeners.crbegin(), listeners.crend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    return found == listeners.crend() ? Subscription::None : (*found)->subscription;
}

} // namespace Vexlin::Detail
