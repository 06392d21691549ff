#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Application.h"
#include "engine/time/Seconds.h"

#include <functional>

namespace Vexlin {

/// Runs actions at the end of a frame, after every update and in the order they were queued. An action whose
/// owner has gone is dropped; one that throws is logged and the rest still run. It needs no start-up.
class MonoEventSender {
public:
    using Action = std::function<void()>;

    /// An action queued by another one runs in the next frame.
    static void SendEvent(const Lifetime& owner, Action action);
    /// Queues the action once `delay` of game time has passed.
    static void SendEvent(const Lifetime& owner, Seconds delay, Action action);

    static Event<bool>& ApplicationFocus() { return Application::FocusChanged; }
    static Event<bool>& ApplicationPause() { return Application::PauseChanged; }
};

} // namespace Vexlin
