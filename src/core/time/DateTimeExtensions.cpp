/*
 * Measures the time left in a calendar period and compares dates by their calendar fields. Each
 * countdown builds the start of the next period from the date, and TimeUntil subtracts the
 * device's UTC time.
 */
#include "core/time/DateTimeExtensions.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace Vexlin::DateTimeExtensions {

namespace {

constexpr int DaysPerWeek = 7;

TimeSpan TimeUntil(DateTime boundary) {
    return boundary.WithKind(DateTimeKind::Utc) - Clock::UtcNow();
}

} // namespace

int GetEpochSeconds(DateTime date) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so a date in 2040 gives 2147483647 instead of wrapping.
    return static_cast<int>(
        std::clamp<qint64>(date.ToUniversalTime().ToUnixSeconds(), Limits::min(), Limits::max()));
}

TimeSpan TimeUntilNextHourUtc(DateTime date) {
    // At hour 23 this adds 24 hours and lands on the next midnight.
    return TimeUntil(date.Date().AddHours(date.Hour() + 1));
}

TimeSpan TimeUntilNextDayUtc(DateTime date) {
    return TimeUntil(date.Date().AddDays(1));
}

TimeSpan TimeUntilNextWeekUtc(DateTime date) {
    // Wednesday is day 3, so 4 days are added; Sunday is day 0 and gets the full 7.
    return TimeUntil(date.Date().AddDays(DaysPerWeek - static_cast<int>(date.GetDayOfWeek())));
}

TimeSpan TimeUntilNextMonthUtc(DateTime date) {
    // Counting from the first avoids days that the next month lacks, such as the 31st.
    return TimeUntil(DateTime(date.Year(), date.Month(), 1).AddMonths(1));
}

TimeSpan TimeUntilNextYearUtc(DateTime date) {
    return TimeUntil(DateTime(date.Year(), 1, 1).AddYears(1));
}

bool IsSameYear(DateTime a, DateTime b) {
    return a.Year() == b.Year();
}

bool IsSameMonth(DateTime a, DateTime b) {
    return IsSameYear(a, b) && a.Month() == b.Month();
}

bool IsSameDay(DateTime a, DateTime b) {
    return IsSameMonth(a, b) && a.Day() == b.Day();
}

bool IsSameYearUtcNow(DateTime date) {
    return IsSameYear(date, Clock::UtcNow());
}

bool IsSameMonthUtcNow(DateTime date) {
    return IsSameMonth(date, Clock::UtcNow());
}

bool IsSameDayUtcNow(DateTime date) {
    return IsSameDay(date, Clock::UtcNow());
}

} // namespace Vexlin::DateTimeExtensions
