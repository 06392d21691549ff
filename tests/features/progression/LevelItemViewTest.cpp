#include "features/progression/presentation/ProgressionLevelItemView.h"

#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Progression {
namespace {

/// A season of three levels and its bonus level, `current` reached, with the bonus fields given.
ProgressionModelPtr Season(int current, const QString& bonus) {
    const QString json = QString(R"({"id":"i1","current_level":%1,"max_level":3,"accrued_value":%2,
        "last_required_value":%3,"next_required_value":%4 %5,
        "progression_definition":{"id":"s1","has_bonus_loop":true,"end_at":"2027-01-01T00:00:00Z",
          "level_definitions":[
            {"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5},"claim_state":{"redeemable":"claimed"}},
            {"id":"l1","sort_key":1,"level_requirement":100,"redeemable":{"coins":5},"claim_state":{"redeemable":"claimed"}},
            {"id":"l2","sort_key":2,"level_requirement":200,"redeemable":{"coins":5},"claim_state":{"redeemable":"claimed"}}],
          "bonus_level_definitions":[{"id":"b","sort_key":3,"level_requirement":500,"redeemable":{"coins":5}}]}})")
                             .arg(current)
                             .arg(current * 100 + 120)
                             .arg(current * 100)
                             .arg(current * 100 + 500)
                             .arg(bonus);
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

class LevelItemViewTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        root = Instantiate<SceneObject>("ProgressionLevelItemTemplate {}");
        cell = root->GetComponent<ProgressionLevelItemView>();
        ASSERT_TRUE(cell);
    }

    bool Shown(const char* name) const { return root->FindDescendant(name)->IsActiveInTree(); }
    QString Text(const char* name) const {
        return root->FindDescendant(name)->GetComponent<TextItem>()->PlainText();
    }

    Ref<SceneObject> root;
    Ref<ProgressionLevelItemView> cell;
};

TEST_F(LevelItemViewTest, TheBonusLevelOpensOnlyAtTheTopWithThePass) {
    struct Case {
        const char* name;
        int current;
        QString bonus;
        bool locked;
        QString badge;
        bool claim;
        bool passOffer;
    };
    const QList<Case> cases = {
        {"at the top with the pass", 3,
         R"(,"bonus_purchased":true,"bonus_completed_count":5,"bonus_claimed_count":3)", false, "2", true,
         false},
        {"at the top without it", 3, R"(,"bonus_completed_count":5,"bonus_claimed_count":3)", true, "0",
         false, true},
        {"below the top with the pass", 2, R"(,"bonus_purchased":true)", true, "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressionModelPtr season = Season(c.current, c.bonus);
        ASSERT_EQ(season->Levels.size(), 4);
        cell->Render(season, 3);
        EXPECT_EQ(Shown("PassLocked"), c.locked);
        EXPECT_EQ(Text("BonusCount"), c.badge);
        EXPECT_EQ(Shown("ClaimLevel"), c.claim);
        EXPECT_EQ(Shown("LevelPassOffer"), c.passOffer);
    }
    // Within the bonus level its progress reads as points of the loop.
    cell->Render(Season(3, R"(,"bonus_purchased":true)"), 3);
    EXPECT_TRUE(Shown("BonusProgress"));
    EXPECT_EQ(Text("BonusProgress"), "120 / 500 XP");
    cell->Render(Season(3, R"(,"bonus_purchased":true)"), 1);
    EXPECT_FALSE(Shown("BonusProgress"));
}

} // namespace
} // namespace Vexlin::Progression
