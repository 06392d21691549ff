#include "engine/rendering/SpriteSheet.h"
#include "engine/controls/Image.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QPainter>

namespace Vexlin::Testing {
namespace {

using SpriteSheetTest = ToolkitTest;

/// 64 by 64: red on the left half and green on the right.
TexturePtr Halves() {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    QPainter(&image).fillRect(32, 0, 32, 64, Qt::green);
    return Texture::FromImage(image);
}

TEST_F(SpriteSheetTest, ASharedPictureAndTheWhiteOfBoxesDrawFromOnePageAsTheirOwnTexturesWould) {
    const TexturePtr picture = Halves();
    ASSERT_TRUE(SpriteSheet::Share(picture));
    const auto shared = SpriteSheet::PlaceOf(picture.get());
    const auto white = SpriteSheet::PlaceOf(Texture::White().get());
    ASSERT_TRUE(shared && white);
    EXPECT_EQ(shared->page, white->page);
    EXPECT_FALSE(shared->area.Overlaps(white->area));
    EXPECT_FALSE(SpriteSheet::PlaceOf(Halves().get()));

    Show(R"(
        Image { objectName: "icon"; width: 400; height: 400 }
        Image { objectName: "box"; x: 500; width: 400; height: 400; color: "#ff8000" }
        Image { objectName: "past"; y: 500; width: 400; height: 400; uvRect: Qt.rect(0, 0, 2, 1) })");
    Named<Image>("icon")->SetTexture(picture);
    Named<Image>("past")->SetTexture(picture);
    QImage drawn = Grab();
    EXPECT_EQ(ColorAt(drawn, At(100, 200)).name(), "#ff0000");
    EXPECT_EQ(ColorAt(drawn, At(300, 200)).name(), "#00ff00");
    EXPECT_EQ(ColorAt(drawn, At(700, 200)).name(), "#ff8000");
    // Past the picture's right edge its own texture repeats the edge, where the page holds its neighbours.
    EXPECT_EQ(ColorAt(drawn, At(350, 700)).name(), "#00ff00");

    // A picture shared once the page is on the device goes there in its cell alone.
    QImage yellow(48, 48, QImage::Format_ARGB32_Premultiplied);
    yellow.fill(Qt::yellow);
    const TexturePtr later = Texture::FromImage(yellow);
    ASSERT_TRUE(SpriteSheet::Share(later));
    Named<Image>("icon")->SetTexture(later);
    StepFrames();
    drawn = Grab();
    EXPECT_EQ(ColorAt(drawn, At(100, 200)).name(), "#ffff00");
    EXPECT_EQ(ColorAt(drawn, At(300, 200)).name(), "#ffff00");
    EXPECT_EQ(ColorAt(drawn, At(700, 200)).name(), "#ff8000");

    // The page keeps the pixels it was given: changed ones are drawn from the picture's own texture again.
    QImage blue(64, 64, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    Named<Image>("icon")->SetTexture(picture);
    picture->SetImage(blue);
    EXPECT_FALSE(SpriteSheet::PlaceOf(picture.get()));
    StepFrames();
    drawn = Grab();
    EXPECT_EQ(ColorAt(drawn, At(100, 200)).name(), "#0000ff");
}

TEST_F(SpriteSheetTest, APictureStretchedFarPastItsPixelsKeepsItsEdgesAsItsOwnTextureDoes) {
    // Four pixels across a box a hundred times wider: its own texture repeats the edge pixels out to the
    // box's sides, where the page has the margin around the picture's cell.
    QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::blue);
    const TexturePtr picture = Texture::FromImage(pixels);
    ASSERT_TRUE(SpriteSheet::Share(picture));
    Show(R"(Image { objectName: "box"; width: 400; height: 400 })");
    Named<Image>("box")->SetTexture(picture);
    const QImage drawn = Grab();
    for (const Vector2 point : {At(2, 200), At(398, 200), At(200, 2), At(200, 398), At(2, 2), At(200, 200)}) {
        EXPECT_EQ(ColorAt(drawn, point).name(), "#0000ff") << testing::PrintToString(point);
    }
}

} // namespace
} // namespace Vexlin::Testing
