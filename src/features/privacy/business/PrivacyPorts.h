#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Privacy {

class IPrivacyProvider;

/// The popups that the privacy managers show; `app/` fills these in.
struct PrivacyPorts {
    /// Asks the account for its consent when the server says that the age is not confirmed; returns at once.
    static inline std::function<void()> AskConsent;
    /// Shows the provider's preferences and ends with the user's choice; false when no popup could be shown.
    static inline std::function<Task<bool>(IPrivacyProvider* provider, bool backButtonEnabled)>
        ShowPreferences;
};

} // namespace Vexlin::Privacy
