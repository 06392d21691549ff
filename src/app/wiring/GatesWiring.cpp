#include "app/wiring/Wiring.h"
#include "core/startup/StartupManager.h"
#include "core/startup/StartupPorts.h"
#include "ui/gates/ForceUpdateManager.h"
#include "ui/gates/MaintenanceModeManager.h"

namespace Vexlin {
namespace {

// Until the gate has asked the server, start-up assumes the worst. Without start-up there is no gate.
std::optional<bool> ShowingMaintenanceMode() {
    if (const auto gate = MaintenanceModeManager::Instance()) {
        return gate->ShowingMaintenanceMode();
    }
    return StartupManager::Instance() ? std::nullopt : std::optional(false);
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
