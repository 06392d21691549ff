#pragma once

#include "core/events/EventDispatcher.h"

namespace Vexlin {

/// The app-wide event bus. It exists from its first use to the end of the run, so it needs no start-up.
class GlobalEventDispatcher {
public:
    static EventDispatcher& Dispatcher();
};

} // namespace Vexlin
