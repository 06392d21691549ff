#include "app/wiring/Wiring.h"
#include "core/config/ConfigManager.h"
#include "features/notifications/business/LocalNotificationManager.h"
#include "platform/native/NorkaNative.h"
#include "ui/messaging/FirebaseMessagingManager.h"

namespace Vexlin {
namespace {

const Wiring notifications([] {
    // A push message that arrives while the app is in front becomes a notification of the device once the
    // manager of those notifications is there to post it.
    FirebaseMessagingManager::LocalNotificationsAvailable = [] {
        return static_cast<bool>(Notifications::LocalNotificationManager::Instance());
    };
    NorkaNative::ConfiguredApiLevel = [] {
        return ConfigManager::Get(ConfigSection::Config, "AndroidApiLevel", NorkaNative::DefaultApiLevel);
    };
});

} // namespace
} // namespace Vexlin
