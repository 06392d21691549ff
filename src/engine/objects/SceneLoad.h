#pragma once

#include "engine/objects/Scene.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <utility>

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
    /// shows or wakes them. Allowing it then finishes the making and puts them on the stage, awake, within
    /// the call, so that what waits for them goes on at once; they start with the next frame's update, so
    /// one allowed after a frame's update is drawn once before it starts. A load whose objects a preparation
    /// made goes on at the next frame's start instead.
    /// Allowed while its file still compiles, the load goes on as one that was never held back.
    void SetAllowActivation(bool allow) {
        allowActivation = allow;
        if (allow) {
            std::exchange(activationAllowed, {}).TrySetResult();
        }
    }

    /// Gives the scene, or an empty reference if the load failed.
    Task<Ref<Scene>> Finished() const { return finished.GetTask(); }

private:
    friend class Scenes;

    float progress = 0;
    bool allowActivation = true;
    /// Made in the gaps, after the makings wanted sooner (`Scenes::LoadInBackground`).
    bool inBackground = false;
    bool failed = false;
    /// Completed, and made anew, each time the activation is allowed.
    TaskCompletionSource<> activationAllowed;
    TaskCompletionSource<Ref<Scene>> finished;
};

using SceneLoadPtr = std::shared_ptr<SceneLoad>;

} // namespace Vexlin
