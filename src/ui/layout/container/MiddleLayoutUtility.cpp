/*
 * Turns a scene reference and a flag into one show or hide call on the scene's layout container,
 * and does nothing when the scene is null or not loaded.
 */
#include "ui/layout/container/MiddleLayoutUtility.h"

#include "core/logging/VELog.h"
#include "engine/objects/Scene.h"
#include "engine/text/Format.h"
#include "ui/layout/container/LayoutContainer.h"

namespace Vexlin::MiddleLayoutUtility {

void ToggleContainerVisiblity(const Ref<Scene>& scene, bool enable) {
    if (!scene || !scene->IsLoaded()) {
        return;
    }
    // Without the inactive objects, a container on a deactivated object would not be found and
    // could not be shown again.
    const Ref<LayoutContainer> container = scene->FindComponent<LayoutContainer>(Inactive::Include);
    if (!container) {
        VELog::LogError(Format("No layout container found in '{0}'!", scene->Name()));
        return;
    }
    if (enable) {
        container->ShowContainer();
    } else {
        container->HideContainer();
    }
}

} // namespace Vexlin::MiddleLayoutUtility
