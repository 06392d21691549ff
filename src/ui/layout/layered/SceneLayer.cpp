/*
 * Moves a layer's objects, lights and cameras onto one rendering layer and remembers what they had
 * before. LayeredScene drives the attachment: StoreParent before the move, SetDepth to place and
 * enable the camera, ReturnToParent to undo it. A layer without a camera is an overlay, for which
 * the depth and rendering layer steps do nothing.
 */
#include "ui/layout/layered/SceneLayer.h"

#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/RenderLayer.h"
#include "engine/space/Transform.h"

namespace Vexlin {

bool SceneLayer::IsOverlay() const {
    return !layerCamera;
}

void SceneLayer::Awake() {
    if (IsOverlay()) {
        return;
    }
    // Off until the layer is attached and given its depth.
    if (!depthSet) {
        layerCamera->SetEnabled(false);
    }
    if (objectLayer == LayerOptions::Default) {
        return;
    }
    UpdateObjectLayers();
    isInitiated = true;
}

void SceneLayer::StoreParent() {
    originalParent = Object()->Parent();
}

void SceneLayer::ReturnToParent() {
    // With no parent to go back to, the whole object is destroyed, so a caller must not keep using
    // the layer after this.
    if (!originalParent) {
        Destroy(Object());
        return;
    }
    ResetObjectLayers();
    Object()->SetParent(originalParent);
}

void SceneLayer::SetDepth(float depth) {
    if (IsOverlay()) {
        return;
    }
    layerCamera->SetDepth(depth);
    if (!disableCamera) {
        layerCamera->SetEnabled(true);
    }
    // Tells a later Awake that the camera has already been placed, so that it does not switch it
    // off again.
    depthSet = true;
}

// Each original value is stored only the first time an object is met. A repeated call would
// otherwise record the already changed layer or mask as the original, and ResetObjectLayers could
// no longer restore it.
void SceneLayer::UpdateObjectLayers() {
    const int layer = static_cast<int>(objectLayer);
    // The rendering layers 14 to 16 are the ones the project names "RC_Foreground" to "RC_Background".
    layerMask = RenderLayer::MaskOf(layer);
    SetObjectLayer(Object(), layer);
    for (const Ref<Light>& light : GetComponentsInChildren<Light>(Inactive::Include)) {
        if (!lightLayerLookup.contains(light)) {
            lightLayerLookup.insert(light, light->CullingMask());
        }
        light->SetCullingMask(layerMask);
    }
    for (const Ref<Camera>& camera : GetComponentsInChildren<Camera>(Inactive::Include)) {
        if (!cameraLayerLookup.contains(camera)) {
            cameraLayerLookup.insert(camera, camera->CullingMask());
        }
        camera->SetCullingMask(layerMask);
    }
}

void SceneLayer::SetObjectLayer(const Ref<SceneObject>& object, int layer) {
    if (const Ref<Transform> transform = object->GetComponent<Transform>()) {
        if (!originalLayerLookup.contains(transform)) {
            originalLayerLookup.insert(transform, transform->Layer());
        }
        transform->SetLayer(layer);
    }
    for (const Ref<SceneObject>& child : object->Children()) {
        SetObjectLayer(child, layer);
    }
}

void SceneLayer::ResetObjectLayers() {
    // isInitiated stays false for the Default layer, where nothing was changed and there is
    // nothing to restore.
    if (IsOverlay() || !isInitiated) {
        return;
    }
    for (auto entry = originalLayerLookup.begin(); entry != originalLayerLookup.end(); ++entry) {
        // An object may have been destroyed while the layer was attached, leaving an empty key.
        if (entry.key()) {
            entry.key()->SetLayer(entry.value());
        }
    }
    for (auto entry = cameraLayerLookup.begin(); entry != cameraLayerLookup.end(); ++entry) {
        if (entry.key()) {
            entry.key()->SetCullingMask(entry.value());
        }
    }
    for (auto entry = lightLayerLookup.begin(); entry != lightLayerLookup.end(); ++entry) {
        if (entry.key()) {
            entry.key()->SetCullingMask(entry.value());
        }
    }
}

} // namespace Vexlin
