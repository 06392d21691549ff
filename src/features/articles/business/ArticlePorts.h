#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Articles {

/// What the articles ask of features built beside them; an empty port is left out.
struct ArticlePorts {
    /// Fetches the main progression again, after a reward that carried experience.
    static inline std::function<Task<>()> RefreshMainProgression;
};

} // namespace Vexlin::Articles
