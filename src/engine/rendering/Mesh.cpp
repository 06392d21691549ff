/*
 * Builds meshes from vertex lists: the factories cut quads into triangles, and the constructor
 * measures the bounds once.
 */
#include "engine/rendering/Mesh.h"

namespace Vexlin {
namespace {

Bounds Enclose(const QList<MeshVertex>& vertices) {
    // Starting from a vertex, not the origin, keeps the box tight; an empty list gives a default
    // vertex.
    const Vector3 first = vertices.value(0).position;
    Bounds bounds{first, first};
    for (const MeshVertex& vertex : vertices) {
        bounds.Encapsulate(vertex.position);
    }
    return bounds;
}

} // namespace

// The bounds are measured from the member, since the parameter is already moved from: vertices
// must stay declared before bounds.
Mesh::Mesh(QList<MeshVertex> vertices, QList<quint32> triangles, MeshOutline outline)
    : vertices(std::move(vertices)), triangles(std::move(triangles)), bounds(Enclose(this->vertices)),
      outline(outline) {}

MeshPtr Mesh::Create(QList<MeshVertex> vertices, QList<quint32> triangles, MeshOutline outline) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(triangles), outline);
}

MeshPtr Mesh::FromQuads(QList<MeshVertex> vertices, MeshOutline outline) {
    QList<quint32> triangles;
    // One to three vertices left over make no triangle: six vertices give only 0 1 2 and 0 2 3.
    for (quint32 first = 0; first + 3 < vertices.size(); first += 4) {
        triangles << first << first + 1 << first + 2 << first << first + 2 << first + 3;
    }
    return Create(std::move(vertices), std::move(triangles), outline);
}

MeshPtr Mesh::ForItem(const QRectF& area, const QRectF& uv) {
    // Item y runs down and texture y up, so the area's bottom takes the smallest y of uv, which
    // QRectF calls top.
    return FromQuads({
        {Vector3(Vector2(area.bottomLeft())), Vector2(uv.topLeft())},
        {Vector3(Vector2(area.topLeft())), Vector2(uv.bottomLeft())},
        {Vector3(Vector2(area.topRight())), Vector2(uv.bottomRight())},
        {Vector3(Vector2(area.bottomRight())), Vector2(uv.topRight())},
    });
}

const MeshVertex& Mesh::Corner(qsizetype triangle, int corner) const {
    return vertices[triangles[3 * triangle + corner]];
}

} // namespace Vexlin
