#pragma once

#include <functional>

namespace Vexlin::Settings {

/// What the settings screen asks of features that it does not know.
struct SettingsPorts {
    /// Opens the list of the collectors the user has blocked.
    static inline std::function<void()> OpenBlockedUsers;
};

} // namespace Vexlin::Settings
