/*
 * Computes the vertices of quads, boxes, spheres and rounded cards. Flat and curved shapes cut the
 * unit square into cells and map each cell corner into space, then leave the triangles to
 * FromQuads. The parts of a card all start from the same rounded outline, so that faces and edge
 * meet point for point; a face joins it to a centre vertex, and the edge stretches it along z.
 */
#include "engine/rendering/MeshShapes.h"

#include "engine/geometry/Quaternion.h"

namespace Vexlin::MeshShapes {
namespace {

constexpr int StepsPerCorner = 8;
constexpr int SphereCells = 24;
constexpr Vector2 Middle{0.5, 0.5};

using VertexAt = std::function<MeshVertex(Vector2 uv)>;

/// Covers the unit square with quads, and lets `vertexAt` put them in space.
QList<MeshVertex> Sheet(int columns, int rows, const VertexAt& vertexAt) {
    // Neighbouring cells share no vertices: each cell appends its own four, in the order that
    // FromQuads expects.
    QList<MeshVertex> vertices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const Vector2 corner : Mesh::QuadCorners) {
                vertices.append(vertexAt((Vector2(column, row) + corner) / Vector2(columns, rows)));
            }
        }
    }
    return vertices;
}

/// A rounded rectangle's corners are at most half round.
float RadiusWithin(Vector2 size, float cornerRadius) {
    // A 4 by 2 rectangle asked for a radius of 3 gets 1; a larger one would push the corner
    // centres past the middle.
    return Maths::Clamp(cornerRadius, 0, std::min(size.x, size.y) / 2);
}

/// The rim of a rounded rectangle, clockwise from the left side, with normals that point outwards.
QList<MeshVertex> Outline(Vector2 size, float cornerRadius) {
    const float radius = RadiusWithin(size, cornerRadius);
    const Vector2 inner = size / 2 - Vector2::One() * radius;
    constexpr std::array<Vector2, 4> Quadrants{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    QList<MeshVertex> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= StepsPerCorner; ++step) {
            // Corner 0 sweeps from pi (left) to pi / 2 (up), and each later one goes on a quarter
            // turn clockwise. Both ends count, which makes 36 points; the straight sides are the
            // gaps between corners.
            const float angle = Maths::Pi * (1 - (corner + static_cast<float>(step) / StepsPerCorner) / 2);
            const Vector2 outwards(std::cos(angle), std::sin(angle));
            const Vector2 point = inner * Quadrants[corner] + outwards * radius;
            outline.append({Vector3(point), point / size + Middle, Vector3(outwards)});
        }
    }
    return outline;
}

MeshPtr CardFace(Vector3 size, float cornerRadius, Quaternion turn, bool isBack) {
    QList<MeshVertex> vertices = Outline(size.XY(), cornerRadius);
    const auto rimLength = static_cast<quint32>(vertices.size());
    // The centre goes in after the rim was counted, so its index is rimLength.
    vertices.append({Vector3::Zero(), Middle});
    for (MeshVertex& vertex : vertices) {
        vertex.position = turn * Vector3(vertex.position.XY(), -size.z / 2);
        // Replaces the outline's outward normals, which only the edge needs.
        vertex.normal = turn * Vector3::Back();
    }
    QList<quint32> triangles;
    for (quint32 index = 0; index < rimLength; ++index) {
        // The remainder joins the last rim point to the first and closes the fan.
        triangles << rimLength << index << (index + 1) % rimLength;
    }
    return Mesh::Create(vertices, triangles,
                        {.kind = MeshOutline::Kind::Face,
                         .size = size.XY(),
                         .cornerRadius = RadiusWithin(size.XY(), cornerRadius),
                         .cornerSteps = StepsPerCorner,
                         .mirrored = isBack});
}

} // namespace

MeshPtr Quad(Vector2 size) {
    return Grid(size, 1);
}

MeshPtr Grid(Vector2 size, int cells) {
    return Mesh::FromQuads(
        Sheet(cells, cells, [&](Vector2 uv) { return MeshVertex{Vector3((uv - Middle) * size), uv}; }));
}

MeshPtr Box(Vector3 size) {
    constexpr std::array<Vector3, 6> Turns{
        {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}};
    QList<MeshVertex> vertices;
    for (const Vector3 angles : Turns) {
        const Quaternion turn = Quaternion::Euler(angles);
        vertices += Sheet(1, 1, [&](Vector2 uv) {
            // Turned first and scaled after, so that size applies along the box's own axes: a side
            // face of a 2 by 4 by 6 box lies 1 from the centre, and is 6 wide and 4 high.
            return MeshVertex{turn * Vector3(uv - Middle, -0.5F) * size, uv, turn * Vector3::Back()};
        });
    }
    return Mesh::FromQuads(vertices);
}

MeshPtr Sphere(Vector3 size) {
    return Mesh::FromQuads(Sheet(2 * SphereCells, SphereCells, [&](Vector2 uv) {
        // The middle of the picture faces the front; x spans 180 to -180 degrees and y -90 to 90,
        // so the top and bottom rows narrow to points at the poles.
        const Vector2 angles = (uv - Middle) * Vector2(-360, 180);
        const Vector3 outwards = Quaternion::Euler(angles.y, angles.x, 0) * Vector3::Back();
        return MeshVertex{outwards * size / 2, uv, outwards};
    }));
}

MeshPtr CardFront(Vector3 size, float cornerRadius) {
    return CardFace(size, cornerRadius, Quaternion::Identity(), false);
}

// A half turn, unlike a mirroring, keeps the triangles clockwise when seen from behind.
MeshPtr CardBack(Vector3 size, float cornerRadius) {
    return CardFace(size, cornerRadius, Quaternion::Euler(0, 180, 0), true);
}

MeshPtr CardEdge(Vector3 size, float cornerRadius) {
    const QList<MeshVertex> outline = Outline(size.XY(), cornerRadius);
    const auto length = static_cast<int>(outline.size());
    return Mesh::FromQuads(
        Sheet(length, 1,
              [&](Vector2 uv) {
                  // Rounding undoes Sheet's division, giving back the point's index. At x = 1 the
                  // index 36 wraps to 0, which closes the rim while its texture coordinate stays
                  // 1.
                  const MeshVertex& rim = outline[Maths::RoundToInt(uv.x * length) % length];
                  return MeshVertex{Vector3(rim.position.XY(), (uv.y - Middle.y) * size.z), uv, rim.normal};
              }),
        {.kind = MeshOutline::Kind::Rim,
         .size = size.XY(),
         .cornerRadius = RadiusWithin(size.XY(), cornerRadius),
         .cornerSteps = StepsPerCorner,
         .depth = size.z});
}

} // namespace Vexlin::MeshShapes
