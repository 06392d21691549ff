#pragma once

#include "engine/objects/Scene.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Vexlin {

/// A scene on its way in. The load goes on whether or not anybody keeps this.
class SceneLoad {
public:
    /// The progress of a load that only waits to be activated.
    static constexpr float ReadyProgress = 0.9F;

    /// From 0 to 1. A load that failed is done, at 1.
    float Progress() const { return IsDone() ? 1 : progress; }
    bool IsDone() const { return finished.IsCompleted(); }

    /// True at once if there is no such scene.
    bool HasFailed() const { return failed; }

    /// While this is false, the scene is compiled and its objects are made a slice at a time where nothing
    /// shows or wakes them; allowing it finishes the making at the next frame's start and puts them on the
    /// stage.
    void SetAllowActivation(bool allow) { allowActivation = allow; }

    /// Gives the scene, or an empty reference if the load failed.
    Task<Ref<Scene>> Finished() const { return finished.GetTask(); }

private:
    friend class Scenes;

    float progress = 0;
    bool allowActivation = true;
    /// Made in the gaps, after the makings wanted sooner (`Scenes::LoadInBackground`).
    bool inBackground = false;
    bool failed = false;
    TaskCompletionSource<Ref<Scene>> finished;
};

using SceneLoadPtr = std::shared_ptr<SceneLoad>;

} // namespace Vexlin
