/*
 * Pins down the exact text that values turn into and the values that text turns back into, for
 * number patterns, enumerations and colours. Bad input ends in two ways here: Format throws
 * FormatError, while ParseEnum and Color::TryParse give an empty optional.
 */
#include "engine/text/Format.h"
#include "engine/text/Color.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

// The values include a negative one, gaps, and 10004, which lies inside the range named below. A
// value in a gap, such as 3, has no name and prints as its number.
enum class Outcome { UNKNOWN_ERROR = -1, SUCCESS, Cancelled = 7, JwtExpired = 10004 };
ENUM_RANGE(Outcome, 10000, 10020);

template <class A, class B>
struct Holder {
    enum Plain { First, Second };
    enum class Sides : quint8 { Left = 1, Right = 2 };
};

// A bare {0} gives a short form, 0.3 for 0.1 + 0.2, where R shows the full digits. Patterns round
// halves away from zero by their decimal digits: 2.675 gives 2.68, though the double itself is
// slightly smaller. A value rounded to zero loses its sign, as -0.04 does, and braces inside an
// argument are not read as a pattern.
TEST(Format, WritesNumbers) {
    const struct {
        const char* pattern;
        Value argument;
        const char* expected;
    } cases[] = {
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", 1.7e9F, "1.7E+09"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 0.00012, "0.00012"},
        {"{0}", 1200, "1200"},
        {"{0}", 0.0, "0"},
        {"{0}", std::numeric_limits<qint64>::min(), "-9223372036854775808"},
        {"{0:R}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:0.000}", 0.0005, "0.001"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.0}", 9.96, "10.0"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:0}", 2.5, "3"},
        {"{0:0.##}", 1.5F, "1.5"},
        {"{0:0.#}", 2, "2"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 0, "0"},
        {"{0:0.#%}", 0.1234, "12.3%"},
        {"{0:+0;-0;even}", -3, "-3"},
        {"{0:+0;-0;even}", 0, "even"},
        {"{0:N2}", -1234.5, "-1,234.50"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:F5}", 1e-9, "0.00000"},
        {"{0:P0}", 0.255, "26%"},
        {"{0:x2}", 10, "0a"},
        {"{{{0,4}|{0,-4}}}", 12, "{  12|12  }"},
        {"[{0}]", true, "[True]"},
        {"[{0}]", nullptr, "[]"},
        {"{0}", "{1}", "{1}"},
        {"{0}", Outcome::Cancelled, "Cancelled"},
    };
    for (const auto& [pattern, argument, expected] : cases) {
        EXPECT_EQ(Format(pattern, argument).toStdString(), expected) << pattern;
    }
}

TEST(Format, RefusesMalformedPatterns) {
    // With 1.5 as the one argument, {1} points past the end, and D2, which the integer 7 accepts
    // above, is refused for a floating-point value.
    for (const char* pattern : {"{1}", "{", "}", "{name}", "{0:D2}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Format, OnlyTheLocalFormFollowsTheLanguage) {
    // The two defaults disagree, French for Qt and German for Culture, so the German result shows
    // which one FormatLocal follows.
    QLocale::setDefault(QLocale("fr"));
    Culture::SetCurrent(Culture("de"));
    EXPECT_EQ(FormatLocal("{0:N1} {1:MMMM}", 1234.56, DateTime(2024, 5, 1)), "1.234,6 Mai");
    EXPECT_EQ(Format("{0:N1} {1:MMMM}", 1234.56, DateTime(2024, 5, 1)), "1,234.6 May");
}

TEST(Numbers, RoundsHalvesAsAsked) {
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-0.25, 1, MidpointRounding::AwayFromZero), -0.3);
}

TEST(EnumNames, AreFoundForEveryShapeOfEnumeration) {
    using Nested = Holder<int, QList<int>>;
    EXPECT_EQ(EnumName(Outcome::UNKNOWN_ERROR), "UNKNOWN_ERROR");
    EXPECT_EQ(EnumName(Outcome::JwtExpired), "JwtExpired");
    EXPECT_EQ(EnumName(static_cast<Outcome>(3)), "3");
    EXPECT_EQ(EnumName(Nested::Second), "Second");
    EXPECT_EQ(EnumName(Nested::Sides::Right), "Right");
    EXPECT_EQ(EnumValues<Outcome>().size(), 4);
    EXPECT_EQ(TypeName<Nested::Sides>(), "Sides");
}

TEST(EnumNames, ParseNamesNumbersAndCombinations) {
    using Sides = Holder<int, int>::Sides;
    EXPECT_EQ(ParseEnum<Outcome>(" Cancelled "), Outcome::Cancelled);
    EXPECT_EQ(ParseEnum<Outcome>("-1"), Outcome::UNKNOWN_ERROR);
    EXPECT_EQ(ParseEnum<Outcome>("success"), std::nullopt);
    EXPECT_EQ(ParseEnum<Outcome>("success", Qt::CaseInsensitive), Outcome::SUCCESS);
    EXPECT_EQ(ParseEnum<Outcome>(""), std::nullopt);
    // 300 does not fit the underlying quint8; cut to a byte it would become 44.
    EXPECT_EQ(ParseEnum<Sides>("300"), std::nullopt);
    // The text reads "Left, Right", whose values 1 and 2 combine to 3, a value with no enumerator
    // of its own.
    EXPECT_EQ(ParseEnum<Sides>(QString("%1, Right").arg(EnumName(Sides::Left))), static_cast<Sides>(3));
}

TEST(Color, ReadsAlphaLast) {
    EXPECT_EQ(Color::TryParse("#11223344"), Color::FromBytes(0x11, 0x22, 0x33, 0x44));
    // In the short form a digit is doubled: f becomes FF, and the last digit, 8, becomes the alpha
    // 0x88.
    EXPECT_EQ(Color::TryParse("#f008"), Color::FromBytes(0xFF, 0, 0, 0x88));
    EXPECT_EQ(Color::TryParse("#0A0b0c")->ToHtmlRgba(), "0A0B0CFF");
    EXPECT_EQ(Color::TryParse("red"), Color::FromRgb(0xFF0000));
    for (const char* text : {"", "112233", "#12345", "#gggggg"}) {
        EXPECT_EQ(Color::TryParse(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace Vexlin
