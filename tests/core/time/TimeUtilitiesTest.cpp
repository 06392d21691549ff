/*
 * Checks the time helpers with worked dates around one fixed present, a Friday at 10:00 UTC. The
 * tests that depend on the present set the static Clock first, since the helpers measure from it
 * and not from the date they are given.
 */
#include "core/time/DateTimeExtensions.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/TimeZoneInfoHelper.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Vexlin {
namespace {

using namespace DateTimeExtensions;

const DateTime FridayMorning = DateTime::Utc(2024, 5, 31, 10);

TEST(DateTimeUtility, FollowsTheServerFromThreeSecondsOff) {
    Clock::SetUtcNow(FridayMorning);
    // An offset under 3 s counts as none, and replaces an earlier one: after 3 was kept, 1 brings
    // it back to 0.
    const std::pair<double, double> serverAndKept[] = {{2.5, 0}, {3, 3}, {1, 0}, {-10, -10}};
    for (const auto& [server, kept] : serverAndKept) {
        DateTimeUtility::SetServerSyncDateTime(FridayMorning.AddSeconds(server));
        // An empty date must leave the offset just set untouched.
        DateTimeUtility::SetServerSyncDateTime(DateTime::MinValue());
        EXPECT_EQ(DateTimeUtility::UtcNow(), FridayMorning.AddSeconds(kept)) << server;
    }
}

TEST(DateTimeExtensions, CountDownToTheEndOfTheGivenDatesPeriod) {
    Clock::SetUtcNow(FridayMorning);
    const DateTime wednesday = FridayMorning.AddDays(-2);
    EXPECT_EQ(TimeUntilNextHourUtc(FridayMorning.AddMinutes(59)).TotalHours(), 1);
    // Wednesday ended at Thursday 00:00, 34 hours before the present, so the result is negative.
    EXPECT_EQ(TimeUntilNextDayUtc(wednesday).TotalHours(), -34);
    // The week ends at Sunday 00:00: 14 hours of Friday and 24 of Saturday. A date on that Sunday
    // belongs to the next week.
    EXPECT_EQ(TimeUntilNextWeekUtc(wednesday).TotalHours(), 38);
    EXPECT_EQ(TimeUntilNextWeekUtc(FridayMorning.AddDays(2)).TotalHours(), 38 + 7 * 24);
    EXPECT_EQ(TimeUntilNextMonthUtc(wednesday).TotalHours(), 14);
    EXPECT_EQ(TimeUntilNextYearUtc(wednesday).Days(), 214);
    // 31 March has the same day number, so comparing that alone would be wrong.
    EXPECT_FALSE(IsSameDayUtcNow(FridayMorning.AddMonths(-2)));
}

TEST(TimeZoneInfoHelper, BothEasternZonesKnowSummerTime) {
    for (const QTimeZone& zone :
         {TimeZoneInfoHelper::GetEDSTTimeZone(), TimeZoneInfoHelper::BuildEasternTimeZone()}) {
        // Summer time began on 10 March 2024, moving the offset from -5 to -4 hours.
        EXPECT_EQ(DateTime::Utc(2024, 3, 3, 12).ToZone(zone).Hour(), 7);
        EXPECT_EQ(DateTime::Utc(2024, 3, 10, 12).ToZone(zone).Hour(), 8);
    }
}

TEST(DateTimeProvider, IgnoresServerTimesThatLagALittle) {
    DateTimeProvider provider;
    int changes = 0;
    provider.Changed.Add(Lifetime::Forever(), [&] { ++changes; });
    provider.UpdateServerUtc(FridayMorning, 100);
    // After 60 s the server should be at +60, so +50 lags by 10 s and is ignored. The +35 lags by
    // 25 s and is taken; +36 is then ahead of it and taken too.
    provider.UpdateServerUtc(FridayMorning.AddSeconds(50), 160);
    EXPECT_EQ(changes, 1);
    provider.UpdateServerUtc(FridayMorning.AddSeconds(35), 160);
    provider.UpdateServerUtc(FridayMorning.AddSeconds(36), 160);
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace Vexlin
