/*
 * Parses markup into plain text plus styled spans and checks both. The spans run in order over the
 * text and are looked up by character position, which is why the tests also check that they reach
 * its end. Markup that is not recognised stays in the text as written.
 */
#include "engine/typography/RichText.h"

#include "engine/typography/Fonts.h"
#include "tests/support/engine/Printers.h"

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

TextStyle StyleOf(const RichText& rich, QChar character) {
    const auto position = int(rich.text.indexOf(character));
    // Finds the first span that ends after the position. Just the first occurrence of the
    // character counts, so the texts under test use a letter once where its style matters.
    return std::ranges::upper_bound(rich.spans, position, {}, &TextSpan::End)->style;
}

TEST(RichText, ShowsWhatIsNoTagAsItIsWritten) {
    // Known tags vanish even when nothing matches them, such as a second closing color, while a
    // stray "<" before a tag stays.
    const QList<std::pair<QString, QString>> cases{
        {"<b>a</B><br><#818181>b", "a\nb"},
        {"<color=\"red\"><s>a</s></color></color></b>", "a"},
        {"<font=\"Some Face\">a</font></nobr><width=100%>", "a"},
        {"<noparse><b></noparse><i>a", "<b>a"},
        {"<<b>3", "<3"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(RichText::Parse(markup).text, shown);
    }
    for (const QString text : {"<img src=\"https://a.test/b.png\">", "1 < 2 > 0", "<b", "<>", "<color=nope>",
                               "<size=big>", "<sprite name=\"no_such_icon\">", "</p>", "<b and c>"}) {
        EXPECT_EQ(RichText::Parse(text).text, text);
    }
}

TEST(RichText, EachKindOfTagNestsOnItsOwn) {
    // Closing bold leaves the colour open, and closing green brings red back for c and d. Sizes
    // refer to the base, not to the enclosing size: for 40, c is 20, and d is 40 + 4 = 44 rather
    // than 24.
    const RichText rich = RichText::Parse("<b><#FF0000>a<color=#00FF0080></b>b</color><size=50%>c<size=+4>d");
    EXPECT_TRUE(StyleOf(rich, 'a').bold);
    EXPECT_FALSE(StyleOf(rich, 'b').bold);
    EXPECT_EQ(StyleOf(rich, 'b').color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(StyleOf(rich, 'd').color, Color(1, 0, 0));
    EXPECT_EQ(StyleOf(rich, 'c').size.For(40), 20);
    EXPECT_EQ(StyleOf(rich, 'd').size.For(40), 44);
}

TEST(RichText, SpritesAreCharactersOfTheIconFont) {
    const QString lock = Fonts::IconCharacter("lock");
    ASSERT_EQ(lock.size(), 1);
    const RichText rich = RichText::Parse("<sprite=3187 color=#FF8000>a<sprite=\"Any\" name=\"lock\">");
    EXPECT_EQ(rich.text, lock + "a" + lock);
    EXPECT_EQ(rich.spans.first().style.color, Color::FromRgb(0xFF8000));
    // The sprite's colour ends with the sprite, so the letter after it has the default style.
    EXPECT_EQ(StyleOf(rich, 'a'), TextStyle());
}

TEST(RichText, EscapedTextNeitherOpensNorClosesATag) {
    for (const QString name : {"</b><size=900>x", "</noparse><u>", "ends in <"}) {
        // The "i>" added after the name would complete a tag with the last name's "<" if escaping
        // left that open.
        const RichText rich = RichText::Parse("<b>" + RichText::Escape(name) + "i></b>");
        EXPECT_EQ(rich.text, name + "i>");
        EXPECT_EQ(rich.spans.size(), 1);
    }
}

TEST(RichText, ATruncatedTextIsCoveredByItsSpans) {
    struct Case {
        QString markup;
        int length;
        QString shown;
    };
    // The length counts the kept characters without the dots, which are added even when nothing is
    // cut. An empty text still gets a span, for the dots alone.
    const Case cases[] = {
        {"<b>abc</b>def", 4, "abcd..."},
        {"abc", 10, "abc..."},
        {"<b></b>", 3, "..."},
    };
    for (const auto& [markup, length, shown] : cases) {
        const RichText cut = RichText::Parse(markup).Truncated(length, "...");
        EXPECT_EQ(cut.text, shown);
        ASSERT_FALSE(cut.spans.isEmpty()) << markup.toStdString();
        EXPECT_EQ(cut.spans.first().start, 0);
        EXPECT_EQ(cut.spans.last().End(), cut.text.size()) << markup.toStdString();
    }
}

} // namespace
} // namespace Vexlin
