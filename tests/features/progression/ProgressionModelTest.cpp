/*
 * Checks how a progression model is built from the server's JSON, without a server or a manager.
 * Helpers write a season as text and read it into the transfer record, from which the model is
 * constructed. The tests then look at what the constructor derived: the order of levels, the
 * progress placed on them, claim states and times. Missing parts fall back to defaults, whereas a
 * claim state or time that is present but unreadable makes the constructor throw.
 */
#include "features/progression/business/ProgressionModel.h"
#include "engine/records/Json.h"
#include "engine/text/FormatError.h"

#include <gtest/gtest.h>

namespace Vexlin::Testing {
namespace {

using namespace Progression;
using Status = ProgressionLevelModel::ClaimStatus;

ProgressionInstanceDTO Instance(const QString& json) {
    return FromJson<ProgressionInstanceDTO>(json.toUtf8());
}

/// A season of `levels` regular levels, 100 apart, with a bonus loop of 300.
QString Season(int levels, int current, const QString& extra = {}) {
    QStringList list;
    // Written from last to first, so the tests only pass if the model sorts by sort_key.
    for (int i = levels - 1; i >= 0; --i) {
        list.append(QString(R"({"id":"l%1","sort_key":%1,"level_requirement":%2,
            "claim_state":{"redeemable":"claimable","bonus_redeemable":"pending"}})")
                        .arg(i)
                        .arg(i * 100));
    }
    // Progress is always 40 into a step of 100: Season(3, 1) has 140 accrued, between 100 and 200.
    // `extra` follows a number directly, so it must start with a comma. It and the level list are
    // filled in by one call, so a percent sign in either is not taken for a placeholder.
    return QString(R"({"id":"i1","current_level":%1,"max_level":%2,"accrued_value":%3,
        "last_required_value":%4,"next_required_value":%5 %6,
        "progression_definition":{"id":"s1","has_bonus_loop":true,"end_at":"2027-01-01T00:00:00Z",
          "level_definitions":[%7],
          "bonus_level_definitions":[{"id":"b","sort_key":41,"level_requirement":300}]}})")
        .arg(current)
        .arg(levels)
        .arg(current * 100 + 40)
        .arg(current * 100)
        .arg(current * 100 + 100)
        .arg(extra, list.join(','));
}

TEST(ProgressionModelTest, OrdersLevelsAndPutsProgressOnTheLevelInProgressOnly) {
    const ProgressionModel model(Instance(Season(3, 1)));
    // Three regular levels and the bonus level, which is appended to the same list.
    ASSERT_EQ(model.Levels.size(), 4);
    EXPECT_EQ(model.Levels[0]->LevelId(), "l0");
    EXPECT_EQ(model.Levels[2]->LevelId(), "l2");
    EXPECT_EQ(model.Levels[0]->XPRequiredToAdvanceLevel, 0);
    // The step from the level before, 200 - 100, and not the total of 200 that the definition
    // gives.
    EXPECT_EQ(model.Levels[2]->XPRequiredToAdvanceLevel, 100);
    EXPECT_EQ(model.Levels[0]->CurrentValue, -1);
    // Relative to the level: 140 - 100 = 40 gained, of 200 - 100 = 100 needed. Regular levels not
    // in progress hold -1 instead.
    EXPECT_EQ(model.Levels[1]->CurrentValue, 40);
    EXPECT_EQ(model.Levels[1]->NextRequiredValue, 100);
    EXPECT_EQ(model.Levels[2]->NextRequiredValue, -1);
    const ProgressionLevelModel& bonus = *model.Levels[3];
    EXPECT_TRUE(bonus.IsBonusLevel);
    // Its place after the regular levels replaces the sort key of 41 from the JSON, which lives on
    // in the displayed number, 41 + 1 = 42.
    EXPECT_EQ(bonus.SortKey, 3);
    EXPECT_EQ(bonus.DisplayLevel(), 42);
    EXPECT_EQ(bonus.XPRequiredToAdvanceLevel, 300);
    // Outside the bonus level its figures are 0, not the -1 of a regular level.
    EXPECT_EQ(bonus.CurrentValue, 0);
    EXPECT_EQ(bonus.NextRequiredValue, 0);
    EXPECT_EQ(model.Levels[1]->FreeRedeemableClaimStatus, Status::Claimable);
    EXPECT_EQ(model.Levels[1]->BonusRedeemableClaimStatus, Status::Pending);
    // Despite its name this is the moment of the end and not a span. The absent claim_by reads as
    // the minimum value.
    EXPECT_EQ(model.TimeUntilEnded, DateTime::Utc(2027, 1, 1));
    EXPECT_TRUE(model.TimeUntilClaimBy.IsMinValue());
}

