/*
 * Follows one main camera and passes its depth and its on or off state to the attached layers.
 * RefreshCamera polls the camera at Awake and on each Update, and pushes only what differs from
 * the stored values. A camera layer receives those stored values as it is attached, while an
 * overlay layer goes under a separate parent and takes no depth. The manager decides where the
 * scene itself stands in space.
 */
#include "ui/layout/layered/LayeredScene.h"

#include "engine/events/EngineLog.h"
#include "engine/geometry/RectTransform.h"
#include "engine/space/Camera.h"
#include "engine/space/Transform.h"
#include "ui/layout/layered/LayeredSceneManager.h"
#include "ui/layout/layered/SceneLayer.h"
#include "ui/utility/RectTransformExtensions.h"

namespace Vexlin {
namespace {

/// Half of a layer's share of the depth between two main cameras.
constexpr float DepthPerOffset = 0.5F / LayeredScene::MAX_CAMERA_COUNT;

} // namespace

void LayeredScene::Awake() {
    if (const SingletonRef<LayeredSceneManager> manager = LayeredSceneManager::Instance()) {
        manager->Register(this);
    }
    PositionLayers();
    RefreshCamera();
}

void LayeredScene::OnDestroy() {
    if (const SingletonRef<LayeredSceneManager> manager = LayeredSceneManager::Instance()) {
        manager->Deregister(this);
    }
}

float LayeredScene::CalculatePosition(int index) {
    return LayeredSceneManager::SCENE_OFFSET * static_cast<float>(index + 1);
}

// With mainDepth 2, depthOffset 0 and a layer offset of 3 this gives 2 + 3 * 0.005 = 2.015.
// Offsets up to 199 add less than one whole unit of depth; a negative one falls below the main
// camera.
float LayeredScene::CalculateLayerDepth(const Ref<SceneLayer>& layer) const {
    return depthOffset + mainDepth + static_cast<float>(layer->Offset()) * DepthPerOffset;
}

void LayeredScene::PositionLayers() {
    // Every layer is placed again because a removal shifts the numbers: with A, B and C at 1000,
    // 2000 and 3000, removing A and attaching D puts B at 1000, C at 2000 and D at 3000.
    for (int index = 0; index < layers.size(); ++index) {
        if (const Ref<Transform> place = layers[index] ? Transform::Of(layers[index]->Object()) : nullptr) {
            place->SetLocalPosition({CalculatePosition(index), 0, 0});
        }
    }
}

void LayeredScene::AttachLayer(const Ref<SceneLayer>& layer) {
    if (!layer) {
        return;
    }
    if (layers.contains(layer)) {
        EngineLog::Warning("Layer already attached!");
        return;
    }
    layers.append(layer);
    // Must run before the SetParent calls below, or RemoveLayer would hand the layer back to this
    // scene instead of its old parent.
    layer->StoreParent();
    if (layer->IsOverlay()) {
        if (!overlayAttach) {
            EngineLog::Error("Failed to attach overlay layer, no overlay attach found!");
            return;
        }
        const Ref<RectTransform> rect = RectTransform::Of(layer->Object());
        if (!rect) {
            EngineLog::Error("Failed to attach overlay layer, no RectTransform found!");
            return;
        }
        layer->Object()->SetParent(overlayAttach);
        RectTransformExtensions::FillParent(rect);
        return;
    }
    // SetDepth can switch the layer's camera on, so it is given its depth and rendering state
    // before it joins the scene.
    layer->SetDepth(CalculateLayerDepth(layer));
    layer->SetLayerRenderingEnabled(renderingEnabled);
    layer->Object()->SetParent(Object());
    if (const Ref<Transform> place = Transform::Of(layer->Object())) {
        place->SetLocalEulerAngles({});
        place->SetLocalScale(Vector3::One());
    }
    PositionLayers();
}

Ref<SceneLayer> LayeredScene::RemoveLayer(const Ref<SceneLayer>& layer) {
    if (!layers.removeOne(layer)) {
        EngineLog::Warning("Layer not found!");
        return layer;
    }
    layer->ReturnToParent();
    return layer;
}

void LayeredScene::SetVisible(bool isVisible) {
    if (mainCamera) {
        mainCamera->SetEnabled(isVisible);
    }
    RefreshRenderingEnabled();
}

void LayeredScene::SetDepth(float depth) {
    if (mainCamera) {
        mainCamera->SetDepth(depth);
    }
    RefreshDepth();
}

void LayeredScene::RefreshCamera() {
    if (mainCamera) {
        RefreshDepth();
        RefreshRenderingEnabled();
    }
}

void LayeredScene::RefreshDepth() {
    // mainDepth starts at the lowest float, so the first ordinary camera depth counts as a change
    // and reaches layers attached earlier.
    if (mainCamera && mainCamera->Depth() != mainDepth) {
        ApplyDepth(mainCamera->Depth());
    }
}

void LayeredScene::ApplyDepth(float depth) {
    mainDepth = depth;
    for (const Ref<SceneLayer>& layer : layers) {
        if (layer) {
            layer->SetDepth(CalculateLayerDepth(layer));
        }
    }
}

void LayeredScene::RefreshRenderingEnabled() {
    const bool renders = mainCamera && mainCamera->IsEnabled() && mainCamera->IsActiveInTree();
    if (renders != renderingEnabled) {
        SetRenderingEnabled(renders);
    }
}

void LayeredScene::SetRenderingEnabled(bool enabled) {
    renderingEnabled = enabled;
    for (const Ref<SceneLayer>& layer : layers) {
        if (layer) {
            layer->SetLayerRenderingEnabled(enabled);
        }
    }
    // AttachLayer does not pass the rendering state to overlay layers, so one attached while the
    // scene is hidden depends on this parent being off.
    overlayAttach.SetActive(enabled);
}

} // namespace Vexlin
