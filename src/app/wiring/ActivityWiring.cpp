/*
 * Connects the toasters' activity ports to the activity manager.
 */
#include "app/wiring/Wiring.h"
#include "features/activity/business/ActivityManager.h"
#include "ui/toasters/ToasterPorts.h"

namespace Vexlin {
namespace {

using Activity::ActivityManager;

// The manager is looked up on each call, not kept, so without an instance the count is empty,
// which differs from zero, and a refresh does nothing.
const Wiring activity([] {
    ToasterPorts::GetCachedActivityCount = [](ActivityType type) -> std::optional<int> {
        const auto manager = ActivityManager::Instance();
        return manager ? manager->GetCachedActivityCount(type) : std::nullopt;
    };
    ToasterPorts::RefreshActivity = [](ActivityType type, int change, bool forceRefresh) {
        if (const auto manager = ActivityManager::Instance()) {
            manager->RefreshActivity(type, change, forceRefresh);
        }
    };
});

} // namespace
} // namespace Vexlin
