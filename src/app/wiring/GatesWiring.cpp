#include "app/wiring/Wiring.h"
#include "core/startup/StartupPorts.h"
#include "ui/gates/ForceUpdateManager.h"
#include "ui/gates/MaintenanceModeManager.h"

namespace Vexlin {
namespace {

std::optional<bool> ShowingMaintenanceMode() {
    const auto gate = MaintenanceModeManager::Instance();
    return gate ? gate->ShowingMaintenanceMode() : std::nullopt;
}

void InitMaintenanceMode() {
    if (const auto gate = MaintenanceModeManager::Instance()) {
        gate->Init();
    }
}

bool ShowingForceUpdate() {
    const auto gate = ForceUpdateManager::Instance();
    return gate && gate->ShowingForceUpdate();
}

const Wiring gates([] {
    StartupPorts::ShowingMaintenanceMode = &ShowingMaintenanceMode;
    StartupPorts::InitMaintenanceMode = &InitMaintenanceMode;
    StartupPorts::ShowingForceUpdate = &ShowingForceUpdate;
});

} // namespace
} // namespace Vexlin
