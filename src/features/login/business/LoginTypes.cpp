#include "features/login/business/LoginTypes.h"

#include "core/session/AuthorizationManager.h"
#include "core/startup/StartupProgress.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Login {

LoginStart LoginStart::Now() {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    const auto session = AuthorizationManager::Instance();
    // A started app is without a profile only once a sign-in has ended the guest's session and the account's
    // profile did not load: the user goes on from the guest's place, not from a first run.
    const bool wasGuest = current ? current->IsGuest() : StartupProgress::IsStarted;
    return {.wasGuest = wasGuest, .wasExpired = session && session->HasJwtExpired};
}

LoginType LoginStart::Existing() const {
    if (wasExpired) {
        return LoginType::ExistingRelogin;
    }
    return wasGuest ? LoginType::ExistingFromGuest : LoginType::Existing;
}

} // namespace Vexlin::Login
