#pragma once

#include "ui/navigation/routing/SceneObjectScanner.h"

#include <map>

namespace Vexlin {

/// Loads a destination's scene, switches the screen's objects on and announces that it has been reached.
class SceneActivator : public LifetimeOwner {
public:
    SceneActivator();

    /// The scene of this destination did not load.
    Event<UrlBuilderPtr> Failed;

    /// Inside the call if the scene is loaded already. Of two destinations in one scene, the newer wins.
    void Open(const UrlBuilderPtr& url);

    bool IsLoading() const { return !scanner.empty(); }

    /// Switches a screen's objects off, and brings back the bars that it hid.
    static void DisableSceneObject(SceneObjectScanner& closingScanner);

private:
    /// Removes the scanner that waits for a scene, and gives it.
    std::optional<SceneObjectScanner> TakeScanner(const QString& sceneName);
    void HandleSceneLoaded(const Ref<Scene>& scene);
    void HandleLoadFailed(const QString& sceneName);

    static void EnableSceneObject(SceneObjectScanner screen);
    static void UpdateFullScreen(const UrlBuilderPtr& url);

    /// By scene name.
    std::map<QString, SceneObjectScanner> scanner;
};

} // namespace Vexlin
