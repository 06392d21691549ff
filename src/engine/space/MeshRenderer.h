#pragma once

#include "engine/space/MeshFilter.h"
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

private:
    /// The object's first mesh filter, as last found: every camera asks for the mesh at every frame. It stays
    /// the first while it lasts and the object holds it directly, since a component added later is put after
    /// it.
    mutable Ref<MeshFilter> filter;
};

} // namespace Vexlin
