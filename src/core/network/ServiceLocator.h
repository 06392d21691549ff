#pragma once

#include "core/time/DateTimeProvider.h"

/// Process-wide services, each made on first use. A feature adds its own to this namespace.
namespace Vexlin::ServiceLocator {

inline Vexlin::DateTimeProvider& DateTimeProvider() {
    static auto* const instance = new Vexlin::DateTimeProvider();
    return *instance;
}

} // namespace Vexlin::ServiceLocator
