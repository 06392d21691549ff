#include "engine/rendering/Mesh.h"

namespace Vexlin {
namespace {

Bounds Enclose(const QList<MeshVertex>& vertices) {
    const QVector3D first = vertices.value(0).position;
    Bounds bounds{first, first};
    for (const MeshVertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            bounds.min[axis] = std::min(bounds.min[axis], vertex.position[axis]);
            bounds.max[axis] = std::max(bounds.max[axis], vertex.position[axis]);
        }
    }
    return bounds;
}

} // namespace

QVector3D Bounds::Corner(int index) const {
    return {(index & 4 ? max : min).x(), (index & 2 ? max : min).y(), (index & 1 ? max : min).z()};
}

Mesh::Mesh(QList<MeshVertex> vertices, QList<quint32> triangles)
    : vertices(std::move(vertices)), triangles(std::move(triangles)), bounds(Enclose(this->vertices)) {}

MeshPtr Mesh::Create(QList<MeshVertex> vertices, QList<quint32> triangles) {
    return std::make_shared<Mesh>(std::move(vertices), std::move(triangles));
}

MeshPtr Mesh::FromQuads(QList<MeshVertex> vertices) {
    QList<quint32> triangles;
    for (quint32 first = 0; first + 3 < vertices.size(); first += 4) {
        triangles << first << first + 1 << first + 2 << first << first + 2 << first + 3;
    }
    return Create(std::move(vertices), std::move(triangles));
}

MeshPtr Mesh::ForItem(const QRectF& area, const QRectF& uv) {
    return FromQuads({
        {QVector3D(area.bottomLeft()), QVector2D(uv.topLeft())},
        {QVector3D(area.topLeft()), QVector2D(uv.bottomLeft())},
        {QVector3D(area.topRight()), QVector2D(uv.bottomRight())},
        {QVector3D(area.bottomRight()), QVector2D(uv.topRight())},
    });
}

const MeshVertex& Mesh::Corner(qsizetype triangle, int corner) const {
    return vertices[triangles[3 * triangle + corner]];
}

} // namespace Vexlin
