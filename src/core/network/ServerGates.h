#pragma once

#include "engine/events/Event.h"
#include "engine/records/Record.h"

namespace Vexlin {

/// What the validators tell the two screens that stop the whole app. Each is raised for every answer that
/// shows the state, so a listener ignores it while its screen is up.
struct ServerGates {
    /// The main back end is under maintenance.
    static inline Event<> EnableMaintenanceMode;
    /// An older back end is unavailable: ask the main one whether that is maintenance.
    static inline Event<> CheckForMaintenanceMode;
    /// This version of the app is too old.
    static inline Event<> EnableForceUpdate;
};

/// The payload of the maintenance check, of which only the envelope's error matters.
struct MaintenanceModeResponse {
    RECORD(MaintenanceModeResponse);
};

} // namespace Vexlin
