// The text forms of DateTime and TimeSpan, which share one pattern notation.

#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"

#include <functional>

namespace Vexlin {

namespace {

constexpr int FractionDigits = 7;

/// Gives the text of a run of one pattern letter, or nothing when the letter stands for itself.
using RunWriter = std::function<std::optional<QString>(char16_t letter, int count)>;

// Pads but never cuts: 2024 at width 3 stays "2024".
QString Padded(qint64 number, int width) {
    return QString::number(number).rightJustified(width, '0');
}

// Pads before cutting, so that leading zeros survive: 500 ticks become "0000500", of which three
// digits are "000". The rest is dropped, not rounded, and a run longer than seven still gives
// seven digits.
QString Fraction(qint64 ticks, int digits) {
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).left(digits);
}

// Walks the pattern once, copying escaped and quoted text and handing each run of equal letters to
// `writeRun`. In "d 'of' MMMM" the runs are "d", a space, another space and "MMMM", while "of" is
// copied as it stands.
QString ExpandPattern(const QString& pattern, const RunWriter& writeRun) {
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        if (letter == '\\') {
            text += pattern.mid(at + 1, 1);
            // After a trailing backslash this passes the end, which adds nothing and ends the
            // loop.
            at += 2;
        } else if (letter == '\'' || letter == '"') {
            const qsizetype closing = pattern.indexOf(letter, at + 1);
            // A quote that is never closed takes in the rest of the pattern.
            const qsizetype end = closing < 0 ? pattern.size() : closing;
            text += pattern.mid(at + 1, end - at - 1);
            at = end + 1;
        } else if (letter == '%') {
            // Dropped from the text, yet it makes "%d" two characters long, so that
            // DateTime::ToString reads it as a day number and not as the standard pattern "d".
            ++at;
        } else {
            int count = 1;
            while (at + count < pattern.size() && pattern[at + count] == letter) {
                ++count;
            }
            // Only a missing value falls back to the letters themselves, as for ':' or the 'T'
            // between date and time. An empty text, such as ZoneMark may give, stays empty.
            text += writeRun(letter.unicode(), count).value_or(QString(count, letter));
            at += count;
        }
    }
    return text;
}

QString StandardPattern(QChar letter, const Culture& culture) {
    switch (letter.unicode()) {
    case 'd':
        return culture.ShortDatePattern();
    case 'D':
        return culture.LongDatePattern();
    case 't':
        return culture.ShortTimePattern();
    case 'T':
        return culture.LongTimePattern();
    case 'f':
        return culture.LongDatePattern() + ' ' + culture.ShortTimePattern();
    case 'F':
        return culture.LongDatePattern() + ' ' + culture.LongTimePattern();
    case 'g':
        return culture.ShortDatePattern() + ' ' + culture.ShortTimePattern();
    case 'G':
        return culture.ShortDatePattern() + ' ' + culture.LongTimePattern();
    case 'm':
    case 'M':
        return "MMMM d";
    case 'y':
    case 'Y':
        return "MMMM yyyy";
    case 'o':
    case 'O':
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'u':
        return "yyyy-MM-dd HH:mm:ssZ";
    default:
        throw FormatError(QString("'%1' is not a date format.").arg(letter));
    }
}

QString ZoneOffset(DateTime time) {
    const TimeSpan offset = time.WithKind(DateTimeKind::Utc) - time;
    // The sign is written here, since SpanRun has no letter for it.
    return (offset < TimeSpan::Zero() ? '-' : '+') + offset.ToString("hh:mm");
}

QString ZoneMark(DateTime time) {
    if (time.Kind() == DateTimeKind::Unspecified) {
        return "";
    }
    return time.Kind() == DateTimeKind::Utc ? "Z" : ZoneOffset(time);
}

std::optional<QString> DateRun(DateTime time, const QLocale& locale, char16_t letter, int count) {
    const bool isName = count > 2;
    const QLocale::FormatType length = count > 3 ? QLocale::LongFormat : QLocale::ShortFormat;
    // Numbers get at most two digits, so "HHHH" reads like "HH"; for months and days, three
    // letters give the short name and more the long one.
    const int width = qMin(count, 2);
    const int weekday = static_cast<int>(time.GetDayOfWeek());
    switch (letter) {
    case 'y':
        // The year 2005 gives "5" for "y", "05" for "yy" and "2005" for "yyyy".
        return Padded(count > 2 ? time.Year() : time.Year() % 100, count);
    case 'M':
        return isName ? locale.monthName(time.Month(), length) : Padded(time.Month(), width);
    case 'd':
        // Sunday is 0 here but 7 in Qt, whose other weekdays have the same numbers.
        return isName ? locale.dayName(weekday == 0 ? Qt::Sunday : weekday, length)
                      : Padded(time.Day(), width);
    case 'H':
        return Padded(time.Hour(), width);
    case 'h':
        // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
        return Padded((time.Hour() + 11) % 12 + 1, width);
    case 'm':
        return Padded(time.Minute(), width);
    case 's':
        return Padded(time.Second(), width);
    case 'f':
        return Fraction(time.Ticks(), count);
    case 't':
        // A length of -1 keeps the whole text, while a single "t" keeps its first letter.
        return (time.Hour() < 12 ? locale.amText() : locale.pmText()).left(count == 1 ? 1 : -1);
    case 'z':
        return ZoneOffset(time);
    case 'K':
        return ZoneMark(time);
    default:
        return std::nullopt;
    }
}

// Unlike in DateRun, the width has no upper limit and no run gives a name: "ddd" pads the days to
// three digits.
std::optional<QString> SpanRun(TimeSpan span, char16_t letter, int count) {
    switch (letter) {
    case 'd':
        return Padded(span.Days(), count);
    case 'h':
        return Padded(span.Hours(), count);
    case 'm':
        return Padded(span.Minutes(), count);
    case 's':
        return Padded(span.Seconds(), count);
    case 'f':
        return Fraction(span.Ticks(), count);
    default:
        return std::nullopt;
    }
}

} // namespace

QString DateTime::ToString(const QString& pattern, const Culture& culture) const {
    // One letter picks a standard pattern and an empty text means "G"; anything longer is spelt
    // out already.
    const QString spelt =
        pattern.size() > 1 ? pattern : StandardPattern(pattern.isEmpty() ? QChar('G') : pattern[0], culture);
    return ExpandPattern(
        spelt, [&](char16_t letter, int count) { return DateRun(*this, culture.Locale(), letter, count); });
}

QString TimeSpan::ToString(const QString& pattern) const {
    QString spelt = pattern;
    if (pattern.isEmpty()) {
        // Days and fraction appear only when they are not zero, so minus one day and two hours is
        // spelt "-d.hh:mm:ss" and gives "-1.02:00:00". A pattern passed in gets no sign added, as
        // SpanRun works on Duration().
        spelt = QString(ticks < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss" +
                (ticks % TicksPerSecond != 0 ? ".fffffff" : "");
    }
    return ExpandPattern(spelt,
                         [&](char16_t letter, int count) { return SpanRun(Duration(), letter, count); });
}

} // namespace Vexlin
