#include "core/assets/TextureManager.h"
#include "core/images/DiskCacheManager.h"
#include "core/images/MemoryCacheManager.h"
#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationManager.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "engine/typography/TextItem.h"
#include "features/progression/business/ProgressionManager.h"
#include "features/progression/presentation/ProgressionSpotlightView.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Progression;

/// Instance `id` of a season of three levels, at level `current`, ending at `end`; `extra` adds fields of
/// the season, `own` fields of the collector's instance.
ProgressionModelPtr Season(const QString& id, const QString& title, int current, const QString& extra = {},
                           const QString& end = "2027-06-01T00:00:00Z", const QString& own = {}) {
    const QString json = QString(R"({"id":"%1","current_level":%3,"max_level":3,"accrued_value":%4, %9
        "last_required_value":%5,"next_required_value":%6,"next_rewards":{"redeemable":{"coins":5}},
        "progression_definition":{"id":"d-%1","title":"%2","end_at":"%8" %7,
          "level_definitions":[
            {"id":"l0","sort_key":0,"level_requirement":0,"redeemable":{"coins":5}},
            {"id":"l1","sort_key":1,"level_requirement":100,"redeemable":{"coins":5}},
            {"id":"l2","sort_key":2,"level_requirement":200,"redeemable":{"coins":5}}]}})")
                             .arg(id, title)
                             .arg(current)
                             .arg(current * 100 + 20)
                             .arg(current * 100)
                             .arg(current * 100 + 100)
                             .arg(extra, end, own);
    return std::make_shared<ProgressionModel>(FromJson<ProgressionInstanceDTO>(json.toUtf8()));
}

/// The season's home module as the home screen holds it, following the main progression.
class SpotlightControllerTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs();
        // The module shows its season's picture.
        Await(MemoryCacheManager::Create()->StartupAsync());
        Await(DiskCacheManager::Create()->StartupAsync());
        Await(TextureManager::Create()->StartupAsync());
    }

    void Create() {
        root = Instantiate<SceneObject>("ProgressionSpotlightTemplate {}");
        StepFrames(2);
    }

    void Announce(const ProgressionModelPtr& model) {
        manager->OnMainProgressionUpdate.Raise(model);
        StepFrames(2);
    }

    bool Shown(const char* name) const { return root->FindDescendant(name)->IsActiveInTree(); }
    QString TextOf(const char* name) const {
        return root->FindDescendant(name)->GetComponent<TextItem>()->PlainText();
    }
    static QString LevelOf(int level) { return I2Loc::Get("Progressions/LEVEL_OF", {level, 3}); }

    SingletonRef<ProgressionManager> manager = ProgressionManager::Create();
    Ref<SceneObject> root;
};

