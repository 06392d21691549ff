#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace Vexlin {

class Graphic;
class Material;
class Renderer;

/// Gives one graphic a material of its own with stencil settings, so that it is drawn only where (or where
/// not) another graphic marked the stencil. The values are the rendering's own numbers.
class SetStencilImage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Applies the settings a frame later, once the graphic has its material.
    void UpdateMaterial(bool force);

protected:
    void OnEnable() override;

private:
    Task<> ApplyLater(bool force);

    AUTHORED_REQUIRED(Graphic, graphic);
    AUTHORED(int, ref, 0);
    AUTHORED(int, compare, 0);
    AUTHORED(int, pass, 0);
    AUTHORED(bool, alphaClip, true);

    Ref<Material> foundMat;
};

/// The same for a renderer, with the operations on a failed stencil or depth test too.
class SetStencilRenderer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateMaterial(bool force);

protected:
    void OnEnable() override;

private:
    Task<> ApplyLater(bool force);

    AUTHORED(int, ref, 0);
    AUTHORED(int, compare, 0);
    AUTHORED(int, pass, 0);
    AUTHORED(int, fail, 0);
    AUTHORED(int, zFail, 0);
    AUTHORED(bool, alphaClip, true);
    AUTHORED_REF(Renderer, render);

    Ref<Material> foundMat;
};

} // namespace Vexlin
