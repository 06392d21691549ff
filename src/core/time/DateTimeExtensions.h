#pragma once

#include "engine/text/DateTime.h"

/// Calendar tests and countdowns. "Now" is the device's UTC time, not the corrected one.
namespace Vexlin::DateTimeExtensions {

/// A time of unspecified kind is taken to be local. The result is clamped to what 32 bits hold.
int GetEpochSeconds(DateTime date);

// From now until the hour, day, week, month or year of `date` ends; negative once it has. Weeks begin on
// Sunday.
TimeSpan TimeUntilNextHourUtc(DateTime date);
TimeSpan TimeUntilNextDayUtc(DateTime date);
TimeSpan TimeUntilNextWeekUtc(DateTime date);
TimeSpan TimeUntilNextMonthUtc(DateTime date);
TimeSpan TimeUntilNextYearUtc(DateTime date);

bool IsSameYear(DateTime a, DateTime b);
bool IsSameMonth(DateTime a, DateTime b);
bool IsSameDay(DateTime a, DateTime b);

bool IsSameYearUtcNow(DateTime date);
bool IsSameMonthUtcNow(DateTime date);
bool IsSameDayUtcNow(DateTime date);

} // namespace Vexlin::DateTimeExtensions
