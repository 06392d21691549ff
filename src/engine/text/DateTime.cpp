/*
 * Converts between calendar fields, text, Unix time, zones and a stored number, with one count of
 * ticks and a kind as the state behind them all. Fields from the constructor and from parsed text
 * pass through TicksOf, which refuses what the calendar lacks, while arithmetic goes through
 * FromTicks, which clamps. Zone conversions look up an offset and leave the move to Shifted, which
 * keeps the two marker values in place. Calendar questions go back through CalendarDate to QDate.
 */
#include "engine/text/DateTime.h"

#include "engine/text/FormatError.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <stdexcept>

namespace Vexlin {

namespace {

// The Julian day of 0001-01-01, so that this date has tick 0.
constexpr qint64 FirstJulianDay = 1'721'426;
constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int FractionDigits = 7;

// The two top bits hold the kind. The largest tick count, about 3.16e18, is below 2^62 (about
// 4.61e18), so ticks and flags never overlap.
constexpr qint64 UtcBit = qint64{1} << 62;
constexpr qint64 LocalBit = std::numeric_limits<qint64>::min();
constexpr qint64 TicksMask = UtcBit - 1;

// Gives nothing instead of clamping, so callers can tell a nonexistent date such as February 30
// from one at the end of the range.
std::optional<qint64> TicksOf(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > LastYear) {
        return std::nullopt;
    }
    return (date.toJulianDay() - FirstJulianDay) * TimeSpan::TicksPerDay +
           time.msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond;
}

QRegularExpressionMatch MatchDateTime(const QString& text) {
    static const QString timeAndZone =
        R"((?:(?:T|\s+)(?<hour>\d{1,2}):(?<minute>\d\d)(?::(?<second>\d\d)(?:[.,](?<fraction>\d+))?)?)"
        R"(\s*(?<half>[AP]M)?)?\s*(?<zone>Z|UTC|GMT|(?<sign>[+-])(?<zh>[01]\d)(?::?(?<zm>[0-5]\d))?)?\s*$)";
    static const QRegularExpression yearFirst(
        R"(^\s*(?<year>\d{4})[-/](?<month>\d{1,2})[-/](?<day>\d{1,2}))" + timeAndZone,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression monthFirst(R"(^\s*(?<month>\d{1,2})/(?<day>\d{1,2})/(?<year>\d{4}))" +
                                                   timeAndZone,
                                               QRegularExpression::CaseInsensitiveOption);
    // The patterns cannot both match: one needs four digits before the first separator, the other
    // at most two.
    const QRegularExpressionMatch match = yearFirst.match(text);
    return match.hasMatch() ? match : monthFirst.match(text);
}

// On a 12-hour clock 12 counts as 0: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. An hour
// above 12 is taken as a 24-hour value and its AM or PM is ignored.
int HourOfDay(int hour, const QString& half) {
    if (half.isEmpty() || hour > 12) {
        return hour;
    }
    return hour % 12 + (half.startsWith('P', Qt::CaseInsensitive) ? 12 : 0);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind timeKind)
    : kind(timeKind) {
    const std::optional<qint64> found = TicksOf(QDate(year, month, day), QTime(hour, minute, second));
    if (!found) {
        throw std::out_of_range("No such date and time.");
    }
    ticks = *found;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, DateTimeKind::Utc};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return UnixEpoch().AddSeconds(seconds);
}

DateTime DateTime::FromUnixMilliseconds(qint64 milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::FromQDateTime(const QDateTime& time) {
    // An invalid QDateTime becomes the "no date" marker, with unspecified kind.
    return time.isValid() ? FromUnixMilliseconds(time.toMSecsSinceEpoch()) : MinValue();
}

DateTime DateTime::FromBinary(qint64 binary) {
    // A slightly negative count, cut to 62 bits, lands just below UtcBit and so above MaxTicks.
    // That is why the wrapped case has to be tested before the range check.
    const qint64 stored = binary & TicksMask;
    const bool isLocal = (binary & LocalBit) != 0;
    // East of Greenwich the first hours of local time lie before the minimum, and were stored wrapped around.
    if (isLocal && stored > UtcBit - TimeSpan::TicksPerDay) {
        return MinValue().WithKind(DateTimeKind::Local);
    }
    if (stored > MaxTicks) {
        throw std::out_of_range("The number is not the binary form of a date and time.");
    }
    if (isLocal) {
        // A local time is stored as UTC ticks, and ToLocalTime reads the unspecified kind as UTC.
        return FromTicks(stored).ToLocalTime();
    }
    return FromTicks(stored, (binary & UtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::TryParse(const QString& text) {
    const QRegularExpressionMatch match = MatchDateTime(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // A group that took no part in the match is empty and reads as 0, so a date alone means
    // midnight.
    const auto number = [&](const char* group) { return match.captured(group).toInt(); };
    const std::optional<qint64> whole =
        TicksOf(QDate(number("year"), number("month"), number("day")),
                QTime(HourOfDay(number("hour"), match.captured("half")), number("minute"), number("second")));
    if (!whole) {
        return std::nullopt;
    }
    // Pads or cuts to seven digits, which are then ticks: "5" becomes 5000000 (half a second), and
    // digits past the seventh are dropped without rounding.
    const int fraction = match.captured("fraction").leftJustified(FractionDigits, '0', true).toInt();
    const DateTime time = FromTicks(*whole + fraction);
    if (match.captured("zone").isEmpty()) {
        return time;
    }
    // The offset is what the zone is ahead of UTC, so it is taken away: 10:00+02:00 gives 120
    // minutes and becomes 08:00 UTC. Z, UTC and GMT have no digits and give 0.
    const int offsetMinutes = (number("zh") * 60 + number("zm")) * (match.captured("sign") == "-" ? -1 : 1);
    return time.Shifted(-offsetMinutes * 60, DateTimeKind::Utc);
}

DateTime DateTime::Parse(const QString& text) {
    if (const std::optional<DateTime> time = TryParse(text)) {
        return *time;
    }
    throw FormatError("'" + text + "' is not a date and time.");
}

DateTime DateTime::ParseOrMin(const QString& text) {
    return TryParse(text).value_or(MinValue());
}

int DateTime::Year() const {
    return CalendarDate().year();
}

int DateTime::Month() const {
    return CalendarDate().month();
}

int DateTime::Day() const {
    return CalendarDate().day();
}

int DateTime::DayOfYear() const {
    return CalendarDate().dayOfYear();
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns 7 into 0, the value of Sunday here.
    return static_cast<DayOfWeek>(CalendarDate().dayOfWeek() % Qt::Sunday);
}

DateTime DateTime::AddMonths(qint64 count) const {
    // A shift of 9999 years leaves the range from any starting date, so bounding the count changes
    // no result and makes the cast to int fit.
    constexpr qint64 AllMonths = LastYear * MonthsPerYear;
    const QDate date = CalendarDate().addMonths(static_cast<int>(qBound(-AllMonths, count, AllMonths)));
    const std::optional<qint64> midnight = TicksOf(date, QTime(0, 0));
    // Past either end the result saturates in the direction of the shift, as the other arithmetic
    // does.
    if (!midnight) {
        return FromTicks(count < 0 ? 0 : MaxTicks, kind);
    }
    return FromTicks(*midnight, kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    return AddMonths(qint64{count} * MonthsPerYear);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // Fractions of a second are left out because this value only serves to find the offset;
    // Shifted works on the full ticks.
    const QDateTime wallClock(CalendarDate(), QTime(Hour(), Minute(), Second()));
    // An hour that the start of summer time skips has no offset of its own; the neighbouring one serves.
    const int offset =
        (wallClock.isValid() ? wallClock : WithKind(DateTimeKind::Utc).ToQDateTime().toLocalTime())
            .offsetFromUtc();
    return Shifted(-offset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return Shifted(ToQDateTime().toLocalTime().offsetFromUtc(), DateTimeKind::Local);
}

DateTime DateTime::ToZone(const QTimeZone& zone) const {
    // The result has unspecified kind, so comparisons treat its shifted fields as UTC and it no
    // longer stands for the original instant unless the offset is 0.
    return FromTicks(UtcTicks()).Shifted(zone.offsetFromUtc(ToQDateTime()), DateTimeKind::Unspecified);
}

qint64 DateTime::ToUnixSeconds() const {
    // The division truncates toward zero, so half a second before the epoch also gives 0.
    return (UtcTicks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

qint64 DateTime::ToUnixMilliseconds() const {
    return (UtcTicks() - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

QDateTime DateTime::ToQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(ToUnixMilliseconds(), Qt::UTC);
}

qint64 DateTime::ToBinary() const {
    // Storing UTC ticks lets a device in another zone read back the same instant.
    if (kind == DateTimeKind::Local) {
        return UtcTicks() | LocalBit;
    }
    return kind == DateTimeKind::Utc ? ticks | UtcBit : ticks;
}

QDate DateTime::CalendarDate() const {
    // Ticks are never negative, so the division simply drops the time of day.
    return QDate::fromJulianDay(FirstJulianDay + ticks / TimeSpan::TicksPerDay);
}

DateTime DateTime::Shifted(int seconds, DateTimeKind newKind) const {
    return (IsMinValue() || IsMaxValue() ? *this : AddSeconds(seconds)).WithKind(newKind);
}

} // namespace Vexlin
