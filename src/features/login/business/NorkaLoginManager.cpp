/*
 * Signs in with a username and password through AuthorizationManager, records a success in
 * analytics, and answers a request for help with a popup.
 */
#include "features/login/business/NorkaLoginManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Tasks.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Login {

// Both strings are taken by value, so the coroutine does not depend on the caller's copies while
// it is suspended.
Task<bool> NorkaLoginManager::SigninNorkaAuth(QString username, QString password) {
    const AuthorizationData::DrovelLoginRequest request{
        .Identifier = username, .AuthType = AuthorizationData::NORKA_AUTH, .Access = password};
    const AuthResult result = co_await AuthorizationManager::Instance()->SignIn(request);
    if (result.Success) {
        // First, so that the event still says whether the user came from the first-time pages.
        AnalyticsManager::TrackRegistrationEvent("registration.existing_user_norka");
        AnalyticsManager::TrackFTUECompleted();
    }
    // The caller learns just whether it worked; the error in `result` is not passed on.
    co_return result.Success;
}

void NorkaLoginManager::OnSupport() {
    // The empty string fills the title's place.
    PopupManager::Instance()->Instantiate(I2Loc::Get("Profiles/NEED_HELP_MESSAGE"), QString(),
                                          I2Loc::Get("Common/Ok"));
}

} // namespace Vexlin::Login
