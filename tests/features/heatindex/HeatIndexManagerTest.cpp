/*
 * Checks the heat tiers and the heat leaderboard from the manager down to the sandbox server,
 * along with the card field that displays a tier. Tiers are cached at start-up and later answers
 * are merged into that cache, so lookups and the card field depend on start-up having run.
 * Leaderboard pages are asked for each time and work even while the feature is off.
 */
#include "features/heatindex/business/HeatIndexManager.h"
#include "engine/controls/Graphic.h"
#include "engine/objects/SceneObject.h"
#include "engine/typography/TextItem.h"
#include "features/heatindex/presentation/HeatPropertyField.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace HeatIndex;

constexpr auto Tiers = HeatIndexService::FIND_HEAT_INDEX_TIERS_ENDPOINT;

class HeatIndexManagerTest : public ServerTest {
protected:
    // The feature is switched on in the settings, since tiers are not requested without it.
    HeatIndexManagerTest() : ServerTest("[FeatureStates]\nHeatIndex = On\n") {}

    // Members are initialised in the order they are declared, so the player is signed in before
    // the manager is created.
    QString profileId = SignInAs();
    SingletonRef<HeatIndexManager> manager = HeatIndexManager::Create();
};

TEST_F(HeatIndexManagerTest, StartUpCachesTheTiersWithTheirBonusAndColour) {
    EXPECT_FALSE(manager->GetAllHeatTier());
    // Before start-up there is no cache, yet a lookup answers with a message and does not fail.
    EXPECT_EQ(manager->GetCachedHeatTier("t9").second, "No Heat Index Tier found with ID t9");
    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_EQ(sandbox.Requests(Tiers).back().Json().at("page_count"), 150);
    ASSERT_TRUE(manager->ContainsHeatTier("1-on-fire"));
    const auto [hottest, error] = manager->GetCachedHeatTier("1-on-fire");
    // A null error string marks success, and the tier may be read only then.
    EXPECT_TRUE(error.isNull());
    EXPECT_EQ(hottest->BonusPercentage(), "+50%");
    EXPECT_EQ(manager->GetCachedHeatTier("3-warm").first->BonusPercentage(), "+12%");
    EXPECT_EQ(hottest->ColorHex(), "#ff5a36");
    // An empty id is looked up like any other, which leaves the message ending in a space.
    EXPECT_EQ(manager->GetCachedHeatTier("").second, "No Heat Index Tier found with ID ");
}

TEST_F(HeatIndexManagerTest, ACardsHeatFieldNamesAndColoursItsTierAndHidesAnUnknownOne) {
    const Ref<SceneObject> holder = Instantiate(R"(Item {
        HeatPropertyField { heatIndexDisplayObjects: [shown]; heatIndexDisplayText: name; heatIndexColor: swatch }
        Item { id: shown; objectName: "Shown" }
        Text { id: name; objectName: "Name" }
        RawImage { id: swatch; objectName: "Swatch" }
    })");
    const Ref<HeatPropertyField> field = holder->GetComponent<HeatPropertyField>();
    const auto shown = [&] { return holder->Find("Shown")->IsActive(); };
    // An unknown tier is no failure of the field: success stays true, the message says why, and
    // the display objects are hidden.
    EXPECT_EQ(Await(field->SetValue("1-on-fire")),
              TaskOutcome({true, "No Heat Index Tier found with ID 1-on-fire"}))
        << "no tiers before start-up";
    EXPECT_FALSE(shown());

    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_EQ(Await(field->SetValue("1-on-fire")), TaskOutcome::Success());
    EXPECT_TRUE(shown());
    EXPECT_EQ(holder->Find("Name")->GetComponent<TextItem>()->PlainText(), "On Fire");
    EXPECT_EQ(QColor(holder->Find("Swatch")->GetComponent<Graphic>()->GetColor()).name(), "#ff5a36");

    // The field was showing On Fire until now, so this also proves that an unknown tier hides what
    // was visible before.
    EXPECT_EQ(Await(field->SetValue("heat-9")),
              TaskOutcome({true, "No Heat Index Tier found with ID heat-9"}));
    EXPECT_FALSE(shown());
    // A known tier is set first so that the display is visible again; otherwise the empty value
    // would have nothing to hide.
    EXPECT_TRUE(Await(field->SetValue("2-hot")).success);
    EXPECT_EQ(Await(field->SetValue("")), TaskOutcome::Success());
    EXPECT_FALSE(shown()) << "a card without a tier";
    // An empty string means a card without a tier and succeeds, while a value that holds nothing
    // at all is refused.
    EXPECT_FALSE(Await(field->SetValue(Value())).success);
}

