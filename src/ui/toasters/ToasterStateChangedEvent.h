#pragma once

#include "core/events/IEvent.h"

#include <QObject>

namespace Vexlin {

namespace ToasterStates {
Q_NAMESPACE

/// Whether toasters show and run. A higher state wins over a lower one.
enum class State { Active = 0, Paused = 1, Hidden = 2 };
Q_ENUM_NS(State)

} // namespace ToasterStates

/// Published whenever the toasters change between showing, paused and hidden.
struct ToasterStateChangedEvent : IEvent {
    explicit ToasterStateChangedEvent(ToasterStates::State state) : State(state) {}

    const ToasterStates::State State;
};

} // namespace Vexlin
