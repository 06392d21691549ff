#include "features/login/business/LoginTypes.h"

#include "core/session/AuthorizationManager.h"
#include "features/profile/business/ProfileManager.h"

namespace Vexlin::Login {

LoginStart LoginStart::Now() {
    const auto profiles = Profile::ProfileManager::Instance();
    const auto session = AuthorizationManager::Instance();
    return {.wasGuest = profiles && profiles->Current() && profiles->Current()->IsGuest(),
            .wasExpired = session && session->HasJwtExpired};
}

LoginType LoginStart::Existing() const {
    if (wasExpired) {
        return LoginType::ExistingRelogin;
    }
    return wasGuest ? LoginType::ExistingFromGuest : LoginType::Existing;
}

} // namespace Vexlin::Login
