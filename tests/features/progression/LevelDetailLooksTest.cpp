/*
 * Draws one level detail view over and over for different seasons and levels and checks the
 * sprites, the title's material and the marks that tell its states apart. Season builds the model
 * from JSON, Draw fills the view and lets a frame pass, and the test then reads the scene's
 * objects by name. The cases share one view, so a look has to be switched off as well as on.
 */
#include "features/progression/presentation/ProgressionLevelDetailController.h"

#include "engine/typography/TextItem.h"
#include "tests/features/progression/ViewTemplateTest.h"
#include "ui/design/theme/Icons.h"

namespace Vexlin::Progression {
namespace {

/// A season of three levels and its bonus level, at the third level; `extra` adds fields of the instance.
/// The first level is claimed without its pass reward, the second waits to be claimed, the third is ahead.
ProgressionModelPtr Season(const QString& extra) {
    // The bonus level has the sort key after the third level and is found at index 3 of Levels.
    // The extra fields follow a value, so they must be empty or begin with a comma.
    const QString json = QString(R"({"id":"i1","current_level":2,"max_level":3,"accrued_value":220,
        "last_required_value":200,"next_required_value":300 %1,
        "progression_definition":{"id":"s1","has_bonus_loop":true,"end_at":"2027-01-01T00:00:00Z",
          "level_definitions":[
            {"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"claimed","bonus_redeemable":"pending"}},
            {"id":"l1","sort_key":1,"level_requirement":100,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"claimable","bonus_redeemable":"claimable"}},
            {"id":"l2","sort_key":2,"level_requirement":200,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"in_progress","bonus_redeemable":"pending"}}],
          "bonus_level_definitions":[{"id":"b","sort_key":3,"level_requirement":500,"redeemable":{"coins":5},
             "claim_state":{"redeemable":"pending"}}]}})")
                             .arg(extra);
    return SeasonFrom(json);
}

class LevelDetailLooksTest : public ViewTemplateTest<ProgressionLevelDetailView> {
protected:
    void SetUp() override { Build("ProgressionLevelDetailsScene {}"); }

    void Draw(const ProgressionModelPtr& season, int index) {
        // The looks may be read only once Initialize has finished, hence the wait before the
        // frame. The index must lie in 0 to 3 for the seasons made here.
        Await(view->Initialize(season, season->Levels[index]));
        StepFrames(1);
    }
};

TEST_F(LevelDetailLooksTest, TheLooksFollowThePassTheLevelReachedAndTheBonusLevel) {
    struct Case {
        const char* name;
        QString extra;
        int index;
        bool passLooks;
        bool reached;
        bool crown;
    };
    // Each case is drawn over the one before, so a look left on by the last shows here.
    const QList<Case> cases = {
        {"a level claimed, without the pass", "", 0, false, true, false},
        {"a level to claim, with the pass", R"(,"bonus_purchased":true)", 1, true, true, false},
        {"a level ahead, with the pass", R"(,"bonus_purchased":true)", 2, true, false, false},
        {"the bonus level, without the pass", "", 3, false, false, true},
        {"a level to claim, without the pass", "", 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(Season(c.extra), c.index);
        EXPECT_EQ(Picture("DetailPassLock")->GetSprite(), Icons::SpriteOf(c.passLooks ? "lockOpen" : "lock"));
        EXPECT_EQ(Picture("DetailLevelMark")->GetSprite(),
                  Icons::SpriteOf(c.reached ? "star" : "starOutline"));
        EXPECT_EQ(Shown("DetailBonusCrown"), c.crown);
        const auto title = root->FindDescendant("DetailPassTitle")->GetComponent<TextItem>();
        // The title has a material only with the pass, so the view must also take it away again:
        // the fourth case comes right after two with the pass.
        EXPECT_EQ(title->GetMaterial() != nullptr, c.passLooks);
        EXPECT_EQ(Shown("DetailPassVeil"), !c.passLooks);
    }
}

} // namespace
} // namespace Vexlin::Progression
