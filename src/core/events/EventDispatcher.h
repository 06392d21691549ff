#pragma once

#include "core/events/IEvent.h"
#include "engine/events/Event.h"

#include <QList>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vexlin {

/// An event bus. `Dispatch` returns after every listener of the event's exact class has run, in the order
/// they were added; one that throws ends it. The listeners called are those that were there when it began,
/// except for those whose owner has gone. A subscription ends with its owner.
class EventDispatcher {
public:
    /// `AddListener(this, &Header::OnProfileChanged)`. A method is registered once, however often it is
    /// added.
    template <class Owner, class Base, class Result, class E>
    void AddListener(Owner* owner, Result (Base::*method)(const E&)) {
        AddMethod<E>(owner, method);
    }

    /// `AddListener<ProfileChanged>(this, handler)`, for a lambda, or a method that takes no event or a copy.
    template <std::derived_from<IEvent> E, class Handler>
    Subscription AddListener(const auto& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return AddMethod<E>(owner, handler);
        } else {
            return Listeners<E>().Add(owner, std::move(handler));
        }
    }

    template <class Owner, class Base, class Result, class E>
    void RemoveListener(Owner* owner, Result (Base::*method)(const E&)) {
        Listeners<E>().Remove(owner, method);
    }

    template <std::derived_from<IEvent> E, Detail::Method Method>
    void RemoveListener(const auto& owner, Method method) {
        Listeners<E>().Remove(owner, method);
    }

    void RemoveListener(Subscription subscription);
    /// Ends every subscription of one owner.
    void RemoveListeners(const Lifetime& owner);
    void RemoveAllListeners();

    void Dispatch(const IEvent& event) const { Dispatch(typeid(event), event); }
    /// Delivers to the listeners of `type`, which may be a base of the event's class. Throws std::bad_cast
    /// when it is not.
    void Dispatch(std::type_index type, const IEvent& event) const;

    /// The classes that have listeners and are `E` or derive from it. An interface matches only itself.
    template <class E>
    QList<std::type_index> GetEventsTypesOf() const {
        constexpr bool IsInterface = std::is_abstract_v<E> || std::is_same_v<E, IEvent>;
        QList<std::type_index> types;
        for (const auto& [type, channel] : channels) {
            if (channel->Base().HasListeners() &&
                (type == typeid(E) || (!IsInterface && channel->template IsOf<E>()))) {
                types.append(type);
            }
        }
        return types;
    }

    int ListenerLookupCount() const;

private:
    /// The listeners of one class of event.
    struct Channel {
        virtual ~Channel() = default;
        virtual Detail::EventBase& Base() = 0;
        virtual void Raise(const IEvent& event) const = 0;
        [[noreturn]] virtual void ThrowPointer() const = 0;

        /// Matching a handler is the one test of inheritance that needs no object.
        template <class E>
        bool IsOf() const {
            try {
                ThrowPointer();
            } catch (const E*) {
                return true;
            } catch (...) {
            }
            return false;
        }
    };

    template <class E>
    struct ChannelOf : Channel {
        Event<E> listeners;

        Detail::EventBase& Base() override { return listeners; }
        void Raise(const IEvent& event) const override { listeners.Raise(dynamic_cast<const E&>(event)); }
        void ThrowPointer() const override { throw static_cast<const E*>(nullptr); }
    };

    template <class E>
    Event<E>& Listeners() {
        std::unique_ptr<Channel>& channel = channels[typeid(E)];
        if (!channel) {
            channel = std::make_unique<ChannelOf<E>>();
        }
        return static_cast<ChannelOf<E>&>(*channel).listeners;
    }

    template <class E>
    Subscription AddMethod(auto* owner, auto method) {
        Event<E>& listeners = Listeners<E>();
        return listeners.Contains(owner, method) ? Subscription::None : listeners.Add(owner, method);
    }

    std::unordered_map<std::type_index, std::unique_ptr<Channel>> channels;
};

} // namespace Vexlin
