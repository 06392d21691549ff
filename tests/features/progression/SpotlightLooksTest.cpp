/*
 * Draws the season spotlight from its template alone and checks which named objects show in a row
 * of season states. Season builds a model out of JSON text, Draw hands it to the view and runs one
 * frame, and Shown then reads the object tree. The view lives through a whole test, so each Draw
 * works on what the one before left behind.
 */
#include "features/progression/presentation/ProgressionSpotlightView.h"

#include "tests/features/progression/ViewTemplateTest.h"

namespace Vexlin::Progression {
namespace {

/// A season of three levels and a bonus level, at level `current`, its next free reward gone at the top;
/// `extra` adds fields of the instance.
ProgressionModelPtr Season(int current, const QString& extra) {
    // The points follow from `current`: level 1 gives 120 accrued between 100 and 200, level 3
    // gives 320 between 300 and 400. `extra` lands right after a number, so it must be empty or
    // begin with a comma. Below level 3 the next rewards hold a free and a bonus part, at level 3
    // only the bonus.
    const QString json = QString(R"({"id":"i1","current_level":%1,"max_level":3,"accrued_value":%2,
        "last_required_value":%3,"next_required_value":%4 %5,"next_rewards":{%6"bonus_redeemable":{"gems":5}},
        "progression_definition":{"id":"s1","title":"Spring","has_bonus_loop":true,"end_at":"2027-01-01T00:00:00Z",
          "level_definitions":[
            {"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"claimed","bonus_redeemable":"pending"}},
            {"id":"l1","sort_key":1,"level_requirement":100,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"in_progress","bonus_redeemable":"pending"}},
            {"id":"l2","sort_key":2,"level_requirement":200,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"in_progress","bonus_redeemable":"pending"}}],
          "bonus_level_definitions":[{"id":"b","sort_key":3,"level_requirement":500,"redeemable":{"coins":5}}]}})")
                             .arg(current)
                             .arg(current * 100 + 20)
                             .arg(current * 100)
                             .arg(current * 100 + 100)
                             .arg(extra, current < 3 ? R"("redeemable":{"coins":5},)" : "");
    return SeasonFrom(json);
}

// Googletest makes a new fixture for each test, so looks carry over between draws of one test but
// not between tests.
class SpotlightLooksTest : public ViewTemplateTest<ProgressionSpotlightView> {
protected:
    void SetUp() override { Build("ProgressionSpotlightPanel {}"); }

    void Draw(const ProgressionModelPtr& season) {
        view->SetProgressionSummaryData(season, {}, {});
        StepFrames(1);
    }
};

TEST_F(SpotlightLooksTest, TheLooksFollowThePassTheBonusLevelAndAFinishedSeason) {
    struct Case {
        const char* name;
        int current;
        QString extra;
        bool crown;
        bool bonusTag;
        bool count; // else the status in its place
        bool passOffer;
        bool rewardLocked;
    };
    // Each case is drawn over the one before, so a look left on by the last shows here.
    const QList<Case> cases = {
        {"climbing without the pass", 1, "", false, false, true, true, false},
        {"at the top, the bonus to unlock", 3, R"(,"is_bonus_active":true)", true, false, false, true, true},
        {"in the bonus level", 3, R"(,"is_bonus_active":true,"bonus_purchased":true)", true, true, true,
         false, false},
        {"climbing with the pass", 1, R"(,"bonus_purchased":true)", false, false, true, false, false},
        {"finished, no bonus to climb", 3, "", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // Puts the case's name into each failure, as all cases share the lines below.
        SCOPED_TRACE(c.name);
        Draw(Season(c.current, c.extra));
        EXPECT_TRUE(Shown("OpenSeason"));
        EXPECT_EQ(Shown("SpotlightCrown"), c.crown);
        EXPECT_EQ(Shown("SpotlightBonus"), c.bonusTag);
        EXPECT_EQ(Shown("SpotlightPoints"), c.count);
        EXPECT_EQ(Shown("SpotlightXp"), !c.count);
        // The bar stays, so that it moves on into a bonus level bought at the top.
        EXPECT_TRUE(Shown("SpotlightBar"));
        EXPECT_EQ(Shown("SpotlightBuyPass"), c.passOffer);
        EXPECT_EQ(Shown("SpotlightRewardLocked"), c.rewardLocked);
    }
}

TEST_F(SpotlightLooksTest, WithoutASeasonTheSeasonsLooksGoOff) {
    Draw(Season(1, ""));
    EXPECT_TRUE(Shown("OpenSeason"));
    // A season is drawn first, so there is something to switch off when the null one follows.
    Draw(nullptr);
    EXPECT_TRUE(Shown("SpotlightNoData"));
    // Reads the object's own flag, because Shown also depends on the parents and could be false
    // with this object still on.
    EXPECT_FALSE(root->FindDescendant("OpenSeason")->IsActive());
}

} // namespace
} // namespace Vexlin::Progression
