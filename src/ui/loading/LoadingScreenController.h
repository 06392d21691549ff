#pragma once

#include "engine/objects/Component.h"
#include "ui/loading/LoadingManager.h"

namespace Vexlin {

/// Covers a screen's or a widget's own area with a loading overlay, and swaps some of its objects meanwhile.
class LoadingScreenController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsLoading() const { return bool(loadingScreen); }

    /// Ignored while an overlay is held, and without a loading manager. The type is kept for later shows.
    void Show(LoadingScreenType type, bool hideGameObjects = false);
    void Show(bool hideGameObjects = false) { Show(loadingScreenType, hideGameObjects); }
    void ShowDefault(bool hideGameObjects = false) { Show(LoadingScreenType::Default, hideGameObjects); }
    void Hide();

protected:
    void Awake() override;

private:
    /// Inactive while loading, if the caller asks for it, and always active afterwards.
    AUTHORED_LIST(SceneObject, gameObjectsToHide);
    /// Active only while loading.
    AUTHORED_LIST(SceneObject, gameObjectsToShow);
    AUTHORED(Vexlin::LoadingScreenTypes::LoadingScreenType, loadingScreenType, LoadingScreenType::Default);
    /// The controller's own object, unless it is set.
    AUTHORED_REF(SceneObject, loadScreenArea);

    Ref<SceneObject> loadingScreen;
};

/// Sets each object that still exists active or inactive.
void ToggleGameObjects(const QList<Ref<SceneObject>>& objects, bool enable);

} // namespace Vexlin
