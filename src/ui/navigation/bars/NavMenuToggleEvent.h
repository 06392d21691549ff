#pragma once

#include "core/events/IEvent.h"

namespace Vexlin {

/// Published whenever the navigation menu, or the bottom bar's panel of further features, opens or closes.
struct NavMenuToggleEvent : IEvent {
    explicit NavMenuToggleEvent(bool isOpening) : IsOpening(isOpening) {}

    const bool IsOpening;
};

} // namespace Vexlin
