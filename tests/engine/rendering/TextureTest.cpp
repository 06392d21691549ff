#include "engine/rendering/RenderTexture.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Pixels.h"

#include <QBuffer>

namespace Vexlin::Testing {
namespace {

using TextureTest = EngineTest;

/// Red and green in the top row, blue and white below.
QByteArray FourPixelPng() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 0, Qt::green);
    image.setPixelColor(0, 1, Qt::blue);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST_F(TextureTest, DecodesOnAWorkerAndReadsPixelsFromTheBottomLeft) {
    const TexturePtr texture = Await(Texture::DecodeAsync(FourPixelPng()));

    EXPECT_EQ(texture->ByteCost(), 16);
    EXPECT_THAT(texture->GetPixel(0, 0), LooksLike("blue"));
    EXPECT_THAT(texture->GetPixel(0, 1), LooksLike("red"));
    EXPECT_THAT(texture->GetPixel(-3, 0), LooksLike("blue"));
    texture->SetWrapMode(TextureWrapMode::Repeat, TextureWrapMode::Mirror);
    EXPECT_THAT(texture->GetPixel(-1, 0), LooksLike("white"));
    EXPECT_THAT(texture->GetPixel(0, 2), LooksLike("red"));
}

TEST_F(TextureTest, BrokenPicturesGiveNothingOrThePlaceholder) {
    EXPECT_EQ(Await(Texture::DecodeAsync("<html>Not found</html>")), nullptr);
    EXPECT_EQ(Texture::Decode({}), nullptr);

    ExpectProblem("Cannot load the texture qrc:/missing.png");
    EXPECT_EQ(Texture::Load(QUrl("qrc:/missing.png")), Texture::Placeholder());
}

TEST_F(TextureTest, AnItemIsReadBackUprightAndReturnsToTheScreen) {
    const Ref<SceneObject> flag = Instantiate(R"(Rectangle {
        width: 400; height: 400; color: "blue"
        Rectangle { width: 200; height: 200; color: "red" }
    })");

    const QImage picture = RenderTexture::Capture(flag->Item(), {40, 40});

    EXPECT_THAT(picture.pixelColor(5, 5), LooksLike("red"));
    EXPECT_THAT(picture.pixelColor(5, 35), LooksLike("blue"));
    EXPECT_THAT(picture.pixelColor(35, 5), LooksLike("blue"));
    EXPECT_THAT(ColorAt(Grab(), {100, 100}), LooksLike("red"));
}

TEST_F(TextureTest, APooledTextureComesBackBlankEvenIfItsSourceDied) {
    const Ref<SceneObject> source = Instantiate(R"(Rectangle { width: 100; height: 100; color: "red" })");
    const RenderTexturePtr texture = RenderTexture::GetTemporary(16, 16);
    texture->SetSource(source->Item());
    EXPECT_THAT(ColorAt(Grab(), {50, 50}), LooksLike("black"));
    EXPECT_THAT(texture->GetPixel(8, 8), LooksLike("red"));

    Destroy(source);
    StepFrames();
    Grab();
    RenderTexture::ReleaseTemporary(texture);
    RenderTexture::ReleaseTemporary(texture);

    EXPECT_NE(RenderTexture::GetTemporary(16, 32), texture);
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16), texture);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), texture);
    EXPECT_EQ(texture->GetPixel(8, 8).a, 0);
}

} // namespace
} // namespace Vexlin::Testing
