/*
 * Fills a single level cell with levels of different seasons and checks what it shows, from claim
 * buttons and locks to the progress ring, and what its buttons report back. Season turns a few
 * numbers and JSON fragments into a model, Fill hands one of its levels to the cell with callbacks
 * that record into the fixture, and the tests read the cell's objects by name. A test fills the
 * same cell repeatedly, so a fill has to undo what the last one showed.
 */
#include "features/progression/presentation/ProgressionLevelItemView.h"

#include "engine/controls/Button.h"
#include "engine/controls/Image.h"
#include "engine/records/Json.h"
#include "engine/typography/TextItem.h"
#include "features/progression/presentation/sequences/ProgressionSequenceActionAnimator.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/design/theme/Icons.h"

namespace Vexlin::Progression {
namespace {

/// A season of three levels and its bonus level, `current` reached, 120 points into the level in progress of
/// a span of `span`; `extra` adds fields of the instance and `claims` the claim states of the second level.
ProgressionModelPtr Season(int current, const QString& extra,
                           const QString& claims = R"({"redeemable":"claimed"})", int span = 500) {
    // The points follow from the current level: 2 gives 320 accrued, 200 as the last requirement
    // and, with the default span, 700 as the next, so 120 of 500. The single arg calls fill %1 to
    // %4 in rising order and the last call fills %5 and %6 together, so a new placeholder must fit
    // into that order.
    const QString json = QString(R"({"id":"i1","current_level":%1,"max_level":3,"accrued_value":%2,
        "last_required_value":%3,"next_required_value":%4 %5,
        "progression_definition":{"id":"s1","has_bonus_loop":true,"end_at":"2027-01-01T00:00:00Z",
          "level_definitions":[
            {"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":{"redeemable":"claimed","bonus_redeemable":"pending"}},
            {"id":"l1","sort_key":1,"level_requirement":100,"redeemable":{"coins":5},"bonus_redeemable":{"gems":5},
             "claim_state":%6},
            {"id":"l2","sort_key":2,"level_requirement":200,"redeemable":{"coins":5},
             "claim_state":{"redeemable":"in_progress"}}],
          "bonus_level_definitions":[{"id":"b","sort_key":3,"level_requirement":500,"redeemable":{"coins":5}}]}})")
                             .arg(current)
                             .arg(current * 100 + 120)
                             .arg(current * 100)
                             .arg(current * 100 + span)
                             .arg(extra, claims);
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

class LevelItemViewTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        root = Instantiate<SceneObject>("ProgressionLevelItemTemplate {}");
        cell = root->GetComponent<ProgressionLevelItemView>();
        ASSERT_TRUE(cell);
    }

    void Fill(const ProgressionModelPtr& season, int index, bool hasExceededCap = true) {
        // A level counts as reached when its index is below the current level: with 2 these are
        // the indexes 0 and 1, while index 2 is the one in progress. The recorded claim and key
        // are not reset here and carry over from one fill to the next.
        cell->Init(season->Levels[index], season, index < season->CurrentLevel(), hasExceededCap,
                   {Lifetime::Forever(), [this](auto, ProgressionLevelModelPtr level) { claimed = level; }},
                   {Lifetime::Forever(), [this](int key) { opened = key; }}, {});
        StepFrames(1);
    }

    bool Shown(const char* name) const { return root->FindDescendant(name)->IsActiveInTree(); }
    QString Text(const char* name) const {
        return root->FindDescendant(name)->GetComponent<TextItem>()->PlainText();
    }
    Ref<Image> Picture(const char* name) const { return root->FindDescendant(name)->GetComponent<Image>(); }

    Ref<SceneObject> root;
    Ref<ProgressionLevelItemView> cell;
    ProgressionLevelModelPtr claimed;
    // The sort keys of these seasons start at 0, so -1 cannot be mistaken for an opened level.
    int opened = -1;
};

