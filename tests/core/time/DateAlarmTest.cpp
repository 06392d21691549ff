#include "core/time/DateAlarm.h"
#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

struct DateAlarmTest : EngineTest {
    DateAlarmTest() { Clock::SetUtcNow(DateTime::Utc(2024, 5, 31, 10)); }

    DateTime In(double seconds) const { return start.AddSeconds(seconds); }

    /// Aims the alarm at the dates, as a hub that is fetched again aims it, writing down each ring.
    void AimAt(const QList<DateAlarm::Date>& dates) {
        alarm.Aim(dates, {Lifetime::Forever(), [this, dates](DateTime, QString name) {
                              rung << name;
                              AimAt(dates);
                          }});
    }

    const DateTime start = DateTime::Utc(2024, 5, 31, 10);
    DateAlarm alarm;
    QStringList rung;
};

TEST_F(DateAlarmTest, RingsEachDateOnceInOrderHoweverOftenItIsAimedAgain) {
    const QList<DateAlarm::Date> dates = {
        {In(20), "later"}, {In(-5), "past"}, {In(10), "first"}, {In(10), "same time"}};
    alarm.StartFromNow();
    AimAt(dates);
    StepTime(Seconds(12), Seconds(0.5));
    EXPECT_EQ(rung, QStringList{"first"})
        << "a past date is not announced, and a tie goes to the first listed";

    // A refetch aims it again at the same dates: what rang stays rung.
    AimAt(dates);
    StepTime(Seconds(2), Seconds(0.5));
    EXPECT_EQ(rung, QStringList{"first"});
    StepTime(Seconds(10), Seconds(0.5));
    EXPECT_EQ(rung, (QStringList{"first", "later"}));

    // Aiming at nothing later stops it; a session's end forgets what rang.
    AimAt({{In(40), "gone"}});
    AimAt({});
    StepTime(Seconds(30), Seconds(1));
    EXPECT_EQ(rung.size(), 2);
    alarm.Forget();
    alarm.StartFromNow();
    AimAt({{In(60), "next session"}});
    StepTime(Seconds(20), Seconds(1));
    EXPECT_EQ(rung.last(), "next session");
}

TEST_F(DateAlarmTest, ARingOnItsWayIsHeldBackWhenTheAlarmIsForgottenOrGone) {
    alarm.StartFromNow();
    AimAt({{In(10), "first session"}});
    StepTime(Seconds(10), Seconds(1));
    alarm.Forget();
    StepFrames(3);
    EXPECT_TRUE(rung.isEmpty()) << "a session that ended hears nothing of its dates";

    auto gone = std::make_unique<DateAlarm>();
    gone->StartFromNow();
    gone->Aim({{In(20), "gone"}}, {Lifetime::Forever(), [this](DateTime, QString name) { rung << name; }});
    StepTime(Seconds(10), Seconds(1));
    gone.reset();
    StepFrames(3);
    EXPECT_TRUE(rung.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
