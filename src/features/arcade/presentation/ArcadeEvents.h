#pragma once

#include "core/events/IEvent.h"

namespace Vexlin::Arcade {

/// A play request of the arcade is under way (true), or has been handled (false).
struct ArcadeActiveEvent : IEvent {
    explicit ArcadeActiveEvent(bool isActive) : IsActive(isActive) {}
    bool IsActive = false;
};

/// An arcade view blocks input (true) or no longer does (false).
struct ArcadeToggleInputBlocker : IEvent {
    explicit ArcadeToggleInputBlocker(bool isBlocking) : IsBlocking(isBlocking) {}
    const bool IsBlocking = false;
};

} // namespace Vexlin::Arcade
