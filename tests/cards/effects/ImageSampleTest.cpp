/*
 * Checks how points are picked from a mesh by the white parts of a picture: from vertices, from
 * triangles, with and without a texture. The fixture creates the step inside an item and offers a
 * centred unit quad and a mostly black picture as input. Each test calls the step directly and
 * reads the list it fills, clearing it where an earlier result would get in the way.
 */
#include "cards/effects/steps/VfxAttributeParticleOnImageAlpha.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

class ImageSampleTest : public EngineTest {
protected:
    ImageSampleTest() {
        const Ref<QQuickItem> holder =
            Instantiate<QQuickItem>("Item { VfxAttributeParticleOnImageAlpha {} }");
        step = SceneObject::Of(holder)->GetComponent<VfxAttributeParticleOnImageAlpha>();
    }

    static MeshPtr Quad() {
        QList<MeshVertex> corners;
        for (const Vector2 uv : Mesh::QuadCorners) {
            corners.append({Vector3(uv.x - 0.5F, uv.y - 0.5F, 0), uv});
        }
        return Mesh::FromQuads(corners);
    }

    /// A card-face sized picture, black but for one white pixel counted from the bottom left.
    static TexturePtr BlackWithWhiteAt(int x, int y) {
        QImage image(736, 1024, QImage::Format_RGBA8888);
        image.fill(Qt::black);
        if (x >= 0) {
            // QImage counts rows from the top, so the row is flipped: y = 256 lands in row 767 of
            // 1024.
            image.setPixelColor(x, image.height() - 1 - y, Qt::white);
        }
        return Texture::FromImage(image);
    }

    Ref<VfxAttributeParticleOnImageAlpha> step;
};

TEST_F(ImageSampleTest, AQuadsCornersAreNoSamplesButItsTrianglesAre) {
    QList<Vector3> points;
    step->GetPointsFromVertices(*Quad(), nullptr, points);
    EXPECT_TRUE(points.isEmpty());
    step->GetPointsFromTriangles(*Quad(), nullptr, points);
    // One point for each of the quad's two triangles, since no picture filters them.
    EXPECT_EQ(points.size(), 2);

    points.clear();
    const TexturePtr black = BlackWithWhiteAt(-1, -1);
    step->GetPointsFromTriangles(*Quad(), black.get(), points);
    EXPECT_TRUE(points.isEmpty());
}

TEST_F(ImageSampleTest, AVertexIsTestedAtItsPixelAndPlacesPastTheEdgeAreNotWhite) {
    const auto mesh =
        Mesh::Create({{Vector3(1, 2, 0), Vector2(0.5F, 0.25F)}, {Vector3(3, 3, 0), Vector2(0.5F, 0.5F)}}, {});
    QList<Vector3> points;
    // The first vertex's coordinates times the picture size give 0.5 * 736 = 368 and 0.25 * 1024 =
    // 256, the white pixel. The second vertex is at height 512, where the picture is black.
    const TexturePtr dot = BlackWithWhiteAt(368, 256);
    step->GetPointsFromVertices(*mesh, dot.get(), points);
    EXPECT_EQ(points, QList<Vector3>({Vector3(1, 2, 0)}));

    // Texture coordinates from the server's meshes may lie outside the picture.
    QImage white(4, 4, QImage::Format_RGBA8888);
    white.fill(Qt::white);
    // On a fully white picture only the place can rule a sample out; the three coordinates average
    // (2, 2), outside 0 to 1.
    const auto far = Mesh::Create({{Vector3(0, 0, 0), Vector2(0, 0)},
                                   {Vector3(0, 0, 0), Vector2(2, 2)},
                                   {Vector3(0, 0, 0), Vector2(4, 4)}},
                                  {0, 1, 2});
    points.clear();
    step->GetPointsFromTriangles(*far, Texture::FromImage(white).get(), points);
    EXPECT_TRUE(points.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
