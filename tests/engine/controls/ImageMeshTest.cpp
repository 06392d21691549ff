#include "engine/controls/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace Vexlin::Testing {
namespace {

constexpr float Softness = 2.5F;
const QRectF Area(0, 0, 300, 417);

/// How far a point lies outside the solid part of a box with rounded corners over `area` (negative inside):
/// corners centred `radius` in from the area's edges, solid to `radius - Softness / 2` from their centres.
float OutsideSolid(Vector2 point, float radius, const QRectF& area = Area) {
    const Vector2 centre(float(area.center().x()), float(area.center().y()));
    const Vector2 core = Vector2(float(area.width()), float(area.height())) / 2 - Vector2(radius, radius);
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

/// The two meshes as one, for a look at where they meet.
MeshPtr Joined(const Mesh& first, const Mesh& second) {
    QList<MeshVertex> vertices = first.Vertices();
    QList<quint32> triangles = first.Triangles();
    for (const quint32 index : second.Triangles()) {
        triangles.append(quint32(first.Vertices().size()) + index);
    }
    vertices.append(second.Vertices());
    return Mesh::Create(vertices, triangles);
}

TEST(ImageMeshTest, ABoxsEdgeLeavesToItsMiddleOnlyWhereTheShaderDrawsTheInsideAlone) {
    using Reach = ImageMesh::MiddleReach;
    // Radii and lines from a hairline to one wider than the corners, each middle reaching past the corners
    // alone or along the sides to the line. A pill and a circle, with nothing past their corners, have none.
    struct Case {
        float radius;
        float depth;
        Reach reach;
        bool middleLeftOut;
        QRectF area = Area;
    };
    const QRectF square(0, 0, 300, 300);
    for (const Case& box :
         {Case{3, 3, Reach::PastTheCorners, true}, Case{44, 3, Reach::PastTheCorners, true},
          Case{16, 60, Reach::PastTheCorners, true}, Case{Softness, 5, Reach::PastTheCorners, true},
          Case{150, 3, Reach::PastTheCorners, false}, Case{3, 3, Reach::ToTheLine, true},
          Case{44, 3, Reach::ToTheLine, true}, Case{44, 0, Reach::ToTheLine, true},
          Case{16, 60, Reach::ToTheLine, true}, Case{Softness, 5, Reach::ToTheLine, true},
          Case{150, 3, Reach::ToTheLine, false}, Case{150, 3, Reach::ToTheLine, false, square},
          Case{150, 3, Reach::PastTheCorners, false, square}}) {
        const auto named = [&] {
            return testing::Message() << "radius " << box.radius << ", line " << box.depth << ", "
                                      << (box.reach == Reach::ToTheLine ? "to the line" : "past the corners")
                                      << ", " << box.area.width() << " by " << box.area.height();
        };
        const ImageMesh edge =
            ImageMesh::RoundedEdge(box.area, Rect(0, 0, 1, 1), box.radius, Softness, box.depth, box.reach);
        const ImageMesh whole = ImageMesh::RoundedQuad(box.area, Rect(0, 0, 1, 1), box.radius, Softness);
        ASSERT_EQ(edge.Rounded(), whole.Rounded()) << named();
        const MeshPtr mesh = edge.Build();
        ASSERT_TRUE(mesh);
        const MeshPtr middle = edge.BuildMiddle();
        ASSERT_EQ(middle != nullptr, box.middleLeftOut) << named();
        const float radius = whole.Rounded()->radius;
        // How far in from the sides the middle reaches at least, between the corners' centres and past them.
        const float line = box.depth + Softness / 2;
        const float corners = std::max(radius, line);
        const float sides = box.reach == Reach::ToTheLine ? line : corners;
        const Vector2 half(float(box.area.width() / 2), float(box.area.height() / 2));
        const Vector2 centre(float(box.area.center().x()), float(box.area.center().y()));
        int leftOut = 0;
        // Every point of the whole quad, its soft edge included.
        for (float y = -Softness / 2; y <= float(box.area.height()) + Softness / 2; y += 0.75F) {
            for (float x = -Softness / 2; x <= float(box.area.width()) + Softness / 2; x += 0.75F) {
                const Vector2 in = half - Vector2(std::abs(x - centre.x), std::abs(y - centre.y));
                const bool withinReach = (in.x > corners + 0.01F && in.y > sides + 0.01F) ||
                                         (in.y > corners + 0.01F && in.x > sides + 0.01F);
                const bool inMiddle = middle && Covers(*middle, {x, y});
                // As far as it may reach, the middle is left out.
                ASSERT_TRUE(!box.middleLeftOut || !withinReach || inMiddle)
                    << named() << " at " << x << ", " << y;
                if (Covers(*mesh, {x, y}) && !inMiddle) {
                    continue;
                }
                ++leftOut;
                // The middle, drawn apart, fills what the edge leaves.
                ASSERT_TRUE(inMiddle) << named() << " at " << x << ", " << y;
                // What the shader draws there: nothing of the line, nor of a soft edge; only the inside, at
                // full coverage (nothing for a clear box).
                const float outside = OutsideSolid({x, y}, radius, box.area) - Softness / 2;
                ASSERT_LE(outside + box.depth, -Softness / 2) << named() << " at " << x << ", " << y;
            }
        }
        EXPECT_EQ(leftOut > 0, box.middleLeftOut) << named();
        const MeshPtr all = middle ? Joined(*mesh, *middle) : mesh;
        const std::optional<Vector2> within = CornerWithinASide(*all);
        EXPECT_FALSE(within) << named() << ": a corner at " << within->x << ", " << within->y;
    }
}

} // namespace
} // namespace Vexlin::Testing
