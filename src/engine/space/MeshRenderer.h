#pragma once

#include "engine/space/Renderer.h"

namespace Vexlin {

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer : public Renderer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Renderer::Renderer;

    /// Null without a mesh filter.
    MeshPtr GetMesh() const;

protected:
    Surface Geometry(const QMatrix4x4& cameraToWorld) const override;
};

} // namespace Vexlin
