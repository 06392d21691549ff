/*
 * Compares the text helpers of UIUtility with the exact strings expected on screen, from numbers
 * and sizes to dates, links and forbidden tags. The date tests fix the clock or change the current
 * culture, both shared by the whole process, so the order of those steps matters. Two further
 * tests step time by hand to watch values being counted up and a button being tinted.
 */
#include "engine/text/Culture.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/utility/UIUtility.h"
#include "ui/widgets/buttons/ExtendedButton.h"

namespace Vexlin::Testing {
namespace {

using namespace UIUtility;
using FormattingTest = EngineTest;

// Shortened numbers are cut and not rounded: 999999 with one decimal gives 999.9K, where rounding
// would reach 1000K. The rounding helpers take halves upwards, so 2.5 becomes 3 and 2.345 becomes
// 2.35.
TEST_F(FormattingTest, NumbersDurationsAndSizesReadAsTheScreensShowThem) {
    // A size moves to the next unit only past the full step: 1024 is still 1024B and 1025 is 1KB.
    // Times from one day on show the days and one smaller unit that is not zero, so 2 days and 7
    // minutes give "2d 7m". An exact day keeps the blank after the "d".
    const QList<std::pair<QString, QString>> cases{
        {UIUtility::FormatNumber(999, 0), "999"},
        {UIUtility::FormatNumber(999999, 1), "999.9K"},
        {UIUtility::FormatNumber(1000000, 1), "1M"},
        {UIUtility::FormatNumber(2.5e12, 1), "2.5T"},
        {UIUtility::FormatNumber(-5000, 0), "-5,000"},
        {UIUtility::FormatNumber(1234.5, 2, false, false), "1.23K"},
        {UIUtility::FormatNumber(12, 2, true, true), "+12.00"},
        {UIUtility::FormatNumber(12.5, 2, false, false), "12.5"},
        // A sign is added to what has none: a negative number keeps its own.
        {UIUtility::FormatNumber(-5, 0, true), "-5"},
        {FormatRoundedNumber(2.5, 0), "3"},
        {FormatRoundedNumber(2.345, 2), "2.35"},
        {FormatRoundedNumber(100.5, 2, false), "100.5"},
        {FormatRoundedNumber(100, 2, false), "100"},
        {FormatRoundedNumber(1000, 0, false), "1,000"},
        {FormatSignedNumber(2), "+2"},
        {FormatSignedNumber(-1.5F), "-1.5"},
        {RoundAndFormatSignedNumber(2.345, 2), "+2.35"},
        {RoundAndFormatSignedNumber(-1, 0), "-1"},
        {BytesToString(1024), "1024B"},
        {BytesToString(1025), "1KB"},
        {BytesToString(1536), "1.5KB"},
        {BytesToString(1048576), "1024KB"},
        {BytesToString(1048577), "1MB"},
        {BytesToString(3145728), "3MB"},
        {FormatTimeDisplay(59), "0:59"},
        {FormatTimeDisplay(247), "4:07"},
        {FormatTimeDisplay(3600), "1:00:00"},
        {FormatTimeDisplay(3 * 3600 + 247), "3:04:07"},
        {FormatTimeDisplay(86400), "1d "},
        {FormatTimeDisplay(2 * 86400 + 5 * 3600), "2d 5h"},
        {FormatTimeDisplay(2 * 86400 + 7 * 60), "2d 7m"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(FormattingTest, TimeAgoTurnsIntoADateAfterAWeekOrInTheFuture) {
    const DateTime now = DateTime::FromUnixSeconds(1766000000);
    Clock::SetUtcNow(now);
    // This is 601200 seconds, one hour short of a week, and the part of a day left over is cut
    // off, giving 6 and not 7.
    EXPECT_EQ(GetTimestampFromUtc(now.AddSeconds(-(6 * 86400 + 23 * 3600))), "6 days ago");
    EXPECT_EQ(GetTimestampFromUtc(now.AddSeconds(-3600)), "1 hour ago");
    // Exactly seven days already counts as a date. The expected text is built from local time too,
    // so the result does not depend on the time zone of the machine.
    const DateTime weekAgo = now.AddSeconds(-7 * 86400);
    EXPECT_EQ(GetTimestampFromUtc(weekAgo, DateAbbreviationType::DayAndMonth),
              weekAgo.ToLocalTime().ToString("MMM d, yyyy", Culture::Current()));
    const DateTime later = now.AddSeconds(60);
    EXPECT_EQ(GetTimestampFromUtc(later, DateAbbreviationType::MonthOnly),
              later.ToLocalTime().ToString("MMM yyyy", Culture::Current()));
    // A value outside the enumeration throws. The future time is used because it takes the path
    // that writes a date, where the style is needed.
    EXPECT_THROW(GetTimestampFromUtc(later, DateAbbreviationType(7)), std::out_of_range);
}

TEST_F(FormattingTest, ADateAndTimeKeepsOneOrderInEveryLanguage) {
    // This moment is 19:33:20 UTC on 17 December 2025.
    const DateTime evening = DateTime::FromUnixSeconds(1766000000);
    const Culture american = Culture::Current();
    for (const QString& language : QStringList{"en-US", "de", "es"}) {
        Culture::SetCurrent(Culture(language));
        // Only the start is compared for the three languages, which leaves the marker for the half
        // of the day out of the check.
        EXPECT_TRUE(FormatToDateAndTime(evening).startsWith("12/17/2025 7:33")) << qPrintable(language);
    }
    // The culture is put back before the full text is compared, because "PM" is expected in the
    // original one.
    Culture::SetCurrent(american);
    EXPECT_EQ(FormatToDateAndTime(evening), "12/17/2025 7:33 PM");
}

TEST_F(FormattingTest, LinksAreWrappedOnceAndForbiddenTagsAreFoundInAnyCase) {
    EXPECT_EQ(ProcessHyperlinks("see https://vexlin.test/a?b=1 or mail me@vexlin.test", "[{0}]"),
              R"(see [<link="https://vexlin.test/a?b=1">https://vexlin.test/a?b=1</link>] or mail )"
              R"([<link="me@vexlin.test">me@vexlin.test</link>])");
    // Text that is already a link is still placed in the template, but its address does not get a
    // second link tag inside the first.
    EXPECT_EQ(ProcessHyperlinks(R"(<link="x">https://vexlin.test</link>)", "[{0}]"),
              R"([<link="x">https://vexlin.test</link>])");
    EXPECT_EQ(ProcessHyperlinks("", "[{0}]"), "");
    // The tag is reported in lower case and up to its equals sign, whatever case and value the
    // text has.
    EXPECT_EQ(TryGetInvalidRichText("big <SIZE=20>news"), "<size=");
    EXPECT_FALSE(HasInvalidRichText("plain news"));
}

TEST_F(FormattingTest, CountingReportsOnlyValuesThatDifferBeyondTheTolerance) {
    QList<float> floats;
    // The whole distance is 0.5 in a million, so no step between is reported. The end value is
    // reported all the same, so the count finishes on its exact target.
    const Routine counting = CountOverTime(1e6F, 1e6F + 0.5F, 1, [&](float value) { floats.append(value); });
    StepTime(1.5s, 0.1s);
    EXPECT_EQ(floats, QList<float>({1e6F, 1e6F + 0.5F})) << "the steps between are within a millionth";

    QList<int> ints;
    const Routine instant = CountOverTime(0, 10, 0, [&](int value) { ints.append(value); });
    // With no duration the end value arrives before CountOverTime returns and once more in the
    // following frames. The start value 0 is not reported.
    EXPECT_EQ(ints, QList<int>{10});
    StepFrames(2);
    EXPECT_EQ(ints, QList<int>({10, 10}));
}

TEST_F(FormattingTest, AButtonTintsTheBlocksItHasAndPassesOverAnEmptyOne) {
    const Ref<ExtendedButton> button = Instantiate<ExtendedButton>(R"(
        ExtendedButton {
            width: 100; height: 100
            Image { id: badge }
            property TargetGraphicsBlock block: TargetGraphicsBlock { targetGraphics: [badge] }
            targetGraphics: [null, block]
        })");
    // An index below or beyond the list gives the default colours instead of failing.
    EXPECT_EQ(button->GetTargetColors(-1).disabledColor, ColorBlock().disabledColor);
    EXPECT_EQ(button->GetTargetColors(5).disabledColor, ColorBlock().disabledColor);
    button->SetInteractable(false);
    // Half a second lets the tint reach its final colour. The null entry comes first in the list,
    // so the block after it is reached only if the empty one is skipped.
    StepTime(0.5s);
    const Ref<Graphic> badge = SceneObject::Of(button)->GetComponentInChildren<Graphic>();
    EXPECT_EQ(badge->Tint().ToQColor(), ColorBlock().disabledColor);
}

} // namespace
} // namespace Vexlin::Testing
