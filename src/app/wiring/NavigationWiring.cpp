/*
 * Connects the session, start-up and popup ports to the navigation and transition managers, and
 * the guest popup to the login feature. The wrappers look up the navigation manager on each call
 * and do nothing, or return a finished task, when there is none, so that callers of the ports need
 * no check of their own.
 */
#include "app/wiring/Wiring.h"
#include "core/session/SessionPorts.h"
#include "core/startup/StartupPorts.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/NavigationPorts.h"
#include "ui/navigation/transitions/TransitionManager.h"
#include "ui/popups/PopupPorts.h"

namespace Vexlin {
namespace {

void InitializeNavigation() {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->Initialize();
    }
}

Task<> PostStartupNavigate(QList<Task<>> pendingTasks) {
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    // The list is moved into the manager, which takes over the waiting. Without a manager the
    // returned task is already completed, and the pending tasks are not awaited here.
    return navigation ? navigation->PostStartupNavigateAsync(std::move(pendingTasks)) : Task<>::Completed();
}

// The parameters are taken by value because this is a coroutine: its frame holds its own copies,
// which stay valid across a suspension, while references to a caller's temporaries would not.
Task<> ShowScenePopup(ScenePopupData data, QString sceneName, QString url, Value initializationData) {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        co_await navigation->ShowScenePopupAsync(std::move(data), std::move(sceneName), std::move(url),
                                                 std::move(initializationData));
    }
}

Task<> ClosePopup() {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        co_await navigation->ClosePopup();
    }
}

void PopupKeyboardSelected(bool selected) {
    if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
        navigation->PopupKeyboardSelected(selected);
    }
}

const Wiring navigation([] {
    SessionPorts::InitializeNavigation = &InitializeNavigation;
    StartupPorts::PostStartupNavigateAsync = &PostStartupNavigate;
    StartupPorts::IsTransitionPlaying = &TransitionManager::IsPlaying;
    TransitionManager::Stopped.Add(Lifetime::Forever(), [] { StartupPorts::TransitionStopped.Raise(); });
    StartupPorts::IsScreenUncovered = &TransitionManager::IsUncovered;
    NavigationPorts::ShowGuestPopup = &Login::LoginNavigationHandler::ShowGuestPopup;
    // The port passes const references, and the inner call copies them before the coroutine can
    // suspend.
    PopupPorts::ShowScenePopup = [](const ScenePopupData& data, const QString& sceneName, const QString& url,
                                    const Value& initializationData) {
        return ShowScenePopup(data, sceneName, url, initializationData);
    };
    PopupPorts::ClosePopup = &ClosePopup;
    PopupPorts::PopupKeyboardSelected = &PopupKeyboardSelected;
});

} // namespace
} // namespace Vexlin
