#pragma once

#include "engine/objects/Component.h"

#include <QHash>

namespace Vexlin {

class Camera;
class Light;
class Transform;

/// A self-contained part of a layered scene, such as an effect or a background, that is attached for a while.
/// One with a camera draws just above the scene's main camera and sees only its own rendering layer; one
/// without is laid over the user interface.
class SceneLayer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto LAYER_FOREGROUND = "RC_Foreground";
    static constexpr auto LAYER_MIDDLEGROUND = "RC_Middleground";
    static constexpr auto LAYER_BACKGROUND = "RC_Background";

    /// The rendering layer that the layer's objects move to.
    enum class LayerOptions { Default = 0, Foreground = 14, MiddleGround = 15, Background = 16 };
    Q_ENUM(LayerOptions)

    int Offset() const { return offset; }
    bool IsOverlay() const;

    void StoreParent();
    /// Back under its old parent with its old layers, or gone when it had none.
    void ReturnToParent();
    void SetDepth(float depth);
    void SetLayerRenderingEnabled(bool enabled) { SetActive(enabled); }
    void UpdateObjectLayers();
    void ResetObjectLayers();

protected:
    void Awake() override;

private:
    void SetObjectLayer(const Ref<SceneObject>& object, int layer);

    /// Its order above the main camera.
    AUTHORED(int, offset, 0);
    AUTHORED_REF(Camera, layerCamera);
    AUTHORED(Vexlin::SceneLayer::LayerOptions, objectLayer, LayerOptions::Default);
    /// Keeps the camera off even once it is placed.
    AUTHORED(bool, disableCamera, false);

    Ref<SceneObject> originalParent;
    int layerMask = 0;
    bool isInitiated = false;
    QHash<Ref<Transform>, int> originalLayerLookup;
    QHash<Ref<Light>, int> lightLayerLookup;
    QHash<Ref<Camera>, int> cameraLayerLookup;
    bool depthSet = false;
};

} // namespace Vexlin
