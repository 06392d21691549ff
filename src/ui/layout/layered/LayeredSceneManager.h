#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/objects/Ref.h"

#include <QList>

namespace Vexlin {

class LayeredScene;

/// Keeps every layered scene far from the others in space.
class LayeredSceneManager : public StartupSingleton<LayeredSceneManager>, public IStartupSystemAsync {
public:
    static constexpr float SCENE_OFFSET = 1000.0F;

    Task<bool> StartupAsync() override { co_return true; }

    void Register(const Ref<LayeredScene>& scene);
    void Deregister(const Ref<LayeredScene>& scene);
    /// Places every registered scene.
    void PositionScenes(int startIndex = 0);
    static float CalculatePosition(int index);

private:
    QList<Ref<LayeredScene>> scenes;
};

} // namespace Vexlin
