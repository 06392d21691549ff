/*
 * Works out from a reward's record, the user's last claim and the clock whether the reward is
 * open, how long the wait is and how its contents read as a title. A claim passes two tests: the
 * last claim must lie outside the current period, and a cap over a longer period must not be used
 * up. Both tests go through one period-word comparison, and both waits share the calendar
 * arithmetic, while the "Nxday" words take a path of their own. Results are computed anew on each
 * call, so the same object can change its answer as time passes.
 */
#include "features/timedclaimables/business/TimedClaimable.h"

#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/time/DateTimeExtensions.h"
#include "engine/time/Clock.h"

namespace Vexlin::TimedClaimables {
namespace {

constexpr int HoursPerDay = 24;

/// The slot length in hours of the "Nxday" periods.
std::optional<int> SlotHours(const QString& period) {
    // A word missing from this table is no error: callers go on to try it as a calendar word. Each
    // length divides 24, so the slots start afresh at midnight.
    static const QHash<QString, int> intervals = {
        {TimedClaimable::Period2xDay, 12}, {TimedClaimable::Period3xDay, 8},
        {TimedClaimable::Period4xDay, 6},  {TimedClaimable::Period6xDay, 4},
        {TimedClaimable::Period8xDay, 3},  {TimedClaimable::Period12xDay, 2},
    };
    const auto found = intervals.find(period);
    return found == intervals.end() ? std::nullopt : std::optional<int>(*found);
}

// "hour" is a valid period but not a valid cap. The cap words have the same text as the period
// words, which lets IsSamePeriod and UntilCalendarRollOver serve both.
bool IsCalendarCap(const QString& cap) {
    return cap == TimedClaimable::PeriodCapYear || cap == TimedClaimable::PeriodCapMonth ||
           cap == TimedClaimable::PeriodCapWeek || cap == TimedClaimable::PeriodCapDay;
}

/// From now until the hour, day, week, month or year of `last` ends; none for any other word.
std::optional<TimeSpan> UntilCalendarRollOver(const QString& word, DateTime last) {
    using namespace DateTimeExtensions;
    if (word == TimedClaimable::PeriodHour) {
        return TimeUntilNextHourUtc(last);
    }
    if (word == TimedClaimable::PeriodDay) {
        return TimeUntilNextDayUtc(last);
    }
    if (word == TimedClaimable::PeriodWeek) {
        return TimeUntilNextWeekUtc(last);
    }
    if (word == TimedClaimable::PeriodMonth) {
        return TimeUntilNextMonthUtc(last);
    }
    if (word == TimedClaimable::PeriodYear) {
        return TimeUntilNextYearUtc(last);
    }
    return std::nullopt;
}

} // namespace

// The reward is built from the member `data`, because `record` has already been moved from. This
// relies on `data` being declared before `redeemable` in the class.
TimedClaimable::TimedClaimable(std::shared_ptr<const TimedClaimableData> record,
                               std::optional<TimedClaim> last)
    : data(std::move(record)), claim(std::move(last)),
      redeemable(std::make_shared<Redemption::Redeemable>(data ? data->Redeemable : nullptr, std::nullopt)) {}

std::optional<bool> TimedClaimable::IsSamePeriod(const QString& period) const {
    // Never claimed counts as "not in this period", which is distinct from the empty result for an
    // unknown word.
    if (!claim) {
        return false;
    }
    if (const std::optional<int> slot = SlotHours(period)) {
        return claim->IsThisXDay(*slot);
    }
    if (period == PeriodHour) {
        return claim->IsThisHour();
    }
    if (period == PeriodDay) {
        return claim->IsThisDay();
    }
    if (period == PeriodWeek) {
        return claim->IsThisWeek();
    }
    if (period == PeriodMonth) {
        return claim->IsThisMonth();
    }
    if (period == PeriodYear) {
        return claim->IsThisYear();
    }
    return std::nullopt;
}

bool TimedClaimable::VerifyClaimablePeriod() const {
    if (!claim) {
        return true;
    }
    const std::optional<bool> same = IsSamePeriod(Period());
    // An unknown or empty period word keeps a claimed reward closed. A reward without a claim has
    // already returned true above, whatever its word.
    if (!same) {
        VELog::LogError("Invalid period for TimedClaimable id=" + Id());
        return false;
    }
    return !*same;
}

bool TimedClaimable::VerifyClaimablePeriodCap() const {
    if (!claim) {
        return true;
    }
    const QString cap = CapPeriod();
    if (cap == PeriodCapNone) {
        return true;
    }
    if (!IsCalendarCap(cap)) {
        VELog::LogError("Invalid period cap for TimedClaimable id=" + Id());
        return false;
    }
    // The stored count matters only while the last claim lies in the current cap period. With a
    // weekly cap of 3 and a count of 3, the reward is closed this week and open next week,
    // although the stored count still says 3.
    return !IsSamePeriod(cap).value_or(false) || !HitPeriodCap();
}

bool TimedClaimable::IsClaimable() const {
    return VerifyClaimablePeriod() && VerifyClaimablePeriodCap();
}

bool TimedClaimable::IsVisible() const {
    return IsClaimable() || (data && data->ShowNextClaimableTime);
}

bool TimedClaimable::HitPeriodCap() const {
    if (!claim || Period().isEmpty()) {
        return false;
    }
    // Compares counts alone and does not ask whether the cap period has ended;
    // VerifyClaimablePeriodCap adds that test.
    return CapCount() > 0 && claim->Data().PeriodClaimedCount >= CapCount();
}

bool TimedClaimable::HasCapPeriod() const {
    return IsCalendarCap(CapPeriod()) && CapCount() > 0;
}

int TimedClaimable::RemainingClaims() const {
    if (!HasCapPeriod()) {
        return UnlimitedClaims;
    }
    // With a cap of 5 and 2 claims counted, 3 remain.
    return claim ? CapCount() - claim->Data().PeriodClaimedCount : CapCount();
}

TimeSpan TimedClaimable::TimeUntilNextClaim() const {
    // Once the cap is used up, the next period brings nothing. A daily reward capped at 3 a week
    // waits for the new week after its third claim, not for tomorrow.
    return HasCapPeriod() && HitPeriodCap() ? CalcTimeUntilNextCapPeriod() : CalcTimeUntilNextPeriod();
}

TimeSpan TimedClaimable::CalcTimeUntilNextPeriod() const {
    if (!claim) {
        return TimeSpan::Zero();
    }
    const QString period = Period();
    // Slot waits are measured from the clock, not from the last claim.
    if (const std::optional<int> slot = SlotHours(period)) {
        return TimeUntilPeriodInterval(*slot);
    }
    return UntilCalendarRollOver(period, claim->LastClaimedDate()).value_or(TimeSpan::Zero());
}

TimeSpan TimedClaimable::CalcTimeUntilNextCapPeriod() const {
    if (!claim) {
        return TimeSpan::Zero();
    }
    const QString cap = CapPeriod();
    if (!IsCalendarCap(cap)) {
        return TimeSpan::Zero();
    }
    return UntilCalendarRollOver(cap, claim->LastClaimedDate()).value_or(TimeSpan::Zero());
}

TimeSpan TimedClaimable::TimeUntilPeriodInterval(int hrsInInterval) {
    // Also keeps a zero length away from the modulo below.
    if (hrsInInterval <= 0 || hrsInInterval > HoursPerDay) {
        return TimeSpan::Zero();
    }
    const DateTime now = Clock::UtcNow();
    const int hour = now.Hour();
    // Rounds the hour down to its slot start and adds one slot. At 13:20 with 8-hour slots this is
    // 8 + 13 - 5 = 16, so 16:00 and a wait of 2 h 40 min; at 22:30 it is 8 + 22 - 6 = 24, the next
    // midnight.
    const DateTime boundary = now.Date().AddHours(hrsInInterval + hour - hour % hrsInInterval);
    return boundary - now;
}

QString TimedClaimable::GetSpotlightTitle() const {
    if (!data || !data->Redeemable) {
        return {};
    }
    const Redemption::RedeemableData& reward = *data->Redeemable;
    int packs = 0;
    if (reward.Packs) {
        for (const auto& [id, count] : *reward.Packs) {
            // Adds up the counts of all pack ids, so 2 of one and 1 of another read as 3 packs.
            packs += count;
        }
    }
    QString title;
    title = AddToTitle(title, "Claim/TIMED_CLAIMABLE_COINS", reward.Coins, false);
    title = AddToTitle(title, "Claim/TIMED_CLAIMABLE_GEMS", reward.Gems, false);
    title = AddToTitle(
        title, "Claim/TIMED_CLAIMABLE_CUSTOMIZATION_PLURAL",
        static_cast<int>(redeemable->UnlockedCustomizationIdsOfType(CUSTOMIZATION_AVATAR_KEY).size()), true);
    return AddToTitle(title, "Claim/TIMED_CLAIMABLE_PACKS_PLURAL", packs, true);
}

QString TimedClaimable::AddToTitle(const QString& title, const QString& locKey, int amount,
                                   bool canBePlural) {
    // Contents that are not granted leave the title as it was, without a stray comma.
    if (amount < 1) {
        return title;
    }
    const QString piece = canBePlural ? I2Loc::GetPlural(locKey, amount) : I2Loc::Get(locKey, {amount});
    // Both values go into one arg call, so a percent marker inside the title is not taken for a
    // placeholder.
    return title.isEmpty() ? piece : QString("%1, %2").arg(title, piece);
}

DateTime TimedClaimable::GetSpotlightClaimableTime() const {
    return Clock::UtcNow() + TimeUntilNextClaim();
}

} // namespace Vexlin::TimedClaimables
