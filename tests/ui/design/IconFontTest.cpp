#include "ui/design/tables/IconFont.h"
#include "engine/typography/Fonts.h"
#include "tests/ui/design/DesignTest.h"

#include <QPainter>

#include <algorithm>

namespace Vexlin::Testing {
namespace {

using IconFontTest = DesignTest;

/// The glyph as the main thread paints it with the icon font, the look that an icon painted ahead must keep.
QImage PaintedHere(const QString& name) {
    constexpr int Edge = 192;
    QImage image(Edge, Edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(Fonts::Icons(Edge));
    painter.setPen(Qt::white);
    painter.drawText(0, Edge, Fonts::IconCharacter(name));
    return image;
}

// Glyphs that no icon of the tables names, so that nothing has painted them before the test.
TEST_F(IconFontTest, AGlyphPaintedAheadLooksAsOnePaintedWhenShown) {
    Await(IconFont::PaintAhead({"anchor", "pets", "no_such_glyph"}));
    for (const QString name : {"anchor", "pets"}) {
        const TexturePtr glyph = IconFont::Glyph(name);
        ASSERT_TRUE(glyph) << qPrintable(name);
        EXPECT_EQ(glyph->ToImage(), PaintedHere(name)) << qPrintable(name);
        EXPECT_EQ(IconFont::Glyph(name), glyph) << "painted once";
    }
    // The worker passes over a name that the font lacks; it is reported once it is shown.
    ExpectProblem("has no icon \"no_such_glyph\"");
    EXPECT_FALSE(IconFont::Glyph("no_such_glyph"));
}

TEST_F(IconFontTest, AGlyphAskedForBeforeItsTurnIsPaintedAtOnce) {
    const Task<> ahead = IconFont::PaintAhead({"savings", "anchor"});
    const TexturePtr early = IconFont::Glyph("anchor");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->ToImage(), PaintedHere("anchor"));
    Await(ahead);
    EXPECT_EQ(IconFont::Glyph("anchor"), early);
    EXPECT_EQ(IconFont::Glyph("savings")->ToImage(), PaintedHere("savings"));
}

// The sprite page keeps glyphs four to a cell, one in each colour channel, taking them as white without
// looking: a glyph with any colour of its own would lose it there.
TEST_F(IconFontTest, AGlyphIsWhiteButForItsAlpha) {
    // Glyphs of every shape: outlines, fills, thin strokes and round ones.
    for (const QString name : {"home", "menu", "close", "star", "star_border", "bolt", "diamond", "mail",
                               "screen_rotation", "check_circle", "more_horiz", "pets"}) {
        const TexturePtr texture = IconFont::Glyph(name);
        ASSERT_TRUE(texture) << qPrintable(name);
        const QImage glyph = texture->ToImage();
        bool white = glyph.format() == QImage::Format_ARGB32_Premultiplied;
        for (int y = 0; white && y < glyph.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(glyph.constScanLine(y));
            white = std::all_of(row, row + glyph.width(), [](QRgb pixel) {
                return qRed(pixel) == qAlpha(pixel) && qGreen(pixel) == qAlpha(pixel) &&
                       qBlue(pixel) == qAlpha(pixel);
            });
        }
        EXPECT_TRUE(white) << qPrintable(name);
    }
}

} // namespace
} // namespace Vexlin::Testing
