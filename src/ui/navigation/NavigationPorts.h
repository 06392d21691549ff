#pragma once

#include "engine/records/Value.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

class LayoutTemplateTopSection;

/// What navigation calls in the layers above it. Each owner fills its port in; an empty one is left out.
struct NavigationPorts {
    /// Shows the sign-up popup for a guest or an unverified user, and answers whether it did.
    static inline std::function<bool(const QString& featureName)> ShowGuestPopup;

    /// Switches the multi-edition build back to its own edition.
    static inline std::function<Task<>()> SwitchToDefaultApp;

    /// Offers text to the system's share sheet.
    static inline std::function<void(const QString& text)> ShareText;

    /// Opens the tray of the user's joined campaigns.
    static inline std::function<void()> OpenMyCampaigns;

    /// Shows the profile that a screen's top bar names, by its id if it has one, else the user's own.
    static inline std::function<void(const LayoutTemplateTopSection& topSection)> SetProfileHeader;
};

} // namespace Vexlin
