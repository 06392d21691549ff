#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

/// What navigation calls in the layers above it. Each owner fills its port in; an empty one is left out.
struct NavigationPorts {
    /// Closes every popup, for a link from outside that replaces what the user was doing.
    static inline std::function<void()> ClearAllPopups;

    /// Shows the sign-up popup for a guest or an unverified user, and answers whether it did.
    static inline std::function<bool(const QString& featureName)> ShowGuestPopup;

    /// Offers text to the system's share sheet.
    static inline std::function<void(const QString& text)> ShareText;

    /// Shows a profile in the top bar: by its id if there is one, else the model, which may be null.
    static inline std::function<void(const QString& profileId, const Value& profile)> SetProfileHeader;
};

} // namespace Vexlin
