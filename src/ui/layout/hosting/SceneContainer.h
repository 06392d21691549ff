#pragma once

#include "engine/geometry/RectTransform.h"
#include "engine/objects/Component.h"
#include "engine/records/Value.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskCompletionSource.h"

#include <QHash>

namespace Vexlin {

class Camera;
class LayoutElement;
class LayoutGroup;
class LoadingScreenController;
class TransitionLayoutContainer;

/// Hosts one screen of a scene popup: it loads the screen's scene, moves its canvases into its own area and
/// its 3D content under a mesh root, fits its layout panels to the tray, orders its 3D cameras from the
/// popup's depth and keeps their content at its size, initialises the screen, and unloads the emptied scene.
class SceneContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The hosted screen is done: its load was cancelled, the caller's token was, or Complete() was called.
    Event<Ref<SceneContainer>> Completed;

    /// False when the scene did not load; otherwise it ends once the container has been reset.
    Task<bool> LoadScene(QString sceneName, QString url, QString animationName, Value initializationData,
                         Ref<SceneObject> meshContentRoot, Ref<RectTransform> targetLayoutPanel,
                         bool showBottomIntent, CancellationToken cancellationToken = {});
    /// Empties the container and unloads what it loaded.
    void Reset();

    /// Ends once the visibility has been applied: at once when showing, or when there is nothing to play.
    Task<> SetVisibleAsync(bool visible, QString animName, CancellationToken cancellationToken = {});
    /// The hosted canvases show only while the container is both active and visible.
    void SetHostedActive(bool active);
    void SetContainersVisible(bool visible);
    static void SetObjectsVisible(const QList<Ref<SceneObject>>& objects, bool visible);
    void SetMeshCamerasEnabled(bool enabled);
    Q_INVOKABLE void Complete();

    Ref<LayoutGroup> GetLayoutGroup() const;

protected:
    void OnDestroy() override { Reset(); }

private:
    struct MeshCamera {
        float fieldOfView;
        float referenceHeight;
    };

    Task<Ref<Scene>> LoadSceneAsync(QString sceneName, CancellationToken cancellationToken);
    Routine ShowLoadingAfterDelay(CancellationToken token);
    void Host(const Ref<Scene>& loaded, const QString& url, const Value& initializationData,
              const Ref<SceneObject>& meshContentRoot);
    /// Fits every active layout panel under the root to the target; gives the first one's height.
    std::optional<float> FitLayoutPanels(const Ref<SceneObject>& hostedRoot);
    void PlaceCameras(const Ref<SceneObject>& meshRoot, const QList<Ref<Camera>>& sceneCameras,
                      float referenceHeight);
    void ApplyVisible(bool visible);
    /// Lets touches through again once the page has come in.
    Task<> LiftShadeAfter(Task<> transition, CancellationToken cancellationToken);

    AUTHORED_REQUIRED(LoadingScreenController, loadingScreenController);
    AUTHORED_EXPECTED(SceneObject, root);
    AUTHORED_EXPECTED(TransitionLayoutContainer, layoutContainer);
    AUTHORED_REQUIRED(LayoutElement, bottomPanel);
    AUTHORED_EXPECTED(LayoutGroup, layoutGroup);
    AUTHORED_LIST(SceneObject, objectsToShowOnNavigation);

    Routine loadingOverlay;
    // The caller's token, watched while the scene loads and while it is hosted.
    Registration loadCancellation;
    Registration hostingCancellation;
    std::optional<CancellationSource> cancellationTokenSource;
    std::optional<CancellationSource> loadingScreenCTS;
    std::optional<TaskCompletionSource<bool>> taskCompletionSource;
    Ref<Scene> scene;
    QList<Ref<SceneObject>> uiContainers;
    QList<Ref<SceneObject>> meshContainers;
    QHash<Ref<Camera>, MeshCamera> meshCameras;
    Ref<RectTransform> targetLayoutPanel;
    bool isVisible = true;
    bool isActive = true;
};

} // namespace Vexlin
