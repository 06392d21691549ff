#include "app/wiring/Wiring.h"
#include "core/config/GameConfig.h"
#include "features/privacy/business/PrivacyPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/settings/presentation/SettingsPorts.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/Navigator.h"
#include "ui/toasters/WebSocketManager.h"

namespace Vexlin {
namespace {

using namespace Profile;

const Wiring settings([] {
    // The navigation menu's launcher entry goes back to the host edition first.
    NavigationPorts::SwitchToDefaultApp = [] { return GameConfig::SwitchToDefaultApp(); };
    // Live events follow the user: once every consent is withheld, their socket closes.
    Privacy::PrivacyPorts::ConsentWithdrawn = [] {
        if (const auto socket = WebSocketManager::Instance()) {
            socket->Disconnect();
        }
    };
    // The blocked collectors are the user's own list of those they ignore.
    Settings::SettingsPorts::OpenBlockedUsers = [] {
        const ProfileModelPtr current = ProfileManager::CurrentProfile();
        if (!current) {
            return;
        }
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            ProfileScreens::GetFollowUsersScreen(
                ProfileFollowInitializationData(ProfileViewModel(current.get()), ListType::Ignored),
                DisplayMode::Full));
    };
});

} // namespace
} // namespace Vexlin
