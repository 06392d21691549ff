#pragma once

#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"

#include <QMatrix4x4>

#include <optional>

namespace Vexlin {

/// A light as a shader gets it.
struct SurfaceLight {
    /// Where a point light stands (w is 1), or the direction towards a directional one (w is 0).
    QVector4D position;
    /// The colour times the intensity, with the range in w.
    QVector4D color;

    bool operator==(const SurfaceLight&) const = default;
};

/// One mesh with one material: the unit of drawing, in 2D and in 3D.
struct Surface {
    static constexpr int MaxLights = 4;

    MeshPtr mesh;
    /// Without one, the main texture is drawn as it is.
    const Material* material = nullptr;
    /// Stands in for the material's shader.
    const Shader* shader = nullptr;
    /// Stands in for the material's queue.
    std::optional<int> renderQueue;
    MaterialPropertyBlock overrides;
    /// Stands in for the material's main texture.
    TexturePtr texture;
    /// Multiplies the vertices' colours.
    Color tint = Color::White();
    /// From the mesh to the coordinates of the item that shows it. It may hold a perspective.
    QMatrix4x4 toItem;

    // What only a camera fills in.
    bool hidesBackFaces = false;
    /// Drawn straight onto the screen by a smoothing camera, the shader smooths the mesh's outline itself.
    bool smoothsOutline = false;
    QMatrix4x4 toWorld;
    /// Its w is 1 under a camera.
    QVector4D cameraPosition;
    QList<SurfaceLight> lights;
};

} // namespace Vexlin
