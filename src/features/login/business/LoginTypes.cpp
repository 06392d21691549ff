#include "features/login/business/LoginTypes.h"

#include "core/session/AuthorizationManager.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Login {

LoginStart LoginStart::Now() {
    const Profile::ProfileModelPtr current = Profile::ProfileManager::CurrentProfile();
    const auto session = AuthorizationManager::Instance();
    return {.wasGuest = current && current->IsGuest(), .wasExpired = session && session->HasJwtExpired};
}

LoginType LoginStart::Existing() const {
    if (wasExpired) {
        return LoginType::ExistingRelogin;
    }
    return wasGuest ? LoginType::ExistingFromGuest : LoginType::Existing;
}

} // namespace Vexlin::Login
