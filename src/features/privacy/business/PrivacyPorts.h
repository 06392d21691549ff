#pragma once

#include <functional>

namespace Vexlin::Privacy {

/// What the privacy choices ask of the rest of the app.
struct PrivacyPorts {
    /// The user withheld every consent that the app asks for: nothing that follows them live may go on.
    static inline std::function<void()> ConsentWithdrawn;
};

} // namespace Vexlin::Privacy