TEST_F(HeatIndexManagerTest, ALaterAnswerMergesIntoTheCache) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    const int before = static_cast<int>(manager->GetAllHeatTier()->size());
    // The answer changes one known tier. Its multiplier of 1.375 is a bonus of 37.5 percent, shown
    // rounded as +38%, and its negative colour becomes the clear colour.
    sandbox.AnswerNext(Tiers, boost::json::parse(R"({"status": 200, "data": {"contest_heat_index_tiers": [
        {"id": "1-on-fire", "display_name": "Blazing", "heat_multiplier": 1.375, "color": -5}]}})"));
    const auto [fresh, error] = Await(manager->GetHeatIndexTiersAsync(1, 10));
    ASSERT_TRUE(fresh);
    // The call returns only the tiers of this answer, while the cache keeps its size because the
    // id was already in it.
    EXPECT_EQ(fresh->Keys(), QStringList{"1-on-fire"});
    EXPECT_EQ(static_cast<int>(manager->GetAllHeatTier()->size()), before);
    const auto blazing = manager->GetCachedHeatTier("1-on-fire").first;
    EXPECT_EQ(blazing->DisplayName(), "Blazing");
    EXPECT_EQ(blazing->BonusPercentage(), "+38%");
    EXPECT_EQ(blazing->GetColor(), Color::Clear());
    EXPECT_TRUE(manager->ContainsHeatTier("2-hot"));

    // The failure and the expected log message are both set up before the call. A failed request
    // returns no tiers and leaves the cache as it was.
    sandbox.FailNext(Tiers);
    ExpectProblem("Heat Index request returned an error!");
    EXPECT_FALSE(Await(manager->GetHeatIndexTiersAsync(1, 10)).first);
    EXPECT_TRUE(manager->ContainsHeatTier("2-hot"));
}

TEST_F(HeatIndexManagerTest, LeaderboardPagesRankPlayersWithTheirTier) {
    const auto page = Await(manager->GetLeaderboardEntriesAsync(1, 5));
    ASSERT_TRUE(page.Entries);
    ASSERT_EQ(page.Entries->size(), 5);
    // The total covers the whole league and not the page, so it is far above the five entries
    // asked for.
    EXPECT_GE(page.TotalCount, 120) << "the league's every player";
    EXPECT_EQ(page.Entries->first().Rank(), 1);
    EXPECT_EQ(page.Entries->first().HeatTierIndex(), "1-on-fire");
    EXPECT_FALSE(page.Entries->first().ContestPlayerDataFullName().isEmpty());
    const auto body = sandbox.Requests(HeatIndexService::FIND_HEAT_INDEX_LEADERBOARDS_ENDPOINT).back().Json();
    // The subtype picks the heat leaderboard, and the app goes out in lower case.
    EXPECT_EQ(body.at("filter_fields").at("subtype"), "heat_index");
    EXPECT_EQ(body.at("filter_fields").at("app"), "zezezuve");

    sandbox.AnswerNext(HeatIndexService::FIND_HEAT_INDEX_LEADERBOARDS_ENDPOINT,
                       boost::json::parse(R"({"status": 200, "data": {"leaderboard": {"total_count": 7}}})"));
    const auto bare = Await(manager->GetLeaderboardEntriesAsync(2, 5));
    // Without an entry list the entries are null and not merely empty, but the total of 7 still
    // comes through.
    EXPECT_FALSE(bare.Entries);
    EXPECT_EQ(bare.TotalCount, 7);
}

// Runs with the feature off and signs nobody in, so the test can show that tiers need no request
// and do so itself before the leaderboard call.
class HeatIndexOffTest : public ServerTest {
protected:
    HeatIndexOffTest() : ServerTest("[FeatureStates]\nHeatIndex = Off\n") {}
};

TEST_F(HeatIndexOffTest, WhileTheFeatureIsOffTiersAreNotAskedForButTheLeaderboardIs) {
    const auto manager = HeatIndexManager::Create();
    EXPECT_EQ(manager->Enabled(), false);
    const auto [tiers, error] = Await(manager->GetHeatIndexTiersAsync(1, 10));
    EXPECT_FALSE(tiers);
    // No tiers and no error: switched off is not reported as a failure, so callers have to allow
    // for both being null.
    EXPECT_TRUE(error.isNull());
    EXPECT_TRUE(sandbox.Requests(Tiers).empty());
    SignInAs();
    EXPECT_TRUE(Await(manager->GetLeaderboardEntriesAsync(1, 3)).Entries);
}

} // namespace
} // namespace Vexlin::Testing
