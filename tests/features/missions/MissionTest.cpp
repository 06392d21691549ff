/*
 * Checks how Mission and Missions read a quest answer: counts, status, periodicity, the look of
 * the requirements and expiry times. Read parses JSON and stamps it with a chosen reading time,
 * and One wraps a single quest and returns its mission. Many cases leave fields out or use unknown
 * words, because the readers are expected to fall back to fixed values instead of failing.
 */
#include "features/missions/data/Mission.h"
#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Missions;
using Status = Mission::MissionStatus;
using Periodicity = Mission::MissionPeriodicity;
using Type = Mission::SpecificMissionType;

using MissionTest = EngineTest;

MissionsPtr Read(const QString& json, DateTime read = DateTime::Utc(2026, 12, 30)) {
    auto data = std::make_shared<QuestData>(FromJson<QuestData>(json.toUtf8()));
    // The time is set after parsing because expiry is counted from it. A fixed default keeps the
    // results independent of the day the tests run.
    data->creationTime = read;
    return std::make_shared<const Vexlin::Missions::Missions>(data);
}

MissionPtr One(const QString& quest) {
    return Read(QString(R"({"quest_instances":[%1]})").arg(quest))->GetMissions().first();
}

TEST_F(MissionTest, CountsEveryTrackedIdAndReadsUnknownWordsAsTheirFallbacks) {
    // A task's counts are multiplied by its number of tracked ids: the first has three, so it
    // gives 1 x 3 = 3 done of 2 x 3 = 6. An empty id list still counts once, which adds 1 of 1.
    const MissionPtr cards =
        One(R"({"id":"m","status":"in_progress","quest_definition":{"periodicity":"daily"},
        "task_instances":[{"completed_count":1,"task_definition":{"required_count":2,"tracked_type":"collectible",
          "tracked_ids":["a","b","c"]}},{"completed_count":1,"task_definition":{"required_count":1,"tracked_ids":[]}},
          {"completed_count":4}]})");
    // The third task has no definition: its progress counts, its total does not.
    EXPECT_EQ(cards->CurrentCount(), 3 + 1 + 4);
    EXPECT_EQ(cards->TotalCount(), 6 + 1);
    EXPECT_EQ(cards->Status(), Status::InProgress);
    EXPECT_EQ(cards->GetPeriodicity(), Periodicity::Daily);
    EXPECT_EQ(cards->EventSubtype(), Type::Collectible);
    EXPECT_TRUE(cards->ShowRequirementsPanel());

    struct Case {
        QString quest;
        Status status;
        Periodicity periodicity;
    };
    // The status "in-progress" is written with a hyphen where the known word has an underscore, so
    // it falls back to NotAvailable. A missing periodicity and the unknown word "never" both end
    // as Foreverly.
    for (const Case& c : {Case{R"({"status":"in-progress"})", Status::NotAvailable, Periodicity::Foreverly},
                          Case{R"({"status":"claimable","quest_definition":{"periodicity":"weekly"}})",
                               Status::Claimable, Periodicity::Weekly},
                          Case{R"({"status":"achieved","quest_definition":{"periodicity":"never"}})",
                               Status::Achieved, Periodicity::Foreverly}}) {
        const MissionPtr mission = One(c.quest);
        EXPECT_EQ(mission->Status(), c.status) << c.quest.toStdString();
        EXPECT_EQ(mission->GetPeriodicity(), c.periodicity) << c.quest.toStdString();
    }

    const MissionPtr bare = One(R"({"id":"x"})");
    EXPECT_EQ(bare->CurrentCount(), 0);
    EXPECT_EQ(bare->TotalCount(), 0);
    // Without tasks the subtype still reads Collectible, so it cannot tell whether there is
    // anything to show. ShowRequirementsPanel answers that.
    EXPECT_EQ(bare->EventSubtype(), Type::Collectible);
    EXPECT_FALSE(bare->ShowRequirementsPanel());
    // A missing deadline is represented by the smallest date, whereas a missing expiry further
    // down is the largest.
    EXPECT_TRUE(bare->CompletionDeadline().IsMinValue());
}

TEST_F(MissionTest, TrackedTypesChooseTheRequirementsLook) {
    const QList<std::pair<QString, Type>> cases = {{"pack_open", Type::Product},
                                                   {"card_fusion", Type::Craft},
                                                   {"feed_comment", Type::SpecificComment},
                                                   {"fusion_burn", Type::SetTokens},
                                                   {"trade_sent", Type::None},
                                                   {"trophy_earned", Type::Trophies}};
    for (const auto& [tracked, type] : cases) {
        const MissionPtr mission =
            One(QString(R"({"task_instances":[{"task_definition":{"tracked_type":"%1"}}]})").arg(tracked));
        EXPECT_EQ(mission->EventSubtype(), type) << tracked.toStdString();
    }
    // "ANY" differs from "trade_sent", which quietly maps to None: it hides the panel, and asking
    // for its subtype reports a problem before falling back to Collectible.
    const MissionPtr any = One(R"({"task_instances":[{"task_definition":{"tracked_type":"ANY"}}]})");
    EXPECT_FALSE(any->ShowRequirementsPanel());
    ExpectProblem("NO EVENT SUBTYPE FOUND FOR 'ANY'");
    EXPECT_EQ(any->EventSubtype(), Type::Collectible);
}

TEST_F(MissionTest, ExpiryCountsFromWhenTheAnswerWasReadAndNoEntryIsNever) {
    const DateTime read = DateTime::Utc(2026, 12, 30, 10);
    const auto missions = Read(R"({"quest_instances":[],"time_left":{"daily":3600,"weekly":86400}})", read);
    // Read at 10:00, 3600 seconds end at 11:00 the same day, and 86400 seconds end at 10:00 the
    // next day.
    EXPECT_EQ(missions->GetExpirationTime(Periodicity::Daily), read.AddHours(1));
    EXPECT_EQ(missions->GetExpirationTime(Periodicity::Weekly), read.AddDays(1));
    // A period without an entry never expires, and the same holds below when time_left is absent
    // altogether. A caller can thus compare dates without a special case.
    EXPECT_TRUE(missions->GetExpirationTime(Periodicity::Monthly).IsMaxValue());
    EXPECT_TRUE(missions->GetExpirationTime(Periodicity::None).IsMaxValue());
    EXPECT_TRUE(Read(R"({})")->GetExpirationTime(Periodicity::Daily).IsMaxValue());
}

} // namespace
} // namespace Vexlin::Testing
