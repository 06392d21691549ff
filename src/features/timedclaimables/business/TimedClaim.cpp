/*
 * Compares the last claim with the present, field by field. The finer tests call the coarser ones,
 * since an equal day or hour number alone could belong to another month or day.
 */
#include "features/timedclaimables/business/TimedClaim.h"

#include "engine/time/Clock.h"

namespace Vexlin::TimedClaimables {
namespace {

constexpr int DaysPerWeek = 7;

DateTime Now() {
    return Clock::UtcNow();
}

} // namespace

TimedClaim::TimedClaim(TimedClaimData record)
    : data(std::move(record)), lastClaimedDate(DateTime::ParseOrMin(data.LastClaimedDate)),
      lastClaimedWeek(WeekOfYear(lastClaimedDate)) {}

// If 1 January has weekday value 3, day 4 gives (3 + 3) / 7 + 1 = 1 and day 5 gives (4 + 3) / 7 +
// 1 = 2.
int TimedClaim::WeekOfYear(DateTime date) {
    const int firstWeekday = static_cast<int>(DateTime(date.Year(), 1, 1).GetDayOfWeek());
    return (date.DayOfYear() - 1 + firstWeekday) / DaysPerWeek + 1;
}

bool TimedClaim::IsThisYear() const {
    return lastClaimedDate.Year() == Now().Year();
}

bool TimedClaim::IsThisMonth() const {
    return IsThisYear() && lastClaimedDate.Month() == Now().Month();
}

bool TimedClaim::IsThisWeek() const {
    return IsThisMonth() && lastClaimedWeek == WeekOfYear(Now());
}

bool TimedClaim::IsThisDay() const {
    return IsThisMonth() && lastClaimedDate.Day() == Now().Day();
}

bool TimedClaim::IsThisHour() const {
    return IsThisDay() && lastClaimedDate.Hour() == Now().Hour();
}

// With 8-hour slots, hours 8 and 15 share slot 1 and hour 16 starts slot 2. The guard prevents
// division by zero.
bool TimedClaim::IsThisXDay(int interval) const {
    if (interval <= 0) {
        return false;
    }
    return lastClaimedDate.Hour() / interval == Now().Hour() / interval && IsThisDay();
}

} // namespace Vexlin::TimedClaimables
