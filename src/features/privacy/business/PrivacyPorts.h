#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace Vexlin::Privacy {

class IPrivacyProvider;

/// What the privacy choices ask of the rest of the app, and the popups that the privacy managers show; `app/`
/// fills these in.
struct PrivacyPorts {
    /// The user withheld every consent that the app asks for: nothing that follows them live may go on.
    static inline std::function<void()> ConsentWithdrawn;
    /// Asks the account for its consent when the server says that the age is not confirmed; returns at once.
    static inline std::function<void()> AskConsent;
    /// Shows the provider's preferences and ends with the user's choice; false when no popup could be shown.
    static inline std::function<Task<bool>(IPrivacyProvider* provider, bool backButtonEnabled)>
        ShowPreferences;
};

} // namespace Vexlin::Privacy
