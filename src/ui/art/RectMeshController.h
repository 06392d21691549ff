#pragma once

#include "engine/objects/Component.h"
#include "ui/art/RectTransformState.h"

namespace Vexlin {

class SpriteRenderer;
class Transform;

/// Fits its object's mesh to a rectangle when a saved rectangle layout has been restored.
class RectMeshController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Fits the mesh when forced or when the rectangle has changed since the last update.
    Q_INVOKABLE void UpdateRect(bool force);

protected:
    void OnEnable() override { Initialize(); }
    void Start() override { Initialize(); }
    void Update() override;

private:
    void Initialize();

    /// Named so because an object's `parent` is taken.
    AUTHORED_REQUIRED(Transform, parentTransform);
    AUTHORED_REQUIRED(RectTransform, rectTransform);

    RectTransformState meshPos;
    RectTransformState deltaMeshPos;
    bool isInitialized = false;
};

/// Keeps a sprite's drawn size equal to a rectangle's.
class RectSpriteRendererController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Update() override;

private:
    AUTHORED_REQUIRED(RectTransform, rectTransform);
    AUTHORED_REF(SpriteRenderer, sprite);
};

} // namespace Vexlin
