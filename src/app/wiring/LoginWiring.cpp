#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "features/login/business/LoginNavigation.h"
#include "features/login/business/LoginPorts.h"
#include "features/login/data/LocalAccountChooser.h"
#include "features/mysterybox/business/MysteryBoxManager.h"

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
    Login::LoginPorts::RefreshMysteryBox = []() -> Task<> {
        if (const auto boxes = MysteryBox::MysteryBoxManager::Instance()) {
            co_await boxes->FetchMysteryBoxAsync();
        }
    };
});

} // namespace
} // namespace Vexlin
