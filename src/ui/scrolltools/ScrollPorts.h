#pragma once

#include <functional>

namespace Vexlin {

/// What the scroll tools ask of the layers above them. Each owner fills its port in; an empty one is left
/// out.
struct ScrollPorts {
    /// Whether a guide is leading the user, during which pulls do not refresh.
    static inline std::function<bool()> GuideInProgress;
};

} // namespace Vexlin
