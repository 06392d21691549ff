#pragma once

#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

#include <QString>

#include <compare>
#include <optional>

class QDate;
class QDateTime;
class QTimeZone;

namespace Vexlin {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day between the years 1 and 9999. Arithmetic saturates at both ends, so the minimum can
/// stand for "no date" and the maximum for "never". The present moment comes from the engine's clock.
///
/// Comparing and subtracting go by the instant: a local time is first taken to UTC, and a time of unspecified
/// kind (a server text without a zone) counts as UTC.
class DateTime {
public:
    /// The minimum: 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind timeKind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(UnixEpochTicks, DateTimeKind::Utc); }

    static constexpr DateTime FromTicks(qint64 ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime time;
        time.ticks = qBound(qint64{0}, ticks, MaxTicks);
        time.kind = kind;
        return time;
    }

    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromUnixMilliseconds(qint64 milliseconds);
    /// The same instant, in UTC.
    static DateTime FromQDateTime(const QDateTime& time);
    /// The inverse of ToBinary. Throws std::out_of_range for a number that is no date.
    static DateTime FromBinary(qint64 binary);

    /// Reads ISO 8601 ("2024-05-01", "2024-05-01 10:00", "2024-05-01T10:00:00.123+02:00") and
    /// "5/1/2024 10:00:00 AM". A text that names its zone gives UTC; one that does not is taken unchanged.
    static std::optional<DateTime> TryParse(const QString& text);
    /// As TryParse, but throws FormatError.
    static DateTime Parse(const QString& text);
    /// As TryParse, but a missing or unreadable date is the minimum.
    static DateTime ParseOrMin(const QString& text);

    /// Units of 100 nanoseconds since the minimum.
    constexpr qint64 Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    constexpr bool IsMinValue() const { return ticks == 0; }
    constexpr bool IsMaxValue() const { return ticks == MaxTicks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    /// Midnight of the same day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddMilliseconds(double count) const {
        return *this + TimeSpan::FromMilliseconds(count);
    }
    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(qint64 count) const;
    DateTime AddYears(int count) const;

    /// The same calendar fields, read as another kind.
    constexpr DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }

    // The minimum and the maximum are markers, not instants: no zone moves them.

    /// A local time, or one of unspecified kind, is converted from the device's zone.
    DateTime ToUniversalTime() const;
    /// A UTC time, or one of unspecified kind, is converted to the device's zone.
    DateTime ToLocalTime() const;
    /// What a wall clock in `zone` shows at this instant.
    DateTime ToZone(const QTimeZone& zone) const;

    qint64 ToUnixSeconds() const;
    qint64 ToUnixMilliseconds() const;
    QDateTime ToQDateTime() const;
    /// The ticks and the kind in one number, for storing.
    qint64 ToBinary() const;

    /// `pattern` is one letter (d, D, t, T, f, F, g, G, M, Y, o, s, u) or spelt out ("MM/dd/yyyy h:mm tt").
    QString ToString(const QString& pattern = {}, const Culture& culture = Culture::Invariant()) const;

    constexpr DateTime operator+(TimeSpan span) const {
        return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks(), kind);
    }

    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(UtcTicks() - other.UtcTicks()); }
    std::weak_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }
    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }

private:
    static constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;
    static constexpr qint64 UnixEpochTicks = 621'355'968'000'000'000;

    qint64 UtcTicks() const { return kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks; }
    QDate CalendarDate() const;
    DateTime Shifted(int seconds, DateTimeKind newKind) const;

    qint64 ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Vexlin