TEST_F(SpotlightControllerTest, EachChangeOfSeasonIsDrawnInFullAndTheSameSeasonMovesOnlyItsFigures) {
    // The first answer fails: the module says there is no season rather than waiting for good.
    sandbox.FailNext(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT);
    ExpectProblem(" - ");
    Create();
    ASSERT_TRUE(StepUntil([&] { return Shown("SpotlightNoData"); }));
    EXPECT_FALSE(Shown("SpotlightSeasonTitle"));

    struct Case {
        const char* name;
        ProgressionModelPtr model;
        const char* title; // none: the no-data content
        int level;
    };
    const QList<Case> cases = {
        {"a season after none", Season("i1", "Spring", 1), "Spring", 1},
        {"the same season a level on", Season("i1", "Spring renamed", 2), "Spring", 2},
        {"another season", Season("i2", "Summer", 1), "Summer", 1},
        {"none after a season", nullptr, nullptr, 0},
        {"the season back", Season("i2", "Summer", 2), "Summer", 2},
        {"an ended one", Season("i3", "Autumn", 1, R"(,"status":"ended")"), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Announce(c.model);
        EXPECT_EQ(Shown("SpotlightNoData"), c.title == nullptr);
        if (c.title) {
            EXPECT_EQ(TextOf("SpotlightSeasonTitle"), c.title);
            EXPECT_EQ(TextOf("SpotlightLevel"), LevelOf(c.level));
            EXPECT_EQ(TextOf("SpotlightPoints"), "20 / 100 XP");
            EXPECT_TRUE(Shown("OpenSeason"));
            EXPECT_TRUE(Shown("SpotlightRewardOpen"));
        }
    }
}

// At the top level the status stands where the count was; the bar shows the level again only in the
// bonus level of a pass bought.
TEST_F(SpotlightControllerTest, TheTopLevelSaysWhatIsLeftInPlaceOfTheCount) {
    Create();
    ASSERT_TRUE(StepUntil([&] { return Shown("SpotlightSeasonTitle"); }));
    struct Case {
        const char* name;
        ProgressionModelPtr model;
        QString status; // empty: the count shows
        const char* count;
    };
    const QString loop = R"(,"has_bonus_loop":true)";
    const QString end = "2027-06-01T00:00:00Z";
    const QList<Case> cases = {
        {"below the top", Season("a", "A", 1), {}, "20 / 100 XP"},
        {"the top without a bonus running", Season("b", "B", 3), I2Loc::Get("Progressions/SEASON_COMPLETE"),
         "0 / 0"},
        {"the top with a bonus not bought", Season("c", "C", 3, loop, end, R"("is_bonus_active":true,)"),
         I2Loc::Get("Progressions/UNLOCK_BONUS_REWARDS").toUpper(), "0 / 0"},
        {"the bonus level",
         Season("d", "D", 3, loop, end, R"("is_bonus_active":true,"bonus_purchased":true,)"),
         {},
         "20 / 100 XP"},
        {"back below the top in another season", Season("e", "E", 2), {}, "20 / 100 XP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Announce(c.model);
        ASSERT_TRUE(StepUntil([&] { return Shown("SpotlightPoints") == c.status.isEmpty(); }));
        EXPECT_EQ(Shown("SpotlightXp"), !c.status.isEmpty());
        if (!c.status.isEmpty()) {
            EXPECT_EQ(TextOf("SpotlightXp"), c.status);
        }
        EXPECT_EQ(TextOf("SpotlightPoints"), c.count);
    }
}

TEST_F(SpotlightControllerTest, ASeasonGoneBeforeItsEndCountsDownNoMore) {
    Create();
    ASSERT_TRUE(StepUntil([&] { return Shown("SpotlightSeasonTitle"); }));
    const QString soon = Clock::UtcNow().AddSeconds(2).ToQDateTime().toString(Qt::ISODate);
    Announce(Season("i1", "Spring", 1, {}, soon));
    ASSERT_TRUE(Shown("SpotlightSeasonTitle"));

    // The season can no longer be read; its end passes while the module says so, and nothing is fetched.
    Announce(nullptr);
    const size_t fetches = sandbox.Requests(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT).size();
    StepTime(4s);
    EXPECT_TRUE(Shown("SpotlightNoData"));
    EXPECT_EQ(sandbox.Requests(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT).size(), fetches);
}

// The module asks for the season itself, except while the first summary, asked by the header before it,
// is on its way: that answer is announced to the module as well. One asked for the user before is dropped
// when it comes, so the module does not wait for it.
TEST_F(SpotlightControllerTest, AsksForTheSeasonUnlessTheFirstSummaryIsOnItsWay) {
    const QString summary = ProgressionService::PROGRESSION_SUMMARY_ENDPOINT;
    struct Case {
        const char* name;
        bool askedBefore;
        bool answeredBefore;
        bool signedOutSince;
        size_t asked;
    };
    const QList<Case> cases = {
        {"nothing asked yet", false, false, false, 1},
        {"the first summary on its way", true, false, false, 1},
        {"the first summary answered", true, true, false, 2},
        {"the user before's summary on its way", true, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager = ProgressionManager::Create();
        const size_t before = sandbox.Requests(summary).size();
        if (c.askedBefore) {
            if (!c.answeredBefore) {
                sandbox.HoldNext(summary);
            }
            const Task<> header = manager->RefreshProgressionSummary();
            if (c.answeredBefore) {
                Await(header);
            } else {
                ASSERT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 1; }));
            }
        }
        if (c.signedOutSince) {
            AuthorizationManager::SignedOut.Raise();
            SignInAs();
        }
        Create();
        sandbox.ReleaseAnswers();
        ASSERT_TRUE(StepUntil([&] { return Shown("SpotlightSeasonTitle"); }));
        EXPECT_EQ(sandbox.Requests(summary).size() - before, c.asked);
        Destroy(root);
        StepFrames(1);
    }
}

} // namespace
} // namespace Vexlin::Testing
