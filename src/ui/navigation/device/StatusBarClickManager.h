#pragma once

#include "engine/events/Event.h"

namespace Vexlin {

/// Relays taps on the system's status bar, for lists that scroll to their top. A desktop has no such bar, so
/// nothing calls `OnTopBarClicked` there.
class StatusBarClickManager {
public:
    /// A subscriber calls this when it has finished reacting. Taps are ignored until all have.
    using Done = std::function<void()>;

    template <class Owner>
    static void Subscribe(Owner* owner, Detail::Method auto method) {
        if (!listeners.Contains(owner, method)) {
            listeners.Add(owner, method);
        }
    }

    static void Unsubscribe(const Lifetime& owner, Detail::Method auto method) {
        busy = 0;
        listeners.Remove(owner, method);
    }

    static void OnTopBarClicked() {
        if (busy == 0) {
            busy = listeners.ListenerCount();
            listeners.Raise(&OnDone);
        }
    }

private:
    static void OnDone() { busy = std::max(busy - 1, 0); }

    static inline Event<Done> listeners;
    static inline int busy = 0;
};

} // namespace Vexlin
