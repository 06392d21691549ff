#pragma once

#include "engine/events/Guard.h"
#include "engine/events/Lifetime.h"

#include <QByteArray>
#include <QList>

#include <tuple>

namespace Vexlin {

/// Names one subscription, for removing a lambda.
enum class Subscription : std::uint64_t { None };

namespace Detail {

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// Calls a handler with the arguments, or without them if it takes none.
template <class Handler, class... Args>
void CallHandler(Handler& handler, Args&... args) {
    if constexpr (std::is_invocable_v<Handler&, Args&...>) {
        static_cast<void>(std::invoke(handler, args...));
    } else {
        static_cast<void>(std::invoke(handler));
    }
}

/// All of an event that does not depend on its arguments.
class EventBase {
public:
    void Remove(Subscription subscription);

    /// Removes the latest subscription of this method of this owner, if there is one.
    void Remove(const Lifetime& owner, Method auto method) { Remove(Find(owner, Identity(method))); }

    bool Contains(const Lifetime& owner, Method auto method) const {
        return Find(owner, Identity(method)) != Subscription::None;
    }

    void RemoveAll(const Lifetime& owner);
    void Clear();
    int ListenerCount() const;
    bool HasListeners() const { return ListenerCount() > 0; }

protected:
    using Call = std::function<void(const void* arguments)>;
    enum class OnFailure { Throw, LogAndGoOn };

    static QByteArray Identity(Method auto method) {
        return {reinterpret_cast<const char*>(&method), sizeof(method)};
    }

    Subscription Append(const Lifetime& owner, const QByteArray& method, Call call);
    void Dispatch(const void* arguments, OnFailure onFailure) const;

private:
    struct Listener;

    Subscription Find(const Lifetime& owner, const QByteArray& method) const;

    QList<std::shared_ptr<const Listener>> listeners;
};

} // namespace Detail

/// A list of listeners, called in the order they were added. Each names its owner and ends with it, and takes
/// all of the event's arguments or none.
///
/// A dispatch calls the listeners that were there when it began (but for those whose owner has gone),
/// whatever happens to the list or to the event meanwhile.
template <class... Args>
class Event : public Detail::EventBase {
public:
    template <class Owner>
    Subscription Add(Owner* owner, Detail::Method auto method) {
        return Append(owner, Identity(method), Wrap(std::bind_front(method, owner)));
    }

    template <class Handler>
        requires(!Detail::Method<Handler>)
    Subscription Add(const Lifetime& owner, Handler handler) {
        return Append(owner, {}, Wrap(std::move(handler)));
    }

    /// A listener that throws ends the dispatch, and the exception reaches the caller.
    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        Dispatch(&arguments, OnFailure::Throw);
    }

    /// A listener that throws is logged, and the rest still run.
    void RaiseGuarded(const Args&... args) const {
        const Arguments arguments(args...);
        Dispatch(&arguments, OnFailure::LogAndGoOn);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Handler>
    static Call Wrap(Handler handler) {
        return [handler = std::move(handler)](const void* arguments) mutable {
            std::apply([&](auto&... args) { Detail::CallHandler(handler, args...); },
                       *static_cast<const Arguments*>(arguments));
        };
    }
};

} // namespace Vexlin
