#pragma once

#include "engine/tasks/Task.h"

#include <optional>

namespace Vexlin {

/// A manager that start-up brings up before the first screen.
class IStartupSystemAsync {
public:
    virtual ~IStartupSystemAsync() = default;

    /// False: the system is switched off and is never started. True or no value: it is started.
    virtual std::optional<bool> Enabled() const { return true; }

    /// True when the system is ready. It is called again when its start-up step is retried.
    virtual Task<bool> StartupAsync() = 0;
};

} // namespace Vexlin
