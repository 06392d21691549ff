#pragma once

#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"

#include <QSGGeometryNode>

class QQuickWindow;

namespace Vexlin {

/// Draws a picture that lies flat in its item, in the plain look: the mesh's colours times a tint over the
/// texture, with nothing of a material. Qt Quick's renderer batches such pictures, draws those that share a
/// texture at once and reorders those that do not overlap, which a surface, being possibly in space, never
/// allows.
class FlatImageNode : public QSGGeometryNode {
public:
    FlatImageNode();

    /// Whether a mesh and its texture can be shown this way. A texture that the app redraws itself, such as a
    /// camera's target, needs a surface, which follows its redrawing; so does a mesh too large for 16-bit
    /// indices.
    static bool CanShow(const MeshPtr& mesh, const TexturePtr& texture);

    /// Shows `mesh` with `texture`, or in its colours alone without one.
    void Show(const MeshPtr& mesh, const TexturePtr& texture, Color tint, QQuickWindow* window);

private:
    class Material;
    class Program;

    void ShowVertices(const MeshPtr& newMesh, Color newTint);

    Material* drawing;
    MeshPtr mesh;
    Color tint;
};

} // namespace Vexlin
