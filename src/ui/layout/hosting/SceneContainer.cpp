/*
 * Loads a scene and moves its content into this container, canvases under the UI root and 3D roots
 * under a separate one, then unloads what is left of the scene. LoadScene stays pending while the
 * content is hosted; Reset ends that wait, destroys the content and is also the first step of the
 * next load. Visibility is kept as two flags, so content that arrives late still picks up the
 * state set during the load. Cancelling is heeded both while loading and while hosting.
 */
#include "ui/layout/hosting/SceneContainer.h"

#include "engine/geometry/Canvas.h"
#include "engine/geometry/LayoutElement.h"
#include "engine/geometry/LayoutGroup.h"
#include "engine/objects/Scenes.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "engine/tasks/Tasks.h"
#include "ui/layout/container/LayoutContainer.h"
#include "ui/layout/container/TransitionLayoutContainer.h"
#include "ui/layout/panels/LayoutPanel.h"
#include "ui/loading/LoadingScreenController.h"
#include "ui/navigation/Navigator.h"
#include "ui/utility/RectTransformExtensions.h"

#include <algorithm>

namespace Vexlin {
namespace {

/// A load that ends sooner shows no overlay at all.
constexpr auto LoadingOverlayDelay = 200ms;

bool IsCanvasRoot(const Ref<SceneObject>& root) {
    return qobject_cast<Canvas*>(root->Item()) != nullptr;
}

bool IsSpaceRoot(const Ref<SceneObject>& root) {
    return bool(root->GetComponent<Transform>());
}

/// The engine finishes a load that nobody waits for any more; what it brings goes again.
Task<> UnloadWhenLoaded(SceneLoadPtr load) {
    // Waits for the load to end, since the scene can be unloaded only once it is there.
    Scenes::Unload(co_await load->Finished());
}

void Cancel(std::optional<CancellationSource>& source) {
    if (source && !source->IsCancelled()) {
        source->Cancel();
    }
}

} // namespace

Ref<LayoutGroup> SceneContainer::GetLayoutGroup() const {
    return layoutGroup;
}

Task<bool> SceneContainer::LoadScene(QString sceneName, QString url, QString animationName,
                                     Value initializationData, Ref<SceneObject> meshContentRoot,
                                     Ref<RectTransform> targetPanel, bool showBottomIntent,
                                     CancellationToken cancellationToken) {
    // Ends an earlier hosting first, so its LoadScene call returns true before this one sets up
    // its own state.
    Reset();
    targetLayoutPanel = targetPanel;
    bottomPanel->SetActive(showBottomIntent);
    loadingOverlay = ShowLoadingAfterDelay(loadingScreenCTS.emplace().Token());
    // Not awaited, so the transition plays while the scene loads. No content is hosted yet; this
    // sets the flag that Host later applies to the canvases.
    SetVisibleAsync(true, animationName, cancellationToken);

    const Ref<Scene> loaded = co_await LoadSceneAsync(sceneName, cancellationToken);
    // Held until Host has emptied the scene, so that a Reset before then can unload it.
    scene = loaded;
    // Stops an overlay that is still waiting to appear; one that is already up, after a load of
    // 300 ms for instance, is hidden below.
    Cancel(loadingScreenCTS);
    if (loadingScreenController->IsLoading()) {
        loadingScreenController->Hide();
    }
    // A load cancelled on the way also ends up here, as it gives a null scene; Completed is not
    // raised for it.
    if (!loaded || !loaded->IsLoaded()) {
        co_return false;
    }
    // The load finished although it was cancelled. Nothing is hosted, and the scene stays in the
    // field for Reset to unload.
    if (cancellationTokenSource && cancellationTokenSource->IsCancelled()) {
        Completed.Raise(this);
        co_return true;
    }
    Host(loaded, url, initializationData, meshContentRoot);

    const TaskCompletionSource<bool> hosting = taskCompletionSource.emplace();
    if (cancellationToken.CanBeCancelled()) {
        // The callback holds its own copy of this hosting's source, so a cancel after the hosting
        // has ended raises nothing. The cancel raises Completed and does not set the result
        // itself.
        hostingCancellation = cancellationToken.Register([this, hosting] {
            if (!hosting.GetTask().IsCompleted()) {
                Completed.Raise(this);
            }
        });
    }
    // Stays pending for as long as the content is hosted; Reset sets the result to true.
    co_return co_await hosting.GetTask();
}

Routine SceneContainer::ShowLoadingAfterDelay(CancellationToken token) {
    co_await Delay(LoadingOverlayDelay, token);
    loadingScreenController->Show(true);
}

Task<Ref<Scene>> SceneContainer::LoadSceneAsync(QString sceneName, CancellationToken cancellationToken) {
    // The token is kept in a local, because a later load replaces the source in the field while
    // this loop may still be running.
    const CancellationToken own = cancellationTokenSource.emplace().Token();
    if (cancellationToken.CanBeCancelled()) {
        loadCancellation = cancellationToken.Register([this] { Cancel(cancellationTokenSource); });
    }
    const SceneLoadPtr load = Scenes::LoadAsync(sceneName);
    // Checks once a frame instead of awaiting the load directly, so that a cancel is noticed by
    // the next frame.
    while (!load->IsDone()) {
        if (own.IsCancelled()) {
            // Not awaited: the caller gets its null at once, and the scene is unloaded in the
            // background.
            UnloadWhenLoaded(load);
            co_return nullptr;
        }
        co_await NextFrame();
    }
    co_return co_await load->Finished();
}

void SceneContainer::Host(const Ref<Scene>& loaded, const QString& url, const Value& initializationData,
                          const Ref<SceneObject>& meshContentRoot) {
    const UrlBuilderPtr screenUrl = Navigator::Url()->SetUrl(url);
    // Looked up while the roots still belong to the loaded scene, before they are moved out below.
    const Ref<SceneObject> target = UrlBuilder::FindDesiredGameObject(screenUrl->Url(), loaded);

    QList<Ref<SceneObject>> canvasRoots;
    QList<Ref<SceneObject>> spaceRoots;
    QList<Ref<Camera>> sceneCameras;
    // Sorted before anything is placed, since 3D roots need the canvas height and the depths of
    // all scene cameras. Camera roots, and roots of neither kind, are not moved and go with the
    // scene.
    for (const Ref<SceneObject>& sceneRoot : loaded->Roots()) {
        if (IsCanvasRoot(sceneRoot)) {
            canvasRoots.append(sceneRoot);
        } else if (IsSpaceRoot(sceneRoot)) {
            if (const Ref<Camera> camera = sceneRoot->GetComponent<Camera>()) {
                sceneCameras.append(camera);
            } else {
                spaceRoots.append(sceneRoot);
            }
        }
    }

    std::optional<float> referenceHeight;
    for (const Ref<SceneObject>& canvasRoot : canvasRoots) {
        const std::optional<float> fitted = FitLayoutPanels(canvasRoot);
        // The first canvas root with a layout panel sets the height. If there is none, 0 is passed
        // on, which turns the field of view scaling off.
        if (!referenceHeight) {
            referenceHeight = fitted;
        }
        canvasRoot->SetParent(root ? root.GetRef() : Object());
        const Ref<RectTransform> rect = RectTransform::Of(canvasRoot);
        // Anchors at opposite corners with no offset and no extra size make the canvas fill its
        // new parent.
        rect->SetAnchors(Vector2::Zero(), Vector2::One());
        rect->SetAnchoredPosition(Vector2::Zero());
        rect->SetSizeDelta(Vector2::Zero());
        rect->SetLocalScale(Vector2::One());
        // The container may have been hidden or made inactive during the load, so the present
        // flags decide.
        qobject_cast<Canvas*>(canvasRoot->Item())->SetCanvasEnabled(isVisible && isActive);
        uiContainers.append(canvasRoot);
    }
    for (const Ref<SceneObject>& spaceRoot : spaceRoots) {
        FitLayoutPanels(spaceRoot);
        spaceRoot->SetParent(meshContentRoot ? meshContentRoot : Object());
        PlaceCameras(spaceRoot, sceneCameras, referenceHeight.value_or(0));
        meshContainers.append(spaceRoot);
    }
    if (target) {
        screenUrl->InitializeFeature(target, initializationData, {this, [](const Ref<SceneObject>&) {}});
    }
    LayoutContainer::EmitTabSelectedEvent(screenUrl);
    // Comes after the moves, so the hosted roots are no longer part of the scene. Clearing the
    // field keeps Reset from unloading it twice.
    Scenes::Unload(loaded);
    scene = nullptr;
}

std::optional<float> SceneContainer::FitLayoutPanels(const Ref<SceneObject>& hostedRoot) {
    if (!targetLayoutPanel) {
        return std::nullopt;
    }
    std::optional<float> firstHeight;
    for (const Ref<LayoutPanel>& panel : hostedRoot->GetComponentsInChildren<LayoutPanel>()) {
        panel->SetEnabled(false);
        panel->RefreshPanelSize(targetLayoutPanel);
        const Ref<RectTransform> rect = panel->GetRectTransform();
        RectTransformExtensions::ResetRect(rect);
        rect->SetLocalPosition(Vector2::Zero());
        // Read after the resize, so this is the fitted height; further panels do not change it.
        if (!firstHeight) {
            firstHeight = rect->Height();
        }
    }
    return firstHeight;
}

void SceneContainer::PlaceCameras(const Ref<SceneObject>& meshRoot, const QList<Ref<Camera>>& sceneCameras,
                                  float referenceHeight) {
    QList<float> sceneDepths;
    for (const Ref<Camera>& camera : sceneCameras) {
        sceneDepths.append(camera->Depth());
    }
    // The minimum and maximum of an empty range are undefined, hence the 0 when the scene has no
    // cameras of its own.
    const float lowest = sceneDepths.isEmpty() ? 0 : std::ranges::min(sceneDepths);
    const float highest = sceneDepths.isEmpty() ? 0 : std::ranges::max(sceneDepths);
    for (const Ref<Camera>& camera : meshRoot->GetComponentsInChildren<Camera>()) {
        // Keeps the authored field of view, so that repeated scaling starts from the same value
        // and does not build up.
        meshCameras.insert(camera, {camera->FieldOfView(), referenceHeight});
        const float depth = camera->Depth();
        // A popup has no camera of its own, since canvases draw without one. A hosted camera draws in its
        // viewport's place, which came into the tray with the page, and depth orders it only among the
        // cameras there; so the popup's depth counts as 0. Cameras drawn apart from the scene's own keep
        // their distance above it; the rest take it.
        const bool apart = !sceneDepths.isEmpty() && (depth < lowest || depth > highest);
        // With scene cameras at depths -1 and 1, a camera at 3 gets 3 - (-1) = 4, one at -2 gets
        // -1, and one at 0 gets 0.
        camera->SetDepth(apart ? depth - lowest : 0);
    }
}

void SceneContainer::Reset() {
    SetObjectsVisible(objectsToShowOnNavigation, false);
    // A load still under way sees this in its loop and unloads its scene once that has arrived.
    Cancel(cancellationTokenSource);
    Cancel(loadingScreenCTS);
    loadingOverlay.Stop();
    if (scene) {
        Scenes::Unload(std::exchange(scene, nullptr));
    }
    for (const Ref<SceneObject>& hosted :
         std::exchange(uiContainers, {}) + std::exchange(meshContainers, {})) {
        if (hosted) {
            Destroy(hosted);
        }
    }
    meshCameras.clear();
    loadCancellation = {};
    hostingCancellation = {};
    if (taskCompletionSource) {
        // The field is emptied before the result is set, so code that resumes at once finds no
        // hosting in progress.
        std::exchange(taskCompletionSource, std::nullopt)->TrySetResult(true);
    }
    targetLayoutPanel = nullptr;
    // Both flags return to true, so a hide of the old content does not carry over to the next.
    isVisible = true;
    isActive = true;
}

Task<> SceneContainer::SetVisibleAsync(bool visible, QString animName, CancellationToken cancellationToken) {
    if (visible) {
        ApplyVisible(true);
    }
    // On a hide the 3D cameras stop at once, while the canvases stay until the transition has
    // ended.
    SetMeshCamerasEnabled(visible);
    if (layoutContainer && TransitionLayoutContainer::IsAnimated(animName) &&
        !cancellationToken.IsCancelled()) {
        SetObjectsVisible(objectsToShowOnNavigation, true);
        const TaskCompletionSource<> ended;
        layoutContainer->PlayTransition(animName, {this, [ended] { ended.TrySetResult(); }});
        if (visible) {
            // A show returns now, and the objects shown for the transition are switched off later
            // on their own.
            LiftShadeAfter(ended.GetTask(), cancellationToken);
            co_return;
        }
        // Waits for whichever comes first, so a cancelled hide does not hang on a transition that
        // is still playing.
        co_await WhenAny(ended.GetTask(), WhenCancelled(cancellationToken));
        SetObjectsVisible(objectsToShowOnNavigation, false);
    }
    // With no transition to wait for, or once it was cancelled, a hide applies now rather than never.
    if (!visible) {
        ApplyVisible(false);
    }
}

Task<> SceneContainer::LiftShadeAfter(Task<> transition, CancellationToken cancellationToken) {
    co_await WhenAny(std::move(transition), WhenCancelled(cancellationToken));
    SetObjectsVisible(objectsToShowOnNavigation, false);
}

void SceneContainer::ApplyVisible(bool visible) {
    // Shown only when both flags hold: content made inactive through SetHostedActive stays hidden
    // after a show, until it is made active again.
    isVisible = visible;
    SetContainersVisible(isVisible && isActive);
}

void SceneContainer::SetHostedActive(bool active) {
    if (active != isActive) {
        isActive = active;
        SetContainersVisible(isActive && isVisible);
    }
}

void SceneContainer::SetContainersVisible(bool visible) {
    for (const Ref<SceneObject>& hosted : uiContainers) {
        if (!hosted) {
            continue;
        }
        if (Canvas* canvas = qobject_cast<Canvas*>(hosted->Item())) {
            // Switches just the canvas and leaves the hosted object active.
            canvas->SetCanvasEnabled(visible);
        } else {
            hosted->SetActive(visible);
        }
    }
}

void SceneContainer::SetObjectsVisible(const QList<Ref<SceneObject>>& objects, bool visible) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(visible);
        }
    }
}

void SceneContainer::SetMeshCamerasEnabled(bool enabled) {
    const float panelHeight = targetLayoutPanel ? targetLayoutPanel->Height() : 0;
    for (auto camera = meshCameras.begin(); camera != meshCameras.end(); ++camera) {
        if (!camera.key()) {
            continue;
        }
        // The 3D content keeps its size in a panel smaller than the screen it was made for.
        if (panelHeight > 0 && camera->referenceHeight > 0) {
            // With a reference height of 1000, a panel height of 500 and an authored field of view
            // of 30, this gives 1000 / 500 * 30 = 60. A height of 0 on either side leaves the
            // angle alone.
            camera.key()->SetFieldOfView(camera->referenceHeight / panelHeight * camera->fieldOfView);
        }
        camera.key()->SetEnabled(enabled);
    }
}

void SceneContainer::Complete() {
    // Raises the same event as a cancelled hosting and leaves the pending LoadScene waiting for
    // its result.
    Guarded([&] { Completed.Raise(this); });
}

} // namespace Vexlin
