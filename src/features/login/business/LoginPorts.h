#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Login {

/// What the login flows ask of features built above them. Each owner fills its port in from `app/wiring`;
/// while a port is empty, the step that leads to it is left out.
struct LoginPorts {
    /// Fetches the signed-in account's mystery box again, once a flow has signed it in.
    static inline std::function<Task<>()> RefreshMysteryBox;
};

} // namespace Vexlin::Login
