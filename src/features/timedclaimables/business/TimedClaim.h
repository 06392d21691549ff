#pragma once

#include "engine/text/DateTime.h"
#include "features/timedclaimables/data/TimedClaimableRecords.h"

namespace Vexlin::TimedClaimables {

/// One user's last claim of a timed reward, and whether "now" still lies in the same calendar period as it.
/// Every test is in UTC and each needs the one before it: the same week also means the same month, so a week
/// that spans two months counts as two.
class TimedClaim {
public:
    explicit TimedClaim(TimedClaimData data);

    const TimedClaimData& Data() const { return data; }
    /// A missing or unreadable date is the minimum, which lies in no current period.
    DateTime LastClaimedDate() const { return lastClaimedDate; }
    int LastClaimedWeek() const { return lastClaimedWeek; }

    /// The week of the year with weeks from Sunday: week 1 runs from 1 January to the first Saturday.
    static int WeekOfYear(DateTime date);

    bool IsThisYear() const;
    bool IsThisMonth() const;
    bool IsThisWeek() const;
    bool IsThisDay() const;
    bool IsThisHour() const;
    /// The day cut into slots of `interval` hours from 00:00 UTC.
    bool IsThisXDay(int interval) const;
    bool IsThis2xDay() const { return IsThisXDay(12); }
    bool IsThis3xDay() const { return IsThisXDay(8); }
    bool IsThis4xDay() const { return IsThisXDay(6); }
    bool IsThis6xDay() const { return IsThisXDay(4); }
    bool IsThis8xDay() const { return IsThisXDay(3); }
    bool IsThis12xDay() const { return IsThisXDay(2); }

private:
    TimedClaimData data;
    DateTime lastClaimedDate;
    int lastClaimedWeek = 0;
};

} // namespace Vexlin::TimedClaimables
