#include "engine/rendering/SpriteSheet.h"
#include "engine/controls/Image.h"
#include "tests/support/engine/ToolkitTest.h"

#include <QPainter>

#include <cmath>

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

TEST_F(SpriteSheetTest, PicturesOfOneChannelPackFourToAPixelInCellsThatOtherPicturesLeaveThem) {
    QImage pixels(16, 16, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    std::vector<TexturePtr> pictures;
    for (int tried = 0; tried < 64; ++tried) {
        pictures.push_back(Texture::FromImage(pixels));
        if (!SpriteSheet::Share(pictures.back())) {
            break;
        }
    }
    // The white of the boxes and 55 pictures: 8 cells stay for the packed ones.
    EXPECT_EQ(pictures.size(), 56u);

    const auto values = [](QSize size) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(9);
        return image;
    };
    // Small ones share a shelf of a channel.
    const auto first = SpriteSheet::Pack(values({20, 20}));
    const auto second = SpriteSheet::Pack(values({20, 30}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->page, SpriteSheet::PlaceOf(Texture::White().get())->page);
    EXPECT_EQ(second->channel, first->channel);
    EXPECT_EQ(second->area.y, first->area.y);
    EXPECT_GT(second->area.x, first->area.XMax());
    // A texel clear of its cell's edges, where the filtering of its own edges would read the picture of the
    // cell beside: a letter on the top shelf drew a line of it above itself.
    const auto clearOfItsCell = [](const Rect& area) {
        const int left = int(std::lround(area.x * 2048)) % 256;
        const int top = int(std::lround(area.y * 2048)) % 256;
        return left >= 1 && top >= 1 && left + std::lround(area.width * 2048) <= 255 &&
               top + std::lround(area.height * 2048) <= 255;
    };
    EXPECT_TRUE(clearOfItsCell(first->area));
    EXPECT_TRUE(clearOfItsCell(second->area));

    // One as large as a cell within its gaps fills a channel of it: three more in the first cell, then four
    // in each other.
    std::vector<SpriteSheet::Packed> large;
    while (const auto place = SpriteSheet::Pack(values({254, 254}))) {
        large.push_back(*place);
    }
    ASSERT_EQ(large.size(), 31u);
    EXPECT_FALSE(SpriteSheet::Pack(values({255, 255})));
    for (std::size_t index = 0; index < large.size(); ++index) {
        const SpriteSheet::Packed& place = large[index];
        EXPECT_TRUE(clearOfItsCell(place.area)) << index;
        EXPECT_EQ(place.channel, int(index + 1) % 4) << index;
        EXPECT_EQ(place.area, large[index < 3 ? 0 : index - (index + 1) % 4].area) << index;
        if (index < 3) {
            EXPECT_TRUE(place.area.Overlaps(first->area));
        }
        for (const TexturePtr& picture : pictures) {
            const auto shared = SpriteSheet::PlaceOf(picture.get());
            EXPECT_FALSE(shared && shared->area.Overlaps(place.area)) << index;
        }
    }
    EXPECT_FALSE(large.front().area.Overlaps(large.back().area));
    EXPECT_FALSE(SpriteSheet::Pack(values({20, 20})));
}

TEST_F(SpriteSheetTest, WhitePicturesShareACellOneInEachChannelAndDrawAsTheirOwnTexturesWould) {
    // Each white in one quarter of its picture, so that each draws only there.
    std::vector<TexturePtr> quarters;
    for (int quarter = 0; quarter < 5; ++quarter) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(quarter % 2 * 32, quarter / 2 % 2 * 32, 32, 32, Qt::white);
        quarters.push_back(Texture::FromImage(image));
        ASSERT_TRUE(SpriteSheet::Share(quarters.back()));
    }
    const auto first = SpriteSheet::PlaceOf(quarters[0].get());
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto place = SpriteSheet::PlaceOf(quarters[quarter].get());
        EXPECT_EQ(place->channel, quarter);
        EXPECT_EQ(place->area, first->area);
    }
    EXPECT_EQ(SpriteSheet::PlaceOf(quarters[4].get())->channel, 0);
    EXPECT_FALSE(SpriteSheet::PlaceOf(quarters[4].get())->area.Overlaps(first->area));

    Show(R"(Row {
        Repeater { model: 4; Image { objectName: "quarter" + index; width: 200; height: 200; color: "#ff8000" } }
    })");
    for (int quarter = 0; quarter < 4; ++quarter) {
        Named<Image>(QString("quarter%1").arg(quarter))->SetTexture(quarters[quarter]);
    }
    const QImage drawn = Grab();
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int point = 0; point < 4; ++point) {
            const QColor color =
                ColorAt(drawn, At(quarter * 200 + 50 + point % 2 * 100, 50 + point / 2 * 100));
            EXPECT_EQ(color.name() == "#ff8000", point == quarter) << quarter << " " << point;
        }
    }
}

TEST_F(SpriteSheetTest, WhitePicturesThatJoinACellOnTheDeviceDrawBesideThoseAlreadyThere) {
    const auto quarter = [](int which) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(which % 2 * 32, which / 2 * 32, 32, 32, Qt::white);
        return Texture::FromImage(image);
    };
    std::vector<TexturePtr> quarters;
    for (int which = 0; which < 2; ++which) {
        quarters.push_back(quarter(which));
        ASSERT_TRUE(SpriteSheet::Share(quarters.back()));
    }
    Show(R"(Row {
        Repeater { model: 4; Image { objectName: "quarter" + index; width: 200; height: 200; color: "#ff8000" } }
    })");
    const auto check = [&](int shown) {
        const QImage drawn = Grab();
        for (int which = 0; which < shown; ++which) {
            for (int point = 0; point < 4; ++point) {
                const QColor color =
                    ColorAt(drawn, At(which * 200 + 50 + point % 2 * 100, 50 + point / 2 * 100));
                EXPECT_EQ(color.name() == "#ff8000", point == which) << which << " " << point;
            }
        }
    };
    for (int which = 0; which < 2; ++which) {
        Named<Image>(QString("quarter%1").arg(which))->SetTexture(quarters[which]);
    }
    check(2);

    // Two more join the cell once it is on the device, one frame apart, and the one before them keeps its
    // channel.
    for (int which = 2; which < 4; ++which) {
        quarters.push_back(quarter(which));
        ASSERT_TRUE(SpriteSheet::Share(quarters.back()));
        EXPECT_EQ(SpriteSheet::PlaceOf(quarters.back().get())->area,
                  SpriteSheet::PlaceOf(quarters[0].get())->area);
        Named<Image>(QString("quarter%1").arg(which))->SetTexture(quarters.back());
        StepFrames();
        check(which + 1);
    }
}

} // namespace
} // namespace Vexlin::Testing
