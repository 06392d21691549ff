#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Contests {

/// What the contest screens ask of other features, filled in by the app.
struct ContestPorts {
    /// Brings the shown experience up to date after a reward that carried some; empty without progression.
    static inline std::function<Task<>()> RefreshMainProgression;
};

} // namespace Vexlin::Contests
