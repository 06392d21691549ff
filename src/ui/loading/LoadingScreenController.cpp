/*
 * Borrows one overlay at a time from the manager's pools; the held reference is itself the loading
 * state, so two shows in a row are undone by one hide.
 */
#include "ui/loading/LoadingScreenController.h"

namespace Vexlin {

void ToggleGameObjects(const QList<Ref<SceneObject>>& objects, bool enable) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(enable);
        }
    }
}

void LoadingScreenController::Awake() {
    // Keeps these objects active if Show ran before this object woke.
    ToggleGameObjects(gameObjectsToShow, IsLoading());
}

void LoadingScreenController::Show(LoadingScreenType type, bool hideGameObjects) {
    const Ref<LoadingManager> manager = LoadingManager::Instance();
    if (!manager || IsLoading()) {
        return;
    }
    // Hide needs the type to return the overlay to the pool it came from.
    loadingScreenType = type;
    if (hideGameObjects) {
        ToggleGameObjects(gameObjectsToHide, false);
    }
    ToggleGameObjects(gameObjectsToShow, true);
    loadingScreen =
        manager->ShowTargetedLoadingScreen(loadScreenArea ? loadScreenArea.GetRef() : Object(), type);
}

void LoadingScreenController::Hide() {
    const Ref<LoadingManager> manager = LoadingManager::Instance();
    if (!manager || !IsLoading()) {
        return;
    }
    ToggleGameObjects(gameObjectsToHide, true);
    ToggleGameObjects(gameObjectsToShow, false);
    manager->HideTargetedLoadingScreen(std::exchange(loadingScreen, {}), loadingScreenType);
}

} // namespace Vexlin
