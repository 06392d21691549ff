#pragma once

#include "engine/events/Latch.h"

class QObject;

namespace Vexlin {

/// The base that gives a plain class what every QObject has here: its subscriptions end with it, and its
/// member coroutines never resume after it.
class LifetimeOwner {
protected:
    LifetimeOwner() = default;
    LifetimeOwner(const LifetimeOwner&) {}
    LifetimeOwner& operator=(const LifetimeOwner&) { return *this; }
    ~LifetimeOwner() { EndLifetime(); }

    /// Call this first in a destructor if the guards of unfinished coroutines use the object's members.
    void EndLifetime();

private:
    friend class Lifetime;

    std::shared_ptr<Detail::Latch> ended = std::make_shared<Detail::Latch>();
};

/// The life of a QObject or a LifetimeOwner. Pass `this` wherever one is asked for.
class Lifetime {
public:
    Lifetime(const QObject* owner);
    Lifetime(const LifetimeOwner* owner);

    /// The life of the process, for listeners that belong to no object.
    static Lifetime Forever() { return {}; }

    /// Ends an object's life ahead of its deletion, while it is still whole.
    static void End(const QObject* owner);

    bool HasEnded() const { return ended && ended->HasFired(); }
    Registration OnEnd(std::function<void()> callback) const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class CancellationToken;

    Lifetime() = default;

    std::shared_ptr<Detail::Latch> ended;
};

} // namespace Vexlin
