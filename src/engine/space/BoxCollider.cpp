/*
 * Makes a box mesh of the collider's size, moved to its centre.
 */
#include "engine/space/BoxCollider.h"

#include "engine/rendering/MeshShapes.h"

namespace Vexlin {

MeshPtr BoxCollider::Shape() const {
    QList<MeshVertex> vertices = MeshShapes::Box(Size())->Vertices();
    // A shift turns no face, so the normals stay right.
    for (MeshVertex& vertex : vertices) {
        vertex.position += Center();
    }
    return Mesh::FromQuads(vertices);
}

} // namespace Vexlin
