/*
 * Tracks the requests for the full-screen overlay until the list is empty or the deadline passes.
 * Request and Release change the list and the navigation lock at once, but the overlay comes down
 * in OnFrameEnding, so a request that follows another's end within the same frame keeps it up
 * without a flicker. Overlays for single areas come from pools and share none of this state.
 */
#include "ui/loading/LoadingManager.h"

#include "core/logging/VELog.h"
#include "core/session/SessionPorts.h"
#include "engine/geometry/RectTransform.h"
#include "engine/input/PointerSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/pools/GameObjectPool.h"

namespace Vexlin {
namespace {

constexpr Seconds DefaultTimeout = 70s;

} // namespace

void LoadingManager::Awake() {
    MonoBehaviourSingleton::Awake();
    loadingScreen->Hide();
    FrameLoop::Ending.Add(this, &LoadingManager::OnFrameEnding);
}

void LoadingManager::Start() {
    for (const Ref<GameObjectPool>& pool : targetedLoadScreenPools) {
        pool->Init(InitialTargetedLoadScreenPoolCount, MaxTargetedLoadScreenPoolCount);
    }
}

LoadingGuard LoadingManager::ShowFullScreenLoadingScreen(const LoadingOptions& options) {
    return Instance() ? Instance()->Request(options) : LoadingGuard();
}

bool LoadingManager::IsFullScreenLoadingScreenDisplayed() {
    return Instance() && !Instance()->requests.isEmpty();
}

bool LoadingManager::HasDetachedRequest() {
    return Instance() && !Instance()->detachedRequests.isEmpty();
}

void LoadingManager::HideFullScreenLoadingScreen() {
    if (!HasDetachedRequest()) {
        VELog::LogError("You are attempting to hide the loading screen, but it is not currently showing!");
        return;
    }
    Instance()->Release(Instance()->detachedRequests.takeFirst());
}

LoadingGuard LoadingManager::Request(const LoadingOptions& options) {
    PointerSystem::Instance().SetSelected({});
    if (!deadline) {
        loadingScreen->Show(options.Text, options.ShowOverlay, options.ShowAnimation);
    }
    // A shorter request never shortens the wait.
    const Seconds timeout = (options.Timeout > 0s ? options.Timeout : DefaultTimeout) + TimeoutBuffer;
    // With the buffer, a default request made at 100 s runs to 172 s; one of 10 s made at 110 s
    // would end at 122 s, so 172 s stands.
    deadline = std::max(deadline.value_or(0), Clock::RealTime() + timeout.count());

    requests.append(++lastRequest);
    LoadingGuard guard(lastRequest);
    // Only the first request locks, to match the single unlock when the last one goes.
    if (requests.size() == 1) {
        NavigationManager::LockNavigation(this);
    }
    return guard;
}

void LoadingManager::Release(int request) {
    // A number that has timed out is not found here, so a late guard cannot unlock navigation a
    // second time.
    if (requests.removeOne(request) && requests.isEmpty()) {
        NavigationManager::UnlockNavigation(this);
    }
}

void LoadingManager::OnFrameEnding() {
    if (!deadline) {
        return;
    }
    if (requests.isEmpty()) {
        TurnOff();
    } else if (Clock::RealTime() >= *deadline) {
        TimeOut();
    }
}

void LoadingManager::TurnOff() {
    deadline.reset();
    loadingScreen->Hide();
}

void LoadingManager::TimeOut() {
    // Guards that are still alive will find their numbers gone, so the unlock has to happen here.
    requests.clear();
    detachedRequests.clear();
    TurnOff();
    NavigationManager::UnlockNavigation(this);
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
}

Ref<SceneObject> LoadingManager::ShowTargetedLoadingScreen(const Ref<QObject>& target,
                                                           LoadingScreenType type) {
    const Ref<SceneObject> overlay = GetObjectPool(type)->GetGameObject(target);
    const Ref<RectTransform> area = RectTransform::Of(overlay);
    area->SetLocalScale({1, 1});
    area->SetRotation(0);
    area->Stretch();
    return overlay;
}

// The type must be the one the overlay was shown with, or it may go back to the wrong pool.
void LoadingManager::HideTargetedLoadingScreen(const Ref<SceneObject>& overlay, LoadingScreenType type) {
    GetObjectPool(type)->ReturnToPool(overlay);
}

Ref<GameObjectPool> LoadingManager::GetObjectPool(LoadingScreenType type) const {
    // The type's value is the index, so the list needs a place, even an empty one, for each kind
    // in use.
    const Ref<GameObjectPool> pool = targetedLoadScreenPools[static_cast<int>(type)];
    return pool ? pool : targetedLoadScreenPools[0];
}

} // namespace Vexlin
