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

/// The shape that a mesh fills, for a shader that smooths its outline itself: a face of a rounded rectangle,
/// or the rim around such a face. The rim's texture coordinates run round it (x, from the left side's top,
/// clockwise) and across it (y, from the front at 0 to the back at 1).
struct MeshOutline {
    enum class Kind { None, Face, Rim };

    Kind kind = Kind::None;
    Vector2 size;
    float cornerRadius = 0;
    /// The straight steps of each corner's quarter circle: a rim turns away along the edge between two.
    int cornerSteps = 0;
    /// A rim's, from the front to the back.
    float depth = 0;
    /// A face turned half round, whose texture coordinates run against its x axis.
    bool mirrored = false;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change once made. Seen from its front, a triangle's corners run clockwise.
class Mesh {
public:
    /// The texture coordinates of a quad, in the order that `FromQuads` takes its vertices.
    static constexpr std::array<Vector2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

    Mesh(QList<MeshVertex> vertices, QList<quint32> triangles, MeshOutline outline = {});

    static MeshPtr Create(QList<MeshVertex> vertices, QList<quint32> triangles, MeshOutline outline = {});
    /// Two triangles for every four vertices.
    static MeshPtr FromQuads(QList<MeshVertex> vertices, MeshOutline outline = {});
    /// A rectangle in an item's coordinates (y down) that shows the part `uv` of a picture.
    static MeshPtr ForItem(const QRectF& area, const QRectF& uv = {0, 0, 1, 1});

    const QList<MeshVertex>& Vertices() const { return vertices; }
    /// Indices into the vertices, three for each triangle.
    const QList<quint32>& Triangles() const { return triangles; }
    qsizetype TriangleCount() const { return triangles.size() / 3; }
    const MeshVertex& Corner(qsizetype triangle, int corner) const;
    const Bounds& GetBounds() const { return bounds; }
    const MeshOutline& Outline() const { return outline; }

private:
    QList<MeshVertex> vertices;
    QList<quint32> triangles;
    Bounds bounds;
    MeshOutline outline;
};

} // namespace Vexlin