// Both flags are needed to be in the bonus level: the pass bought and the bonus active.
TEST(ProgressionModelTest, ACompleteSeasonClimbsTheBonusLevelOnlyWithAnActivePass) {
    struct Case {
        QString extra;
        bool inBonus;
    };
    for (const Case& c : {Case{R"(,"bonus_purchased":true,"is_bonus_active":true)", true},
                          Case{R"(,"bonus_purchased":false,"is_bonus_active":true)", false},
                          Case{R"(,"bonus_purchased":true,"is_bonus_active":false)", false}}) {
        const ProgressionModel model(Instance(Season(10, 10, c.extra)));
        ASSERT_EQ(model.Levels.size(), 11);
        EXPECT_TRUE(model.IsSeasonComplete());
        EXPECT_EQ(model.IsInBonusLevel(), c.inBonus) << c.extra.toStdString();
        // Current level 10 is the index of the bonus level, so the progress lands there in all
        // three cases: 1040 - 1000 = 40 of 1100 - 1000 = 100. The needed amount comes from the
        // instance, not from the definition's 300.
        EXPECT_EQ(model.Levels[10]->CurrentValue, 40);
        EXPECT_EQ(model.Levels[10]->NextRequiredValue, 100);
    }
}

TEST(ProgressionModelTest, OutOfRangeLevelsMarkNothingInProgress) {
    // With three regular levels and a bonus the valid indexes are 0 to 3, so one value lies below
    // the range and one above it.
    for (const int current : {-1, 7}) {
        const ProgressionModel model(Instance(Season(3, current)));
        for (const ProgressionLevelModelPtr& level : model.Levels) {
            EXPECT_LE(level->CurrentValue, 0) << current;
        }
    }
}

TEST(ProgressionModelTest, MissingPartsReadAsTheirDefaults) {
    // An unknown season status reads as available, and a level without a claim state as claimed,
    // so it offers nothing to claim.
    const ProgressionModel bare(Instance(R"({"id":"i","progression_definition":{"status":"paused",
        "level_definitions":[{"id":"a"},{"id":"b","claim_state":{}}]}})"));
    EXPECT_EQ(bare.CurrentStatus, ProgressionModel::Status::Available);
    EXPECT_EQ(bare.Levels[0]->FreeRedeemableClaimStatus, Status::Claimed);
    EXPECT_EQ(bare.Levels[1]->BonusRedeemableClaimStatus, Status::Claimed);
    EXPECT_EQ(bare.Levels[0]->FreeRewardsDescription(), "");
    EXPECT_FALSE(bare.Levels[0]->FreeRedeemable);

    const ProgressionModel none(Instance(R"({"id":"i"})"));
    EXPECT_TRUE(none.Levels.isEmpty());
    EXPECT_EQ(none.ProgressionTitle(), "");
    EXPECT_EQ(none.ProgressionImageURL(), "");
    // Comparing with "" accepts a null string too; isNull is stricter and tells a missing value
    // from an empty one.
    EXPECT_TRUE(none.ProgressionDefinitionId().isNull());
    EXPECT_TRUE(none.ProgressionDescription().isNull());

    EXPECT_TRUE(
        ProgressionModel(Instance(R"({"progression_definition":{"status":"ended"}})")).IsEndedSeason());

    const VipProgressionModel vip(Instance(R"({"id":"v"})"), std::nullopt);
    EXPECT_EQ(vip.CurrentStreak(), 0);
    EXPECT_FALSE(vip.IsActiveStreak());
}

TEST(ProgressionModelTest, AnUnreadableClaimStateOrTimeCannotBeBuilt) {
    for (const char* definition : {R"({"level_definitions":[{"claim_state":{"redeemable":"soon"}}]})",
                                   R"({"level_definitions":[{"claim_state":{"bonus_redeemable":""}}]})",
                                   R"({"end_at":"tomorrow"})", R"({"claim_by":"31/31/2026"})"}) {
        // Read outside the expectation on purpose: the record keeps states and times as text, and
        // only building the model interprets them.
        const auto dto = Instance(QString(R"({"id":"i","progression_definition":%1})").arg(definition));
        EXPECT_THROW(ProgressionModel{dto}, FormatError) << definition;
    }
}

} // namespace
} // namespace Vexlin::Testing
