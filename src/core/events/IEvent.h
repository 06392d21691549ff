#pragma once

#include <utility>

namespace Vexlin {

/// The base of everything that is published on an event bus.
class IEvent {
public:
    virtual ~IEvent() = default;
};

/// An event that carries one model.
template <class Model>
struct ModelEvent : IEvent {
    using ModelType = Model;

    Model model{};
};

/// Makes events that carry a model. Publishing them is up to the caller.
struct EventFactory {
    template <class E>
    static E Create(typename E::ModelType model) {
        E event;
        event.model = std::move(model);
        return event;
    }
};

} // namespace Vexlin
