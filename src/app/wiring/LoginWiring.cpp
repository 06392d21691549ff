#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "features/login/business/LoginNavigation.h"
#include "features/login/data/LocalAccountChooser.h"

namespace Vexlin {
namespace {

using Login::LocalAccountChooser;

// This build has neither library, so a chooser of the local back end's accounts stands in for both.
const Wiring login([] {
    Login::ProviderSignIn::Facebook = std::make_shared<LocalAccountChooser>(
        "Facebook", QList<LocalAccountChooser::Account>{{"FacebookFan", "fb-1001"}});
    Login::ProviderSignIn::Google = std::make_shared<LocalAccountChooser>(
        "Google", QList<LocalAccountChooser::Account>{{"GoogleGuru", "g-2001"}});
    SessionPorts::OpenSignIn = [] { Login::LoginNavigation::OpenLogin(Login::ViewState::Signin); };
});

} // namespace
} // namespace Vexlin
