#pragma once

#include "engine/rendering/Surface.h"

#include <QPointer>
#include <QQuickItem>
#include <QSGGeometryNode>

namespace Vexlin {

class SurfaceMaterial;

/// Draws a `Surface` in Qt Quick's scene graph. It asks its item for an update whenever the material or one
/// of its textures changes, and in every frame while the shader is animated. A surface that has only moved
/// since keeps its material and its geometry.
///
///     QSGNode* Badge::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
///         return SurfaceNode::Update(old, this, {.mesh = Mesh::ForItem(boundingRect()), .material =
///         material});
///     }
class SurfaceNode : public QSGGeometryNode {
public:
    explicit SurfaceNode(QQuickItem* item);

    /// Shows the surface with `old`, which is null or a surface node.
    static SurfaceNode* Update(QSGNode* old, QQuickItem* item, const Surface& surface);

    void Show(const Surface& surface);
    void preprocess() override;

private:
    void ShowMesh(const MeshPtr& newMesh);
    void Watch(const Material* source);

    /// A node outlives its item until the next frame.
    QPointer<QQuickItem> item;
    SurfaceMaterial* drawing = nullptr;
    /// The material or a texture of `drawing` has changed since it was made.
    bool drawingIsStale = false;
    MeshPtr mesh;
    std::unique_ptr<QObject> watcher;
};

} // namespace Vexlin
