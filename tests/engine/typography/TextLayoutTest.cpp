#include "engine/typography/TextLayout.h"

#include "engine/typography/Fonts.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vexlin {
namespace {

QList<QRectF> BoundsOf(const TextLayout& layout) {
    QList<QRectF> bounds;
    for (const TextPiece& piece : layout.Pieces()) {
        bounds.append(piece.bounds);
    }
    return bounds;
}

// Texts laid out again share their lines: each case changes one thing that the lines depend on, which must
// give lines of their own however often the first form was laid out before.
TEST(TextLayout, ATextLaidOutAgainBreaksAnewWhereverItsLinesDiffer) {
    const RichText words = RichText::Parse("Collect them <b>all</b> and trade the rest");
    TextFrame frame{.font = Fonts::Text(40), .width = 400, .wrapMode = QTextOption::WordWrap};
    const QList<QRectF> first = BoundsOf(TextLayout(words, frame));
    const int lines = TextLayout(words, frame).LineCount();
    ASSERT_GT(lines, 1);

    const std::vector<std::pair<const char*, std::function<void(RichText&, TextFrame&)>>> changes{
        {"narrower", [](RichText&, TextFrame& f) { f.width = 250; }},
        {"larger", [](RichText&, TextFrame& f) { f.font.setPixelSize(48); }},
        {"bolder", [](RichText&, TextFrame& f) { f.font.setWeight(QFont::ExtraBold); }},
        {"taller lines", [](RichText&, TextFrame& f) { f.lineHeight = 1.5; }},
        {"unwrapped", [](RichText&, TextFrame& f) { f.wrapMode = QTextOption::NoWrap; }},
        {"centred", [](RichText&, TextFrame& f) { f.alignment = Qt::AlignHCenter; }},
        {"other words",
         [](RichText& t, TextFrame&) { t = RichText::Parse("Collect them all and trade the rest"); }},
        {"other styles",
         [](RichText& t, TextFrame&) { t = RichText::Parse("Collect <b>them</b> all and trade the rest"); }},
    };
    for (const auto& [name, change] : changes) {
        RichText text = words;
        TextFrame changed = frame;
        change(text, changed);
        EXPECT_NE(BoundsOf(TextLayout(text, changed)), first) << name;
        EXPECT_EQ(BoundsOf(TextLayout(words, frame)), first) << name;
    }

    // Only what shows depends on the height and the line limit.
    frame.maximumLineCount = 1;
    const TextLayout limited(words, frame);
    EXPECT_EQ(limited.LineCount(), lines);
    EXPECT_FALSE(limited.Fits());
    EXPECT_EQ(limited.Truncated("…").LineCount(), 1);
}

} // namespace
} // namespace Vexlin
