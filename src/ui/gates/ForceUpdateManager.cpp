/*
 * Answers the server's demand for a newer version by clearing the popups and loading the update
 * scene, once the managers this needs exist.
 */
#include "ui/gates/ForceUpdateManager.h"

#include "core/config/SceneNames.h"
#include "core/network/ServerGates.h"
#include "engine/objects/SceneLoad.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {

ForceUpdateManager::ForceUpdateManager() {
    ServerGates::EnableForceUpdate.Add(this, &ForceUpdateManager::EnableForceUpdate);
}

void ForceUpdateManager::EnableForceUpdate() {
    // The flag is set while LoadScreen may still be waiting for the managers, so a repeated demand
    // does not load the scene twice.
    if (showingForceUpdate) {
        return;
    }
    LoadScreen();
    showingForceUpdate = true;
}

Task<> ForceUpdateManager::LoadScreen() {
    // The demand can come early in start-up, before the screens it needs are there.
    while (!PopupManager::Instance() || !LoadingManager::Instance() || !NavigationManager::Instance()) {
        co_await NextFrame();
    }
    PopupManager::Instance()->ClearAllPopups();
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    co_await Scenes::LoadAsync(SceneNames::ForceUpdate())->Finished();
}

} // namespace Vexlin
