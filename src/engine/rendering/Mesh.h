#pragma once

#include "engine/geometry/Bounds.h"

#include <QList>
#include <QRectF>
#include <QVector4D>

#include <array>
#include <memory>

namespace Vexlin {

/// One corner of a mesh. Texture coordinates count from the picture's bottom left.
struct MeshVertex {
    Vector3 position;
    Vector2 uv;
    Vector3 normal{0, 0, -1};
    QVector4D color{1, 1, 1, 1};
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change once made. Seen from its front, a triangle's corners run clockwise.
class Mesh {
public:
    /// The texture coordinates of a quad, in the order that `FromQuads` takes its vertices.
    static constexpr std::array<Vector2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    Mesh(QList<MeshVertex> vertices, QList<quint32> triangles);

    static MeshPtr Create(QList<MeshVertex> vertices, QList<quint32> triangles);
    /// Two triangles for every four vertices.
    static MeshPtr FromQuads(QList<MeshVertex> vertices);
    /// A rectangle in an item's coordinates (y down) that shows the part `uv` of a picture.
    static MeshPtr ForItem(const QRectF& area, const QRectF& uv = {0, 0, 1, 1});

    const QList<MeshVertex>& Vertices() const { return vertices; }
    /// Indices into the vertices, three for each triangle.
    const QList<quint32>& Triangles() const { return triangles; }
    qsizetype TriangleCount() const { return triangles.size() / 3; }
    const MeshVertex& Corner(qsizetype triangle, int corner) const;
    const Bounds& GetBounds() const { return bounds; }

private:
    QList<MeshVertex> vertices;
    QList<quint32> triangles;
    Bounds bounds;
};

} // namespace Vexlin
