#pragma once

#include "features/login/business/LoginTypes.h"
#include "ui/loading/LoadingGuard.h"

namespace Vexlin::Login {

/// Where the login flows lead.
struct LoginNavigation {
    /// The login scene on one of its sub-screens.
    static void OpenLogin(ViewState viewState);
    /// The home screen on a cleared stack. Its arrival ends the overlay request that a sign-in left standing.
    static void NavigateHome();
    /// After a sign-in, keeps the overlay until the home screen is up, which start-up or the exit flow opens
    /// and which ends it. `startedBefore` says whether start-up was over when the sign-in began.
    static void KeepUntilHome(LoadingGuard& loading, bool startedBefore);
};

/// The gate before what needs a registered account with a verified address.
class LoginNavigationHandler {
public:
    /// True, with a popup shown, when the caller must not go on. `feature` only goes to analytics.
    static bool ShowGuestPopup(const QString& feature);
    static void TryShowGuestWarningUpdated(const QString& feature);
    /// Asks the server again whether the address is verified, and says so.
    static Task<> InstantiateVerificationResultPopup();
    static void SendVerificationConfirm();
    static Task<> SendVerificationEmail(QString email);
};

} // namespace Vexlin::Login