TEST_F(LevelItemViewTest, TheBonusLevelOpensOnlyAtTheTopWithThePass) {
    struct Case {
        const char* name;
        int current;
        QString bonus;
        bool locked;
        bool passRequired;
        bool badge;
        bool claim;
        bool passOffer;
    };
    // The bonus level needs both the top level and the pass. With them, 5 completed less 3 claimed
    // leaves something to claim; without the pass the same counts give no badge, and an offer of
    // the pass stands there instead. Below the top the pass is already bought, so the cell is
    // locked without asking for it.
    const QList<Case> cases = {
        {"at the top with the pass", 3,
         R"(,"bonus_purchased":true,"bonus_completed_count":5,"bonus_claimed_count":3)", false, false, true,
         true, false},
        {"at the top without it", 3, R"(,"bonus_completed_count":5,"bonus_claimed_count":3)", true, true,
         false, false, true},
        {"below the top with the pass", 2, R"(,"bonus_purchased":true)", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressionModelPtr season = Season(c.current, c.bonus);
        // Three levels and the bonus level; with fewer, index 3 below would be out of range.
        ASSERT_EQ(season->Levels.size(), 4);
        Fill(season, 3);
        EXPECT_TRUE(Shown("BonusLevel"));
        EXPECT_FALSE(Shown("NormalLevel"));
        EXPECT_EQ(Shown("BonusLevelLocked"), c.locked);
        EXPECT_EQ(Shown("BonusPassRequired"), c.passRequired);
        EXPECT_EQ(Shown("BonusCount"), c.badge);
        EXPECT_EQ(Shown("ClaimBonusLevel"), c.claim);
        EXPECT_EQ(Shown("BonusLevelPassOffer"), c.passOffer);
    }
    // The cell still shows the last case, whose season gives no counts, so the text of its hidden
    // badge is 0.
    EXPECT_EQ(Text("BonusCount"), "0");
    Fill(Season(3, R"(,"bonus_purchased":true,"bonus_completed_count":5,"bonus_claimed_count":3)"), 3);
    EXPECT_EQ(Text("BonusCount"), "2");
    // Within the bonus level its progress reads as points of the loop.
    EXPECT_EQ(Text("BonusProgress"), "120 / 500 XP");
}

TEST_F(LevelItemViewTest, OneClaimButtonStandsForWhatTheLevelHasToClaim) {
    struct Case {
        const char* claims;
        const char* button;
        bool freeMark;
        bool passMark;
    };
    // The button follows from the pair of states, and the mark of a side appears only once that
    // side is claimed. A null button means that none may show, as when the free reward is claimed
    // and the pass reward still pending.
    const QList<Case> cases = {
        {R"({"redeemable":"claimable","bonus_redeemable":"claimable"})", "ClaimBoth", false, false},
        {R"({"redeemable":"claimed","bonus_redeemable":"claimable"})", "ClaimPass", true, false},
        {R"({"redeemable":"claimable","bonus_redeemable":"claimed"})", "ClaimFree", false, true},
        {R"({"redeemable":"claimed","bonus_redeemable":"pending"})", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claims);
        Fill(Season(2, {}, c.claims), 1);
        EXPECT_TRUE(Shown("NormalLevel"));
        EXPECT_FALSE(Shown("BonusLevel"));
        for (const char* button : {"ClaimBoth", "ClaimPass", "ClaimFree"}) {
            // The names are compared by content, since == on two char pointers would compare
            // addresses. With a null button the first condition already fails, so all three
            // buttons are expected to be hidden.
            EXPECT_EQ(Shown(button), c.button && qstrcmp(button, c.button) == 0) << button;
        }
        EXPECT_EQ(Shown("FreeClaimed"), c.freeMark);
        EXPECT_EQ(Shown("PassClaimed"), c.passMark);
    }
    // A level whose pass reward is empty shows no pass reward, nor its lock.
    EXPECT_TRUE(Shown("PassRewards"));
    // The last case left the pass rewards showing, so this fill has to hide them and not merely
    // leave them alone.
    Fill(Season(2, {}, R"({"redeemable":"claimed","bonus_redeemable":"empty"})"), 1);
    EXPECT_FALSE(Shown("PassRewards"));
    EXPECT_FALSE(Shown("PassLocked"));

    // Any of them claims the level; the badge opens it by its sort key.
    Fill(Season(2, {}, R"({"redeemable":"claimable"})"), 1);
    root->FindDescendant("ClaimFree")->GetComponent<Button>()->Click();
    // Ends the test here if nothing was claimed, because the next line reads through the pointer.
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->LevelId(), "l1");
    root->FindDescendant("OpenLevel")->GetComponent<Button>()->Click();
    EXPECT_EQ(opened, 1);
}

