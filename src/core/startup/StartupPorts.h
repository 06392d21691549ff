#pragma once

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

#include <QList>

#include <functional>
#include <optional>

namespace Vexlin {

/// What start-up asks of the managers that it starts. Each is filled in under `app/wiring`; an empty one is
/// left out.
struct StartupPorts {
    /// No value before the maintenance gate has started; true while its screen shows.
    static inline std::function<std::optional<bool>()> ShowingMaintenanceMode;
    static inline std::function<void()> InitMaintenanceMode;
    /// True while the screen that asks for a newer version shows.
    static inline std::function<bool()> ShowingForceUpdate;

    /// Ends when the user has confirmed the popup. Gives an empty task while there is no popup manager.
    static inline std::function<Task<>()> DisplayTryAgainServerErrorPopup;

    /// Opens a waiting deep link or the home screen. Later navigation waits for the tasks, of which some may
    /// be empty.
    static inline std::function<Task<>(QList<Task<>> pendingTasks)> PostStartupNavigateAsync;
    /// No value before the first screen transition.
    static inline std::function<std::optional<bool>()> IsTransitionPlaying;
    /// Raised as the screen transition stops playing.
    static inline Event<> TransitionStopped;
    /// Whether no screen transition covers the screen, comes over it or is still uncovering it.
    static inline std::function<bool()> IsScreenUncovered;

    /// The guide holds notifications back from new users, and raises the event when that changes.
    static inline std::function<bool()> NotificationsCanBeActivated;
    static inline Event<> NotificationsCanBeActivatedChanged;

    /// Registers the ad providers, unless the current profile is a guest.
    static inline std::function<void()> InitializeAdUnits;
};

} // namespace Vexlin
