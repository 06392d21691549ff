/*
 * Keeps one channel per event class; Dispatch finds the one for the given type, while removal and
 * counting walk them all.
 */
#include "core/events/EventDispatcher.h"

namespace Vexlin {

void EventDispatcher::RemoveListener(Subscription subscription) {
    for (const auto& [type, channel] : channels) {
        channel->Base().Remove(subscription);
    }
}

void EventDispatcher::RemoveListeners(const Lifetime& owner) {
    for (const auto& [type, channel] : channels) {
        channel->Base().RemoveAll(owner);
    }
}

void EventDispatcher::RemoveAllListeners() {
    for (const auto& [type, channel] : channels) {
        // The channel itself stays in the map, ready for new listeners.
        channel->Base().Clear();
    }
}

void EventDispatcher::Dispatch(std::type_index type, const IEvent& event) const {
    const auto found = channels.find(type);
    // With no listeners Raise is skipped, and with it the cast that can throw.
    if (found != channels.end() && found->second->Base().HasListeners()) {
        found->second->Raise(event);
    }
}

int EventDispatcher::ListenerLookupCount() const {
    int count = 0;
    for (const auto& [type, channel] : channels) {
        count += channel->Base().ListenerCount();
    }
    return count;
}

} // namespace Vexlin
