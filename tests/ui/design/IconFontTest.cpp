#include "ui/design/tables/IconFont.h"

#include "engine/rendering/SharedContext.h"
#include "engine/tasks/Workers.h"
#include "engine/typography/Fonts.h"
#include "tests/ui/design/DesignTest.h"

#include <QPainter>
#include <QTextLayout>
#include <QThread>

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

// A program may end while the worker still paints what it was given: it ends cleanly all the same, at once
// or a moment later, whether its main thread has laid text out by then, as the app's has, or not.
TEST(IconFontDeathTest, TheProgramEndsWhileTheWorkerPaints) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A few glyphs to keep, then names enough to keep the worker looking them up as the program ends.
    QStringList names{"anchor", "pets", "savings"};
    for (int index = 0; index < 20000; ++index) {
        names.append(QString("no_such_glyph_%1").arg(index));
    }
    struct Ending {
        const char* name;
        bool laysTextOutFirst;
        int pauseMilliseconds;
    };
    for (const Ending ending :
         {Ending{"at once, after the main thread laid text out", true, 0},
          Ending{"a moment later, after the main thread laid text out", true, 30},
          Ending{"once the first glyphs are painted, with no text laid out", false, 300}}) {
        SCOPED_TRACE(ending.name);
        EXPECT_EXIT(
            {
                // The graphics context that the process makes ahead as it starts loads the driver meanwhile,
                // which an exit must not cut short either; that is not the glyphs' affair.
                SharedContext::Await();
                // Makes the pool, before what the worker paints into and looks the names up in.
                SetWorkerPriority(GetWorkerPriority());
                // As the app's first screens do before their icons are painted: a line in the text font, laid
                // out and not painted.
                if (ending.laysTextOutFirst) {
                    QTextLayout text("Collect them all", Fonts::Text(40));
                    text.beginLayout();
                    text.createLine();
                    text.endLayout();
                }
                IconFont::PaintAhead(names);
                QThread::msleep(ending.pauseMilliseconds);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace Vexlin::Testing
