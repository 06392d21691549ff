#pragma once

#include "engine/objects/Component.h"

#include <limits>

namespace Vexlin {

class Camera;
class SceneLayer;

/// A 3D stage drawn by one main camera, to which layers (effects, backgrounds, foregrounds) are attached
/// while they play. Each layer draws just above the main camera, only its own objects, far from the others in
/// space.
class LayeredScene : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_CAMERA_COUNT = 100;

    void AttachLayer(const Ref<SceneLayer>& layer);
    /// Gives the layer back to its old parent.
    Ref<SceneLayer> RemoveLayer(const Ref<SceneLayer>& layer);
    void SetVisible(bool isVisible);
    void SetDepth(float depth);

    void PositionLayers();
    /// Where the layer of that number sits under the scene.
    static float CalculatePosition(int index);
    float CalculateLayerDepth(const Ref<SceneLayer>& layer) const;

protected:
    void Awake() override;
    void Update() override { RefreshCamera(); }
    void OnDestroy() override;

private:
    void RefreshCamera();
    void RefreshDepth();
    void ApplyDepth(float depth);
    void RefreshRenderingEnabled();
    void SetRenderingEnabled(bool enabled);

    AUTHORED_REF(Camera, mainCamera);
    AUTHORED(float, depthOffset, 0);
    AUTHORED_REF(SceneObject, overlayAttach);

    QList<Ref<SceneLayer>> layers;
    float mainDepth = std::numeric_limits<float>::lowest();
    bool renderingEnabled = true;
};

} // namespace Vexlin
