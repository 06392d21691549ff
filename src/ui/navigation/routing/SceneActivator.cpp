/*
 * Brings a screen up in two steps, load and enable, joined by the map of waiting scanners. Open
 * enables at once when the scene is loaded; otherwise it stores a scanner, and the Loaded or
 * LoadFailed event takes it out again to enable the screen or to raise Failed. Events for scenes
 * with no stored scanner are ignored.
 */
#include "ui/navigation/routing/SceneActivator.h"

#include "engine/objects/Scenes.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/routing/NavigationLog.h"
#include "ui/navigation/transitions/TransitionManager.h"

namespace Vexlin {

SceneActivator::SceneActivator() {
    Scenes::Loaded.Add(this, &SceneActivator::HandleSceneLoaded);
    Scenes::LoadFailed.Add(this, &SceneActivator::HandleLoadFailed);
}

void SceneActivator::Open(const UrlBuilderPtr& url) {
    LogNavigation("LoadScene", url);
    // Removes an older destination in the same scene, which emplace would otherwise keep, and
    // learns from it that a load is already running. If two URLs of one scene are opened before it
    // loads, the second replaces the first and LoadAsync is not called again.
    const bool isOnItsWay = TakeScanner(url->Scene()).has_value();
    if (Scenes::IsLoaded(url->Scene())) {
        EnableSceneObject(SceneObjectScanner(url));
        return;
    }
    scanner.emplace(url->Scene(), url);
    if (!isOnItsWay) {
        LogNavigation("Loading", url, "...");
        Scenes::LoadAsync(url->Scene());
    }
}

void SceneActivator::DisableSceneObject(SceneObjectScanner& closingScanner) {
    // The bars go back to their usual look before the screen that changed them goes.
    closingScanner.Url()->ResetFullScreen();
    UpdateFullScreen(closingScanner.Url());
    for (const Ref<SceneObject>& view : closingScanner.Views()) {
        view->SetActive(false);
    }
}

std::optional<SceneObjectScanner> SceneActivator::TakeScanner(const QString& sceneName) {
    auto entry = scanner.extract(sceneName);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void SceneActivator::HandleSceneLoaded(const Ref<Scene>& scene) {
    if (const auto waiting = TakeScanner(scene->Name())) {
        EnableSceneObject(*waiting);
    }
}

void SceneActivator::HandleLoadFailed(const QString& sceneName) {
    if (const auto waiting = TakeScanner(sceneName)) {
        Failed.Raise(waiting->Url());
    }
}

void SceneActivator::EnableSceneObject(SceneObjectScanner screen) {
    const UrlBuilderPtr url = screen.Url();
    NavigationManager::SetSceneCamerasAndCanvases(url->Scene(), true);
    for (const Ref<SceneObject>& view : screen.Views()) {
        view->SetActive(true);
        url->SetGameObject(view);
    }
    UpdateFullScreen(url);
    // A screen that throws while it is initialised must not leave the transition up.
    NavigationManager::FinishedNavigatingEvent.RaiseGuarded(url);

    // Read after the event, so a middle section that a listener has just made pending still holds
    // the transition until it is initialised.
    if (url->IsMiddleSectionPending()) {
        url->MiddleSectionInitialized.Add(Lifetime::Forever(), &TransitionManager::EndLoop);
    } else {
        TransitionManager::EndLoop();
    }
}

void SceneActivator::UpdateFullScreen(const UrlBuilderPtr& url) {
    if (!url->GetUrlBuilderSettings(url->Url())) {
        url->UpdateBottomSection();
    }
}

} // namespace Vexlin
