/*
 * Keeps a length of time as one signed tick count, from which the parts, totals and comparisons
 * are derived. The factories for fractional units and the multiplication go through `Scaled`,
 * which rounds to a whole tick and clamps. Addition clamps by itself, and subtraction adds the
 * negated span. All of this rests on a range that is symmetric around zero, so that a span can be
 * negated without overflow.
 */
#pragma once

#include <QString>

#include <compare>
#include <limits>

namespace Vexlin {

/// A signed length of time, counted in ticks of 100 nanoseconds. Arithmetic saturates instead of overflowing.
class TimeSpan {
public:
    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr qint64 TicksPerMinute = TicksPerSecond * 60;
    static constexpr qint64 TicksPerHour = TicksPerMinute * 60;
    static constexpr qint64 TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(-MaxTicks); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(MaxTicks); }

    // The lowest qint64 lies one below -MaxTicks and has no positive counterpart, so it is raised
    // by one tick.
    static constexpr TimeSpan FromTicks(qint64 ticks) {
        return TimeSpan(ticks < -MaxTicks ? -MaxTicks : ticks);
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return Scaled(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Scaled(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Scaled(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Scaled(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Scaled(count, TicksPerDay); }

    constexpr qint64 Ticks() const { return ticks; }

    // The span taken apart: 26 hours are 1 day and 2 hours. All parts of a negative span are negative.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division drops the smaller units, then the remainder drops the larger ones. Both truncate
    // toward zero: -90 minutes give -1 hours and -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    // The whole span in one unit.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// The span without its sign.
    constexpr TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f; see docs/records.md.
    QString ToString(const QString& pattern = {}) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }

    constexpr TimeSpan operator+(TimeSpan other) const {
        qint64 sum = 0;
        // A sum can overflow only if both counts share a sign, so the sign of this one tells which
        // end was passed.
        if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
            return ticks < 0 ? MinValue() : MaxValue();
        }
        // The sum may hit the lowest qint64 without overflowing, which `FromTicks` clamps.
        return FromTicks(sum);
    }

    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan operator*(double factor) const { return Scaled(factor, ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr qint64 MaxTicks = std::numeric_limits<qint64>::max();

    // Takes the count unchecked: callers must keep the lowest qint64 out.
    constexpr explicit TimeSpan(qint64 tickCount) : ticks(tickCount) {}

    static constexpr TimeSpan Scaled(double count, qint64 ticksPerUnit) {
        const long double exact = static_cast<long double>(count) * ticksPerUnit;
        if (exact >= static_cast<long double>(MaxTicks)) {
            return MaxValue();
        }
        if (exact <= -static_cast<long double>(MaxTicks)) {
            return MinValue();
        }
        // Not-a-number fails both comparisons above and would make the cast below undefined, so it
        // becomes a zero span.
        if (__builtin_isnan(count)) {
            return {};
        }
        // The cast cuts off the fraction, so half a tick is added away from zero first: 5 ticks
        // times 0.5 make 2.5, then 3, and -5 ticks give -3.
        return TimeSpan(static_cast<qint64>(exact + (exact < 0 ? -0.5L : 0.5L)));
    }

    qint64 ticks = 0;
};

} // namespace Vexlin
