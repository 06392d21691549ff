/*
 * Checks DateTime and TimeSpan by comparing their text, ticks and ordering with fixed literals.
 * Parsing, pattern output and the limits of the range are covered first, then conversion between
 * UTC and local time. The tests that convert to local time first set the process's time zone, so
 * their results don't depend on the machine.
 */
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Vexlin {
namespace {

// Nothing restores the zone, so it stays in force for whatever runs later in the same process.
void MoveDeviceToBerlin() {
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

TEST(DateTime, ParsesServerTexts) {
    // An offset is folded into UTC: 00:20:30.5 at +02:00 becomes 22:20:30.5Z on the day before.
    // Digits past the seventh decimal are cut, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-01", "2024-05-01T00:00:00.0000000"},
        {"2024-05-01 10:20", "2024-05-01T10:20:00.0000000"},
        {"2024-05-01T10:20:30.123456789Z", "2024-05-01T10:20:30.1234567Z"},
        {"2024-05-01T00:20:30.5+02:00", "2024-04-30T22:20:30.5000000Z"},
        {"2024-05-01 10:20:30 -0530", "2024-05-01T15:50:30.0000000Z"},
        {"5/1/2024 12:05:00 AM", "2024-05-01T00:05:00.0000000"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::Parse(text).ToString("o").toStdString(), expected);
    }
    for (const char* text : {"", "soon", "2023-02-29", "2024-05-01T25:00", "0000-01-01", "2024-05-01x"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
}

TEST(DateTime, WritesPatterns) {
    const DateTime time = DateTime::Utc(2024, 3, 10, 0, 5, 9).AddMilliseconds(42);
    EXPECT_EQ(time.ToString("MM/dd/yyyy h:mm tt"), "03/10/2024 12:05 AM");
    EXPECT_EQ(time.ToString(R"(yyyy-MM-ddTHH:mm:ss.fff\Z)"), "2024-03-10T00:05:09.042Z");
    EXPECT_EQ(time.ToString("D", Culture::Current()), "Sunday, March 10, 2024");
    EXPECT_EQ(time.ToString("g", Culture::Current()), "3/10/2024 12:05 AM");
    EXPECT_EQ(time.ToString("D", Culture("es")), "domingo, 10 de marzo de 2024");
    // 26.5 hours are one day, two hours and thirty minutes, with one sign for the whole.
    EXPECT_EQ(TimeSpan::FromHours(-26.5).ToString(), "-1.02:30:00");
}

TEST(DateTime, SaturatesAtBothEnds) {
    MoveDeviceToBerlin();
    EXPECT_TRUE(DateTime::MinValue().AddDays(-1).IsMinValue());
    EXPECT_TRUE(DateTime::MinValue().ToLocalTime().IsMinValue());
    EXPECT_TRUE((DateTime::MaxValue() + TimeSpan::MaxValue()).IsMaxValue());
    EXPECT_TRUE(DateTime::FromUnixSeconds(1e300).IsMaxValue());
    EXPECT_TRUE(DateTime(2024, 1, 1).AddYears(-3000).IsMinValue());
    EXPECT_EQ(DateTime::MaxValue().ToString("s"), "9999-12-31T23:59:59");
    // February 2024 has no 31st, so the day is clamped to the 29th.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST(DateTime, LocalTimesKeepTheirInstant) {
    MoveDeviceToBerlin();
    const DateTime utc = DateTime::Utc(2024, 7, 1, 12);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.ToString("HH:mmK"), "14:00+02:00");
    EXPECT_EQ(local, utc);
    EXPECT_EQ(local.ToUnixSeconds(), 1'719'835'200);
    // The added number is 2 to the power 62, so UTC is marked in a high bit above the ticks.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() + 4'611'686'018'427'387'904);
    EXPECT_LT(local.ToBinary(), 0);
    // Text is compared because local and utc are equal as values, which would hide a lost kind.
    for (const DateTime time : {utc, local, utc.WithKind(DateTimeKind::Unspecified)}) {
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToString("o"), time.ToString("o"));
    }
}

} // namespace
} // namespace Vexlin
