/*
 * Loads a group of start-up scenes side by side and reports their progress to the manager's
 * loading bar. LoadAsync waits for the pending tasks, starts the scenes and gives one verdict for
 * the group; each load is kept so that ActivateAsync can release it afterwards. Progress goes to
 * the bar at once or is queued until CountOnBar. The group must stay alive while its tasks run,
 * since they use its members after each wait.
 */
#include "core/startup/StartupSceneGroup.h"

#include "core/config/ConfigManager.h"
#include "core/config/SceneNames.h"
#include "core/startup/StartupLog.h"
#include "core/startup/StartupManager.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/Tasks.h"

#include <utility>

namespace Vexlin {

using StartupLog::Log;

// Empty entries are dropped before the lookup, so they never become scene names.
QStringList StartupSceneGroup::Configured(const QString& key) {
    QStringList scenes;
    for (const QString& name : ConfigManager::GetArray<QString>(ConfigSection::Scenes, key)) {
        if (!name.isEmpty()) {
            scenes.append(SceneNames::GetAppSceneName(name));
        }
    }
    return scenes;
}

StartupSceneGroup::StartupSceneGroup(const Ref<StartupManager>& manager, Options options)
    : manager(manager), options(std::move(options)) {}

Task<bool> StartupSceneGroup::LoadAsync(QList<Task<>> pendingTasks) {
    // When no task is running, this skips AwaitPendingTasks altogether, and with it the pause for
    // the maintenance screen.
    if (std::ranges::any_of(pendingTasks, &Task<>::IsRunning)) {
        const float startTime = StartupManager::StartupTime();
        Log("Awaiting pending task to start {0} at={1}", options.Label, startTime);
        co_await manager->AwaitPendingTasks(pendingTasks);
        const float now = StartupManager::StartupTime();
        Log("Awaited pending task to start {0} at={1} elapsed=<color=magenta>{2}</color>", options.Label, now,
            now - startTime);
    }
    co_return co_await manager->TryExecTaskAsync([this] { return LoadStartupScenesAsync(); },
                                                 "<color=orange>'" + options.Label + "'</color>");
}

Task<bool> StartupSceneGroup::LoadStartupScenesAsync() {
    QList<Task<bool>> scenes;
    for (const QString& scene : options.Scenes) {
        scenes.append(LoadSceneAsync(scene));
    }
    // The verdict is read only after all scenes have ended; an empty group has no false in it and
    // so passes.
    co_return !(co_await WhenAll(scenes)).contains(false);
}

// The name is taken by value so that the coroutine still owns it after its waits.
Task<bool> StartupSceneGroup::LoadSceneAsync(QString scene) {
    const float startTime = StartupManager::StartupTime();
    // A held group's objects are made in the gaps from here on, while start-up waits for the server.
    const SceneLoadPtr load = options.HoldsActivation                ? Scenes::LoadHeld(scene)
                              : options.InBackground.contains(scene) ? Scenes::LoadInBackground(scene)
                                                                     : Scenes::LoadAsync(scene);
    loads.append(load);

    // A held scene counts as loaded at ReadyProgress, because the rest is left to ActivateAsync;
    // the others must reach 1.
    const float goal = options.HoldsActivation ? SceneLoad::ReadyProgress : 1;
    float seenProgress = 0;
    while (load->Progress() < goal) {
        if (load->Progress() != seenProgress) {
            seenProgress = load->Progress();
            AdvanceBar(seenProgress);
        }
        co_await NextFrame();
    }

    const float now = StartupManager::StartupTime();
    if (load->HasFailed()) {
        StartupLog::LogError(
            "Failed to load scene <color=cyan>'{0}'</color> at={1} elapsed=<color=yellow>{2}</color>", scene,
            now, now - startTime);
        co_return false;
    }
    Log("Loaded scene <color=cyan>'{0}'</color> at={1} elapsed=<color=yellow>{2}</color>", scene, now,
        now - startTime);
    AdvanceBar(1 - seenProgress);
    co_return true;
}

// Queued fractions are stored unscaled and multiplied by ProgressPerScene only on their way to the
// bar: 0.5 of a scene worth 4 adds 2. While no bar is bound, a fraction that does not wait is
// dropped.
void StartupSceneGroup::AdvanceBar(float fraction) {
    if (options.BarWaits) {
        waitingShares.append(fraction);
    } else if (manager->LoadingBar().IsBound()) {
        manager->LoadingBar().IncrementLoadingBar(fraction * options.ProgressPerScene);
    }
}

void StartupSceneGroup::CountOnBar() {
    // Cleared first, or AdvanceBar would put each fraction back in the queue. The exchange empties
    // the queue, so a second call adds nothing twice.
    options.BarWaits = false;
    for (const float fraction : std::exchange(waitingShares, {})) {
        AdvanceBar(fraction);
    }
}

// Releases only the loads recorded so far, so it belongs after LoadAsync. All are released before
// the wait, and the result is always true.
Task<bool> StartupSceneGroup::ActivateAsync() {
    for (const SceneLoadPtr& load : loads) {
        load->SetAllowActivation(true);
    }
    co_await WaitUntil([this] { return std::ranges::all_of(loads, &SceneLoad::IsDone); });
    co_return true;
}

} // namespace Vexlin
