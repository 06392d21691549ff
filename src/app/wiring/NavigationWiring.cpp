#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "core/startup/StartupPorts.h"
#include "engine/tasks/Tasks.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/transitions/TransitionManager.h"

namespace Vexlin {
namespace {

void InitializeNavigation() {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->Initialize();
    }
}

Task<> PostStartupNavigate(QList<Task<>> pendingTasks) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    return navigation ? navigation->PostStartupNavigateAsync(std::move(pendingTasks)) : Task<>::Completed();
}

const Wiring navigation([] {
    SessionPorts::InitializeNavigation = &InitializeNavigation;
    StartupPorts::PostStartupNavigateAsync = &PostStartupNavigate;
    StartupPorts::IsTransitionPlaying = &TransitionManager::IsPlaying;
});

} // namespace
} // namespace Vexlin
