/*
 * Pins how a timed reward decides whether it can be claimed and how long the wait is. A table of
 * rules gives the period, the cap, the last claim and the current time; Make turns the reward part
 * into a TimedClaimable, while the test body sets the shared Clock before it reads the answers.
 * Further tests cover unknown period words, the count of remaining claims, the numbering of weeks
 * and the slots within a day.
 */
#include "features/timedclaimables/business/TimedClaimable.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using TimedClaimables::TimedClaim;
using TimedClaimables::TimedClaimable;
using TimedClaimables::TimedClaimableData;
using TimedClaimables::TimedClaimData;

constexpr auto Never = "";

struct Rule {
    const char* name;
    const char* period;
    const char* capPeriod;
    int capCount;
    /// ISO text of the last claim; empty for a reward never claimed.
    const char* lastClaimed;
    int periodClaimedCount;
    /// The current UTC time.
    DateTime now;
    bool claimable;
    // Negative once the boundary after the last claim has passed: a daily reward claimed on 1 May
    // at 23:30 and read on 2 May at 00:10 gives -10 minutes. Half-day slots count from the current
    // slot instead, so the value can be positive while the reward is claimable.
    TimeSpan untilNextClaim;
};

class TimedClaimableTest : public EngineTest {
protected:
    // Reads the period, cap and claim columns and ignores the name, the time and the expected
    // results, so a test that states its own expectations may pass `{}` for those. Setting the
    // clock is left to the caller.
    static TimedClaimable Make(const Rule& rule) {
        auto data = std::make_shared<TimedClaimableData>();
        data->Id = "daily";
        data->Period = rule.period;
        data->CapPeriod = rule.capPeriod;
        data->CapCount = rule.capCount;
        std::optional<TimedClaim> claim;
        // The optional stays without a value for a reward never claimed, which is a different case
        // from a claim with a count of 0.
        if (QString(rule.lastClaimed).size() > 0) {
            TimedClaimData record;
            record.LastClaimedDate = rule.lastClaimed;
            record.PeriodClaimedCount = rule.periodClaimedCount;
            claim.emplace(record);
        }
        return {data, claim};
    }
};

TEST_F(TimedClaimableTest, TheLastClaimAndTheClockDecideWhetherAndWhenItCanBeClaimed) {
    using TS = TimeSpan;
    // The cap rows turn on the claim count. With 3 of 3 used on 8 May, the daily reward waits from
    // 9 May 12:00 to Sunday 12 May 00:00, 60 hours; with 2 of 3 it follows the day and has been
    // free for 12 hours. On 13 May the count of 3 belongs to the week before and no longer blocks.
    const Rule rules[] = {
        {"never claimed", "day", "week", 1, Never, 0, DateTime::Utc(2024, 5, 2, 10), true, TS::Zero()},
        {"a new day", "day", "none", 0, "2024-05-01T23:30:00Z", 1, DateTime::Utc(2024, 5, 2, 0, 10), true,
         TS::FromMinutes(-10)},
        {"the same day", "day", "none", 0, "2024-05-02T08:00:00Z", 1, DateTime::Utc(2024, 5, 2, 10), false,
         TS::FromHours(14)},
        {"the same hour", "hour", "none", 0, "2024-05-02T10:05:00Z", 1, DateTime::Utc(2024, 5, 2, 10, 45),
         false, TS::FromMinutes(15)},
        {"the next half day", "2xday", "none", 0, "2024-05-02T11:50:00Z", 1, DateTime::Utc(2024, 5, 2, 12, 5),
         true, TS::FromMinutes(11 * 60 + 55)},
        {"the same half day", "2xday", "none", 0, "2024-05-02T12:01:00Z", 1, DateTime::Utc(2024, 5, 2, 12, 5),
         false, TS::FromMinutes(11 * 60 + 55)},
        {"the same third of a day", "3xday", "none", 0, "2024-05-02T08:00:00Z", 1,
         DateTime::Utc(2024, 5, 2, 15, 30), false, TS::FromMinutes(30)},
        // Tuesday 30 April and Thursday 2 May share a week but not a month.
        {"a week across months", "week", "none", 0, "2024-04-30T09:00:00Z", 1, DateTime::Utc(2024, 5, 2, 9),
         true, TS::FromHours(63)},
        // From Wednesday 8 May, the next week starts on Sunday 12 May.
        {"the same week", "week", "none", 0, "2024-05-08T09:00:00Z", 1, DateTime::Utc(2024, 5, 9, 12), false,
         TS::FromHours(60)},
        {"the same month", "month", "none", 0, "2024-05-01T00:00:00Z", 1, DateTime::Utc(2024, 5, 31, 12),
         false, TS::FromHours(12)},
        {"the next year", "year", "none", 0, "2023-12-31T23:00:00Z", 1, DateTime::Utc(2024, 1, 1, 1), true,
         TS::FromHours(-1)},
        // Daily, three a week: the third of the week waits for the week's end, not the day's.
        {"a full weekly cap", "day", "week", 3, "2024-05-08T09:00:00Z", 3, DateTime::Utc(2024, 5, 9, 12),
         false, TS::FromHours(60)},
        {"a full cap of last week", "day", "week", 3, "2024-05-08T09:00:00Z", 3,
         DateTime::Utc(2024, 5, 13, 12), true, TS::FromHours(-36)},
        {"a cap that is not full", "day", "week", 3, "2024-05-08T09:00:00Z", 2, DateTime::Utc(2024, 5, 9, 12),
         true, TS::FromHours(-12)},
        {"a cap count of 0", "day", "day", 0, "2024-05-08T09:00:00Z", 9, DateTime::Utc(2024, 5, 9, 12), true,
         TS::FromHours(-12)},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        Clock::SetUtcNow(rule.now);
        const TimedClaimable claimable = Make(rule);
        EXPECT_EQ(claimable.IsClaimable(), rule.claimable);
        EXPECT_EQ(claimable.GetSpotlightIsClaimable(), rule.claimable);
        EXPECT_EQ(claimable.TimeUntilNextClaim(), rule.untilNextClaim);
        // The spotlight wants a point in time, not a span, so a boundary already passed gives a
        // time before now.
        EXPECT_EQ(claimable.GetSpotlightClaimableTime(), rule.now + rule.untilNextClaim);
    }
}

