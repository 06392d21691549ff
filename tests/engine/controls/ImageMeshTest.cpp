#include "engine/controls/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace Vexlin::Testing {
namespace {

constexpr float Softness = 2.5F;
const QRectF Area(0, 0, 300, 417);

/// How far a point lies outside the solid part of a box with rounded corners (negative inside): corners
/// centred `radius` in from the area's edges, solid to `radius - Softness / 2` from their centres.
float OutsideSolid(Vector2 point, float radius) {
    const Vector2 centre(float(Area.center().x()), float(Area.center().y()));
    const Vector2 core = Vector2(float(Area.width()), float(Area.height())) / 2 - Vector2(radius, radius);
    const Vector2 beyond(std::abs(point.x - centre.x) - core.x, std::abs(point.y - centre.y) - core.y);
    const float outside = std::hypot(std::max(beyond.x, 0.0F), std::max(beyond.y, 0.0F));
    return outside + std::min(std::max(beyond.x, beyond.y), 0.0F) - (radius - Softness / 2);
}

/// The outline of the solid part, in order: the last piece, which the mesh fans out from its first corner.
QList<Vector2> SolidOutline(const Mesh& mesh) {
    const QList<quint32>& triangles = mesh.Triangles();
    const quint32 first = triangles[triangles.size() - 3];
    QList<Vector2> outline;
    for (auto index = qsizetype(first); index < mesh.Vertices().size(); ++index) {
        outline.append(mesh.Vertices()[index].position.XY());
    }
    return outline;
}

TEST(ImageMeshTest, RoundedCornersKeepCloseToTheCurveWithNoMoreStepsThanTheyNeed) {
    constexpr float Tolerance = 0.25F;
    qsizetype trianglesBefore = 0;
    for (const float radius : {3.0F, 16.0F, 32.0F, 64.0F, 100.0F}) {
        const MeshPtr mesh = ImageMesh::Box(Area, Rect(0, 0, 1, 1), radius, Softness).Build();
        ASSERT_TRUE(mesh);
        const QList<Vector2> outline = SolidOutline(*mesh);
        for (qsizetype index = 0; index < outline.size(); ++index) {
            const Vector2 corner = outline[index];
            const Vector2 between = (corner + outline[(index + 1) % outline.size()]) / 2;
            // Corners lie on the curve and the straight steps between them inside it, never far.
            EXPECT_NEAR(OutsideSolid(corner, radius), 0, 1e-3) << "radius " << radius;
            EXPECT_LE(OutsideSolid(between, radius), 1e-3) << "radius " << radius;
            EXPECT_GE(OutsideSolid(between, radius), -Tolerance) << "radius " << radius;
        }
        // A smaller corner is drawn with fewer triangles, each of which costs its set-up when drawn.
        EXPECT_GT(mesh->Triangles().size(), trianglesBefore) << "radius " << radius;
        trianglesBefore = mesh->Triangles().size();
    }
}

/// Whether a point lies in one of the mesh's triangles.
bool Covers(const Mesh& mesh, Vector2 point) {
    const QList<quint32>& triangles = mesh.Triangles();
    for (qsizetype index = 0; index + 2 < triangles.size(); index += 3) {
        const Vector2 a = mesh.Vertices()[triangles[index]].position.XY();
        const Vector2 b = mesh.Vertices()[triangles[index + 1]].position.XY();
        const Vector2 c = mesh.Vertices()[triangles[index + 2]].position.XY();
        const auto side = [point](Vector2 from, Vector2 to) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const float ab = side(a, b);
        const float bc = side(b, c);
        const float ca = side(c, a);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
            return true;
        }
    }
    return false;
}

/// A corner of the mesh that lies within a side of a triangle, short of its ends: there the neighbours' sides
/// do not meet end to end, and a rasteriser that rounds each corner on its own can leave a crack or draw a
/// pixel twice. None where the pieces meet side to side.
std::optional<Vector2> CornerWithinASide(const Mesh& mesh) {
    const QList<quint32>& triangles = mesh.Triangles();
    for (qsizetype index = 0; index < triangles.size(); ++index) {
        const qsizetype first = index - index % 3;
        const Vector2 from = mesh.Vertices()[triangles[index]].position.XY();
        const Vector2 to = mesh.Vertices()[triangles[first + (index - first + 1) % 3]].position.XY();
        const Vector2 along = to - from;
        const float length = along.Magnitude();
        for (const MeshVertex& corner : mesh.Vertices()) {
            const Vector2 point = corner.position.XY() - from;
            const float across = (along.x * point.y - along.y * point.x) / length;
            const float ahead = (along.x * point.x + along.y * point.y) / length;
            if (std::abs(across) < 1e-3F && ahead > 1e-3F && ahead < length - 1e-3F) {
                return corner.position.XY();
            }
        }
    }
    return std::nullopt;
}

TEST(ImageMeshTest, ABoxsEdgeLeavesToItsMiddleOnlyWhereTheShaderDrawsTheInsideAlone) {
    // Radii and lines from a hairline to one wider than the corners; the last is a pill, all edge.
    struct Case {
        float radius;
        float depth;
        bool middleLeftOut;
    };
    for (const Case& box : {Case{3, 3, true}, Case{44, 3, true}, Case{16, 60, true}, Case{Softness, 5, true},
                            Case{150, 3, false}}) {
        const ImageMesh edge =
            ImageMesh::RoundedEdge(Area, Rect(0, 0, 1, 1), box.radius, Softness, box.depth);
        const ImageMesh whole = ImageMesh::RoundedQuad(Area, Rect(0, 0, 1, 1), box.radius, Softness);
        ASSERT_EQ(edge.Rounded(), whole.Rounded()) << "radius " << box.radius;
        const MeshPtr mesh = edge.Build();
        ASSERT_TRUE(mesh);
        const MeshPtr middle = edge.BuildMiddle();
        ASSERT_EQ(middle != nullptr, box.middleLeftOut) << "radius " << box.radius;
        const float radius = whole.Rounded()->radius;
        int leftOut = 0;
        // Every point of the whole quad, its soft edge included.
        for (float y = -Softness / 2; y <= float(Area.height()) + Softness / 2; y += 0.75F) {
            for (float x = -Softness / 2; x <= float(Area.width()) + Softness / 2; x += 0.75F) {
                if (Covers(*mesh, {x, y}) && !(middle && Covers(*middle, {x, y}))) {
                    continue;
                }
                ++leftOut;
                // The middle, drawn apart, fills what the edge leaves.
                ASSERT_TRUE(middle && Covers(*middle, {x, y}))
                    << "radius " << box.radius << " at " << x << ", " << y;
                // What the shader draws there: nothing of the line, nor of a soft edge; only the inside, at
                // full coverage (nothing for a clear box).
                const float outside = OutsideSolid({x, y}, radius) - Softness / 2;
                ASSERT_LE(outside + box.depth, -Softness / 2)
                    << "radius " << box.radius << ", line " << box.depth << " at " << x << ", " << y;
            }
        }
        EXPECT_EQ(leftOut > 0, box.middleLeftOut) << "radius " << box.radius << ", line " << box.depth;
        const std::optional<Vector2> within = CornerWithinASide(*mesh);
        EXPECT_FALSE(within) << "radius " << box.radius << ", line " << box.depth << ": a corner at "
                             << within->x << ", " << within->y;
    }
}

} // namespace
} // namespace Vexlin::Testing
