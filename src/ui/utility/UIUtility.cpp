/*
 * Turns numbers, byte counts, time spans and dates into localized text, and handles links, banned
 * tags, line splitting, animated counts and scroll offsets. File-local helpers choose the unit,
 * the date pattern or the split point, and the public functions add signs and suffixes or update
 * the widgets. FormatNumber rounds values below 1000 but cuts larger ones, so the last digit
 * follows a different rule in each range. The scroll functions need the size and offset that the
 * content had before its list was rebuilt.
 */
#include "ui/utility/UIUtility.h"

#include "core/localization/I2Loc.h"
#include "core/time/TimeZoneInfoHelper.h"
#include "engine/controls/ScrollRect.h"
#include "engine/geometry/LayoutRebuilder.h"
#include "engine/geometry/Maths.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"

#include <QRegularExpression>

#include <array>

namespace Vexlin::UIUtility {

namespace {

constexpr int DaysShownAsAgo = 7;
constexpr double NumberFormatMultiplier = 1000;
constexpr std::array NumberAbbreviations{"Common/ABBR_THOUSAND", "Common/ABBR_MILLION", "Common/ABBR_BILLION",
                                         "Common/ABBR_TRILLION"};
constexpr double BytesInKilobyte = 1024;
constexpr double NUM_BYTES_IN_MEGABYTE = BytesInKilobyte * BytesInKilobyte;
/// A list that is scrolled no further than this counts as at its start.
constexpr float ScrollRestoreThreshold = 40;

// An entry that ends in "=" catches the tag with any value, as "<size=" does "<size=20>". If a
// text holds several of these, the search reports the first in this list, not the first in the
// text.
constexpr std::array invalidRichText{
    "<align=",       "<cspace=",       "<font=",      "<indent=",  "<line-height=", "<line-indent=",
    "<link=",        "<lowercase>",    "<uppercase>", "<allcaps>", "<smallcaps>",   "<margin=",
    "<margin-left=", "<margin-right=", "<mspace=",    "<noparse>", "<nobr>",        "<page>",
    "<pos=",         "<size=",         "<space=",     "<style=",   "<voffset=",     "<width="};

QString WithUnit(int count, const QString& term) {
    return QString::number(count) + I2Loc::Get(term);
}

QString LargestUnitBelowDays(TimeSpan span) {
    if (span.Hours() != 0) {
        return WithUnit(span.Hours(), "Common/ABBR_HOUR");
    }
    if (span.Minutes() != 0) {
        return WithUnit(span.Minutes(), "Common/ABBR_MINUTE");
    }
    return span.Seconds() != 0 ? WithUnit(span.Seconds(), "Common/ABBR_SECOND") : QString();
}

// Cuts to the largest unit that isn't zero: 3 hours 59 minutes reads as 3 hours. Expects an age of
// zero or more, which GetTimestampFromUtc ensures.
QString TimeAgo(TimeSpan age) {
    if (age.Days() > 0) {
        return I2Loc::GetPlural("Common/X_DAYS_AGO_PLURAL", age.Days());
    }
    if (age.Hours() > 0) {
        return I2Loc::GetPlural("Common/X_HOURS_AGO_PLURAL", age.Hours());
    }
    if (age.Minutes() > 0) {
        return I2Loc::GetPlural("Common/X_MINUTES_AGO_PLURAL", age.Minutes());
    }
    return I2Loc::GetPlural("Common/X_SECONDS_AGO_PLURAL", age.Seconds());
}

QString DatePattern(DateAbbreviationType abbreviationType) {
    switch (abbreviationType) {
    case DateAbbreviationType::None:
        return "D";
    case DateAbbreviationType::DayAndMonth:
        return I2Loc::Get("Common/ABBREVIATED_DATE_FORMAT");
    case DateAbbreviationType::MonthOnly:
        return I2Loc::Get("Common/ABBREVIATED_DATE_FORMAT_NO_DAY");
    }
    throw std::out_of_range("abbreviationType");
}

/// Cuts, and never rounds up: 999,999 is not yet a million.
QString Abbreviate(double value, int decimalCount) {
    std::size_t index = 0;
    double unit = NumberFormatMultiplier;
    // Climbs one abbreviation per factor of 1000: 2,500,000 passes once, giving a unit of
    // 1,000,000 and index 1. The index test stops at the last entry, so 10^15 shows as 1000
    // trillions and the array isn't overrun.
    while (index + 1 < NumberAbbreviations.size() && value >= unit * NumberFormatMultiplier) {
        unit *= NumberFormatMultiplier;
        ++index;
    }
    const double precision = std::pow(10, decimalCount);
    // 1290 with one decimal: 1290 * 10 / 1000 = 12.9, cut to 12, shown as 1.2.
    return FormatLocal("{0}{1}", std::floor(value * precision / unit) / precision,
                       I2Loc::Get(NumberAbbreviations[index]));
}

QString Grouped(double value, int decimalCount) {
    return Vexlin::FormatNumber(value, QString("N%1").arg(decimalCount), Culture::Current());
}

// Compiled once and shared. The alternatives are tried in order, so an existing link tag is taken
// whole before the address inside it can match by itself.
const QRegularExpression& HyperlinkRegex() {
    static const QRegularExpression regex(
        R"((?<link><link=".*">.*</link>))"
        R"(|(?<url>(http|ftp|https)://[\w\-]+(\.[\w\-]+)+([\w\-.,@?^=%&;:/~+#]*[\w\-@?^=%&;/~+#])?))"
        R"(|(?<email>\b[a-zA-Z0-9!#$%&'*+./=?_`{|}~^\-]+@[a-zA-Z0-9.\-]+\.[a-z]{2,6}\b))",
        QRegularExpression::UseUnicodePropertiesOption);
    return regex;
}

/// The blank nearest to the middle on the preferred side, or else on the other; -1 for none.
qsizetype SplitPoint(const QString& text, bool line2Longer) {
    // "one two three" has its middle at 6 and blanks at 3 and 7: a longer second line splits at 3,
    // a longer first line at 7.
    const qsizetype secondHalf = text.size() / 2;
    const qsizetype before = text.first(secondHalf).lastIndexOf(' ');
    const qsizetype after = text.indexOf(' ', secondHalf);
    if (line2Longer) {
        return before >= 0 ? before : after;
    }
    return after >= 0 ? after : before;
}

// An empty `reported` equals no value, so the first value of a count is always reported.
template <class Number>
bool SameCount(std::optional<Number> reported, Number value) {
    if constexpr (std::integral<Number>) {
        return reported == value;
    } else {
        return reported && Maths::Approximately(*reported, value);
    }
}

template <class Number>
Routine Count(Number start, Number end, float seconds, std::function<void(Number)> report) {
    if (!report) {
        co_return;
    }
    const double began = Clock::RealTime();
    std::optional<Number> reported;
    for (double fraction = 0; fraction < 1;) {
        // Elapsed time drives the fraction, so slow frames skip values and don't stretch the run.
        // A duration of zero or less finishes at once, without a division by zero.
        fraction = seconds > 0 ? std::min((Clock::RealTime() - began) / seconds, 1.0) : 1;
        const double exact = std::lerp(double(start), double(end), fraction);
        // From 0 to 10, a fraction of 0.55 gives 5.5, which whole numbers report as 5.
        const auto value = Number(std::integral<Number> ? std::floor(exact) : exact);
        if (!SameCount(reported, value)) {
            reported = value;
            report(value);
        }
        co_await NextFrame();
    }
    // The loop may have reported the end already, so the callback must bear hearing it twice.
    report(end);
}

} // namespace

QString FormatTimeDisplay(TimeSpan timeSpan) {
    if (timeSpan.Days() >= 1) {
        return WithUnit(timeSpan.Days(), "Common/ABBR_DAY") + ' ' + LargestUnitBelowDays(timeSpan);
    }
    if (timeSpan.Hours() >= 1) {
        return Format(HourTimerFormat, timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
    }
    return Format(MinuteTimerFormat, timeSpan.Minutes(), timeSpan.Seconds());
}

QString FormatTimeDisplay(qint64 seconds) {
    return FormatTimeDisplay(TimeSpan::FromSeconds(double(seconds)));
}

QString FormatToDateAndTime(DateTime date) {
    // One order of day and month in every language, as the Eastern-time stamps beside it are read; only the
    // day-half designator is the language's own.
    return date.ToString(DateAndTimeFormat, Culture::Current());
}

QString FormatToDateAndTimeEST(DateTime utcDate) {
    return FormatToDateAndTime(ConvertUTCtoEST(utcDate)) + " ET";
}

DateTime ConvertUTCtoEST(DateTime utcDate) {
    return utcDate.ToZone(TimeZoneInfoHelper::GetEDSTTimeZone());
}

QString GetTimestampFromUtc(DateTime utcTime, DateAbbreviationType abbreviationType) {
    const TimeSpan age = Clock::UtcNow() - utcTime;
    // `Days` counts whole days: 6 days 23 hours still reads as "ago", while exactly 7 days shows
    // the date. A time in the future has a negative age and gets the date too.
    if (age >= TimeSpan::Zero() && age.Days() < DaysShownAsAgo) {
        return TimeAgo(age);
    }
    return utcTime.ToLocalTime().ToString(DatePattern(abbreviationType), Culture::Current());
}

QString FormatNumber(double value, int decimalCount, bool includePlusSign, bool useFlooring) {
    // `useFlooring` acts differently on each side of 1000: below, it is passed as
    // `desiredDecimalPlaces` and the value is still rounded; from 1000 on, it limits the text to
    // one decimal. Negative numbers take the first path whatever their size.
    const QString text = value < NumberFormatMultiplier
                             ? FormatRoundedNumber(value, decimalCount, useFlooring)
                             : Abbreviate(value, useFlooring ? 1 : decimalCount);
    return includePlusSign && value >= 0 ? '+' + text : text;
}

QString FormatRoundedNumber(double value, int decimalCount, bool desiredDecimalPlaces,
                            MidpointRounding rounding) {
    const double rounded = Round(value, decimalCount, rounding);
    QString text = Grouped(rounded, decimalCount);
    // Formats again with one place fewer while the text ends in 0, so 12.50 becomes 12.5. The test
    // of `decimalCount` protects whole digits: 10.00 ends as 10, not 1.
    while (!desiredDecimalPlaces && decimalCount > 0 && text.endsWith('0')) {
        text = Grouped(rounded, --decimalCount);
    }
    return text;
}

QString FormatSignedNumber(float value) {
    return FormatLocal(value < 0 ? "{0}" : "+{0}", value);
}

QString RoundAndFormatSignedNumber(double value, int decimalCount) {
    const QString text = FormatRoundedNumber(value, decimalCount);
    return value < 0 ? text : '+' + text;
}

QString BytesToString(double bytes) {
    bytes = Round(bytes);
    // Both limits belong to the smaller unit: 1024 gives "1024B" and 1,048,576 gives "1024KB",
    // while 1536 gives "1.5KB".
    if (bytes > NUM_BYTES_IN_MEGABYTE) {
        return FormatLocal("{0:0.#}MB", bytes / NUM_BYTES_IN_MEGABYTE);
    }
    return bytes <= BytesInKilobyte ? FormatLocal("{0}B", bytes)
                                    : FormatLocal("{0:0.#}KB", bytes / BytesInKilobyte);
}

QString ProcessHyperlinks(const QString& text, const QString& hyperlinkTemplate) {
    QString result;
    qsizetype done = 0;
    // `done` marks how far the input has been copied. Each pass adds the gap before the match,
    // then the match inside the template. A bare address first gets a link tag with itself as
    // target and label; an existing tag stays as it is.
    for (const QRegularExpressionMatch& match : HyperlinkRegex().globalMatch(text)) {
        const bool isLink = match.hasCaptured("link");
        const QString link =
            isLink ? match.captured() : Format(R"(<link="{0}">{0}</link>)", match.captured());
        result += text.mid(done, match.capturedStart() - done) + Format(hyperlinkTemplate, link);
        done = match.capturedEnd();
    }
    return done == 0 ? text : result + text.mid(done);
}

std::optional<QString> TryGetInvalidRichText(const QString& value) {
    for (const QString opening : invalidRichText) {
        if (value.contains(opening, Qt::CaseInsensitive)) {
            return opening;
        }
    }
    return std::nullopt;
}

bool HasInvalidRichText(const QString& value) {
    return TryGetInvalidRichText(value).has_value();
}

QStringList SetSplitLineText(const QString& textString, int singleLineMaxChars, bool line2Longer,
                             const Ref<TextItem>& singleLineText, const Ref<TextItem>& line1Text,
                             const Ref<TextItem>& line2Text) {
    const qsizetype blank = textString.size() > singleLineMaxChars ? SplitPoint(textString, line2Longer) : -1;
    // A blank at either end would leave one line empty, so such a text stays on a single line, as
    // does one without a blank (-1).
    const bool split = blank > 0 && blank < textString.size() - 1;
    singleLineText->SetActive(!split);
    line1Text->SetActive(split);
    line2Text->SetActive(split);
    if (!split) {
        singleLineText->SetText(textString);
        return {textString};
    }
    line1Text->SetText(textString.first(blank));
    line2Text->SetText(textString.sliced(blank + 1));
    return {line1Text->Text(), line2Text->Text()};
}

void SetOptionalText(const Ref<TextItem>& textField, const QString& text, const Ref<QObject>& textRoot) {
    if (!textField) {
        return;
    }
    textField->SetText(text);
    if (textRoot) {
        SceneObject::Of(textRoot)->SetActive(!text.isEmpty());
    }
}

Routine CountOverTime(int start, int end, float seconds, std::function<void(int)> report) {
    return Count(start, end, seconds, std::move(report));
}

Routine CountOverTime(float start, float end, float seconds, std::function<void(float)> report) {
    return Count(start, end, seconds, std::move(report));
}

void RestoreVerticalScrollPosition(const Ref<ScrollRect>& scrollRect, float previousHeight, float previousY) {
    const Ref<RectTransform> content = scrollRect->Content();
    if (previousHeight <= 0 || !content || content->AnchoredPosition().y <= ScrollRestoreThreshold) {
        return;
    }
    // The sizes read below must be those of the new content, so the layout is rebuilt first.
    LayoutRebuilder::ForceRebuild(content->Object());
    // The furthest offset at which the content still reaches the end of the view: 800 of content
    // in a view of 500 gives 300. A list that shrank is held to it, so an earlier offset of 450
    // becomes 300.
    const float end = content->SizeDelta().y - scrollRect->GetRectTransform()->Height();
    if (content->Height() != previousHeight) {
        content->SetAnchoredPosition(
            Axis::Vertical, content->Height() > previousHeight ? previousY : std::min(previousY, end));
    }
}

void RestoreHorizontalScrollPosition0(const Ref<ScrollRect>& scrollRect, float previousWidth,
                                      float previousX) {
    const Ref<RectTransform> content = scrollRect->Content();
    if (previousX >= 0 || !content || content->AnchoredPosition().x >= ScrollRestoreThreshold) {
        return;
    }
    LayoutRebuilder::ForceRebuild(content->Object());
    // Scrolling sideways makes the offset negative, so the limit is mirrored: a view of 500 over
    // 800 of content ends at -300, and an earlier -450 is raised to -300.
    const float end = scrollRect->GetRectTransform()->Width() - content->SizeDelta().x;
    if (content->Width() != previousWidth) {
        content->SetAnchoredPosition(Axis::Horizontal,
                                     content->Width() > previousWidth ? previousX : std::max(previousX, end));
    }
}

} // namespace Vexlin::UIUtility
