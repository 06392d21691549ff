#pragma once

#include "engine/tasks/Task.h"

namespace Vexlin::Store {

/// The warning before a guest or an account with an unverified address pays with real money. It is shown
/// before every such purchase; no choice is remembered.
struct IapWarnings {
    /// True: go on with the purchase.
    static Task<bool> CheckForIapWarningPopup();
    static Task<bool> ShowGuestIapWarning();
    static Task<bool> ShowUnverifiedIapWarning();
};

} // namespace Vexlin::Store
