#include "engine/controls/ImageMesh.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace Vexlin::Testing