TEST_F(LevelItemViewTest, OnlyTheLevelInProgressFillsItsRingInPart) {
    // A span of 480 makes the 120 points a quarter, 120 / 480 = 0.25, which a float holds exactly.
    const ProgressionModelPtr season = Season(2, {}, R"({"redeemable":"claimed"})", 480);
    Fill(season, 2);
    EXPECT_TRUE(cell->IsLevelInProgress());
    EXPECT_FLOAT_EQ(Picture("LevelRing")->FillAmount(), 0.25F);
    // Index 1 lies below the current level 2, so its ring stays visible and full and does not take
    // on the season's progress.
    Fill(season, 1);
    EXPECT_FALSE(cell->IsLevelInProgress());
    EXPECT_TRUE(Shown("LevelRing"));
    EXPECT_FLOAT_EQ(Picture("LevelRing")->FillAmount(), 1.0F);
    // A level that spans nothing is full, not a division by zero.
    Fill(Season(2, {}, R"({"redeemable":"claimed"})", 0), 2);
    // The last and next requirements are both 200 here, so the share would be 120 / 0.
    EXPECT_FLOAT_EQ(Picture("LevelRing")->FillAmount(), 1.0F);
}

TEST_F(LevelItemViewTest, TheDesignSwitchesFollowThePassTheLevelReachedAndItsProgress) {
    // The sprite is read anew at each call, since a fill may change it.
    const auto lock = [this] { return Picture("PassLocked")->GetSprite(); };
    Fill(Season(2, {}), 1);
    EXPECT_TRUE(Shown("LevelPassOffer"));
    EXPECT_EQ(lock(), Icons::SpriteOf("lock"));
    EXPECT_EQ(Picture("LevelMark")->GetSprite(), Icons::SpriteOf("star"));
    Fill(Season(2, R"(,"bonus_purchased":true)"), 1);
    EXPECT_FALSE(Shown("LevelPassOffer"));
    // Buying the pass removes the offer but not the lock, which stays in view and only changes to
    // the open sprite.
    EXPECT_TRUE(Shown("PassLocked"));
    EXPECT_EQ(lock(), Icons::SpriteOf("lockOpen"));
    Fill(Season(2, R"(,"bonus_purchased":true)"), 2);
    // The level in progress is not reached yet, so its mark is an outline even though it is the
    // current one.
    EXPECT_EQ(Picture("LevelMark")->GetSprite(), Icons::SpriteOf("starOutline"));
    EXPECT_TRUE(Shown("LevelCurrent"));

    // A level just reached leaves its in-progress look to its steps; a cell put away and brought back shows
    // it in full.
    Fill(Season(2, {}), 2, false);
    // The false passed to Fill is hasExceededCap. With the default true the same level showed this
    // look at once, as checked above.
    EXPECT_FALSE(Shown("LevelCurrent"));
    // Init is not called again in between, so the cell itself must bring back the full look when
    // it is switched off and on.
    root->SetActive(false);
    root->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(Shown("LevelCurrent"));
}

} // namespace
} // namespace Vexlin::Progression
