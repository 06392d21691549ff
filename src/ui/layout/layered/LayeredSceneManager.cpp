/*
 * Spaces the registered scenes 1000 units apart along the y axis, starting at 1000, while each
 * scene spreads its own layers along x.
 */
#include "ui/layout/layered/LayeredSceneManager.h"

#include "engine/events/EngineLog.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/layered/LayeredScene.h"

namespace Vexlin {

void LayeredSceneManager::Register(const Ref<LayeredScene>& scene) {
    if (scenes.contains(scene)) {
        EngineLog::Warning("Scene already registered!");
        return;
    }
    scenes.append(scene);
    PositionScenes();
}

// The remaining scenes stay where they are until the next Register places the whole list again,
// closing the gap.
void LayeredSceneManager::Deregister(const Ref<LayeredScene>& scene) {
    if (!scenes.removeOne(scene)) {
        EngineLog::Warning("Scene not found!");
    }
}

float LayeredSceneManager::CalculatePosition(int index) {
    return SCENE_OFFSET * static_cast<float>(index + 1);
}

void LayeredSceneManager::PositionScenes(int /*startIndex*/) {
    for (int index = 0; index < scenes.size(); ++index) {
        const Ref<Transform> place = scenes[index] ? Transform::Of(scenes[index]->Object()) : nullptr;
        if (place) {
            place->SetPosition({0, CalculatePosition(index), 0});
        }
    }
}

} // namespace Vexlin