TEST_F(TimedClaimableTest, UnknownWordsMakeItNeverClaimableAndAreLogged) {
    Clock::SetUtcNow(DateTime::Utc(2024, 5, 9, 12));
    ExpectProblem("Invalid period for TimedClaimable id=daily");
    // The claim is more than a year old, so a known period would have let it be claimed; the
    // unknown word alone blocks it.
    const TimedClaimable period =
        Make({"", "fortnight", "none", 0, "2023-01-01T00:00:00Z", 1, {}, false, {}});
    EXPECT_FALSE(period.IsClaimable());
    // Zero here does not mean "claimable now"; IsClaimable has to be asked as well.
    EXPECT_EQ(period.TimeUntilNextClaim(), TimeSpan::Zero());

    ExpectProblem("Invalid period cap for TimedClaimable id=daily");
    // The words are matched by case: "week" is a cap period in the other tests, "Week" is not.
    for (const char* cap : {"Week", ""}) {
        EXPECT_FALSE(Make({"", "day", cap, 3, "2023-01-01T00:00:00Z", 1, {}, false, {}}).IsClaimable())
            << cap;
    }
    // Never claimed, no word is looked at.
    EXPECT_TRUE(Make({"", "fortnight", "Week", 0, Never, 0, {}, true, {}}).IsClaimable());
}

TEST_F(TimedClaimableTest, CapsCountRemainingClaimsAndWithoutOneClaimsAreUnlimited) {
    Clock::SetUtcNow(DateTime::Utc(2024, 5, 9, 12));
    // The claim of 8 May lies in the same week as the clock, so its count applies: 3 - 1 leaves 2.
    const TimedClaimable capped = Make({"", "day", "week", 3, "2024-05-08T09:00:00Z", 1, {}, true, {}});
    EXPECT_TRUE(capped.HasCapPeriod());
    EXPECT_FALSE(capped.HitPeriodCap());
    EXPECT_EQ(capped.RemainingClaims(), 2);
    EXPECT_EQ(Make({"", "day", "week", 3, Never, 0, {}, true, {}}).RemainingClaims(), 3);

    // A cap count of 0 switches the cap off even though a cap period is named, so 4 claims do not
    // reach it.
    const TimedClaimable none = Make({"", "day", "day", 0, "2024-05-08T09:00:00Z", 4, {}, true, {}});
    EXPECT_FALSE(none.HasCapPeriod());
    EXPECT_FALSE(none.HitPeriodCap());
    EXPECT_EQ(none.RemainingClaims(), TimedClaimable::UnlimitedClaims);
}

TEST_F(TimedClaimableTest, WeeksStartOnSundayAndTheFirstEndsOnTheFirstSaturday) {
    // 2024 began on a Monday; 2023 on a Sunday.
    const std::pair<DateTime, int> weeks[] = {
        {DateTime::Utc(2024, 1, 1), 1},    {DateTime::Utc(2024, 1, 6), 1}, {DateTime::Utc(2024, 1, 7), 2},
        {DateTime::Utc(2024, 5, 2), 18},   {DateTime::Utc(2023, 1, 1), 1}, {DateTime::Utc(2023, 1, 8), 2},
        {DateTime::Utc(2024, 12, 31), 53},
    };
    // Week 1 may be short. In 2024 it runs from Monday 1 to Saturday 6 January, and Sunday the 7th
    // opens week 2; 31 December then falls in week 53.
    for (const auto& [date, week] : weeks) {
        EXPECT_EQ(TimedClaim::WeekOfYear(date), week) << date.ToString("o").toStdString();
    }
}

TEST_F(TimedClaimableTest, SlotBoundariesComeFromTheCurrentHourAlone) {
    const std::tuple<int, int, TimeSpan> cases[] = {
        {11, 59, TimeSpan::FromMinutes(1)},
        {12, 0, TimeSpan::FromHours(12)},
        {12, 5, TimeSpan::FromMinutes(11 * 60 + 55)},
    };
    for (const auto& [hour, minute, expected] : cases) {
        Clock::SetUtcNow(DateTime::Utc(2024, 5, 2, hour, minute));
        // The argument is the slot length in hours. At exactly 12:00 the next slot has begun, so
        // the answer is the full 12 hours and not zero.
        EXPECT_EQ(TimedClaimable::TimeUntilPeriodInterval(12), expected) << hour << ":" << minute;
    }
}

} // namespace
} // namespace Vexlin::Testing
