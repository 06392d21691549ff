/*
 * Checks how a score is turned into a percentile and how often the table behind it is fetched. The
 * lookup is tested on a table built by hand, the fetching against a sandbox server whose request
 * count shows whether the manager answered from what it had kept. The player prefs carry the table
 * and the time of the last refresh from one manager to the next, so a second manager created in
 * the same test acts as a new run of the app.
 */
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/time/DateTimeUtility.h"
#include "features/collectionscore/business/CollectionScorePercentileManager.h"
#include "features/collectionscore/data/CollectionScorePercentileService.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/engine/EngineTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace CollectionScore;

constexpr auto Endpoint = CollectionScorePercentileService::FetchCollectionScorePercentilesEndpoint;

using PercentileTable = EngineTest;

/// Thresholds 10, 20, ... 220 at the percentiles 0, 5, ... 95, 99, 100.
CollectionScorePercentileData RisingTable() {
    CollectionScorePercentileData data;
    // The pointers must stay in rising order of percentile, since a threshold's value comes from
    // its position: index 0 gets 10, index 19 (Percentile95) gets 200 and index 21 gets 220. Their
    // number has to match PercentileGroupCount.
    double* thresholds[] = {&data.Percentile0,  &data.Percentile5,  &data.Percentile10, &data.Percentile15,
                            &data.Percentile20, &data.Percentile25, &data.Percentile30, &data.Percentile35,
                            &data.Percentile40, &data.Percentile45, &data.Percentile50, &data.Percentile55,
                            &data.Percentile60, &data.Percentile65, &data.Percentile70, &data.Percentile75,
                            &data.Percentile80, &data.Percentile85, &data.Percentile90, &data.Percentile95,
                            &data.Percentile99, &data.Percentile100};
    for (int index = 0; index < CollectionScorePercentile::PercentileGroupCount; ++index) {
        *thresholds[index] = (index + 1) * 10;
    }
    return data;
}

TEST_F(PercentileTable, AScoreReachesTheLastThresholdAtOrBelowIt) {
    const CollectionScorePercentile table(RisingTable());
    // A score of 5 is under the lowest threshold and still gets 0. A score of 215 lies between 210
    // and 220, so it keeps the 0.99 of the lower one, with no interpolation.
    const std::pair<double, float> cases[] = {{5, 0.0F},    {10, 0.0F},   {19.99, 0.0F}, {20, 0.05F},
                                              {200, 0.95F}, {215, 0.99F}, {220, 1.0F},   {1e9, 1.0F}};
    for (const auto& [score, percentile] : cases) {
        EXPECT_FLOAT_EQ(table.GetPercentile(score), percentile) << score;
    }
    ExpectProblem("Attempting to create CollectionScorePercentile with invalid data!");
    EXPECT_FLOAT_EQ(CollectionScorePercentile(std::nullopt).GetPercentile(3), 1.0F);
}

class CollectionScorePercentileTest : public ServerTest {
protected:
    CollectionScorePercentileTest() { SignInAs(); }

    // The sandbox counts the requests of both managers, so the number goes on rising after the
    // restart.
    size_t Fetches() { return sandbox.Requests(Endpoint).size(); }

    // As a member it is created before the constructor's body signs in. The test calls
    // StartupAsync itself, after the sign-in.
    SingletonRef<CollectionScorePercentileManager> manager = CollectionScorePercentileManager::Create();
};

TEST_F(CollectionScorePercentileTest, TheTableIsFetchedOnceAUtcDayAndKeptAcrossRuns) {
    // The stored object holds no thresholds. Startup still succeeds, but no table is cached.
    NorkaPlayerPrefs::CollectionScorePercentile.SetValue("{}");
    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_FALSE(manager->Cached());

    const auto [fetched, table] = Await(manager->FetchCollectionScorePercentiles(false));
    ASSERT_TRUE(fetched);
    ASSERT_TRUE(table);
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(sandbox.Requests(Endpoint).back().Json().at("sorts"),
              boost::json::parse(R"([{"created_at": false}])"));
    EXPECT_FLOAT_EQ(table->GetPercentile(table->Data()->Percentile95), 0.95F);

    EXPECT_EQ(Await(manager->FetchCollectionScorePercentiles(false)).second, table) << "the same UTC day";
    EXPECT_EQ(Fetches(), 1u);
    // Passing true fetches again even on the same day.
    Await(manager->FetchCollectionScorePercentiles(true));
    EXPECT_EQ(Fetches(), 2u);

    // A new run reads the stored table; yesterday's refresh makes the next call fetch.
    const SingletonRef<CollectionScorePercentileManager> restarted =
        CollectionScorePercentileManager::Create();
    EXPECT_TRUE(Await(restarted->StartupAsync()));
    ASSERT_TRUE(restarted->Cached());
    EXPECT_EQ(restarted->Cached()->Data()->Percentile95, table->Data()->Percentile95);
    // The date is changed after startup and still leads to a fetch, so the manager goes by the
    // stored value at the time of the call.
    NorkaPlayerPrefs::LastPercentileRefresh.SetValue(DateTimeUtility::UtcNow().AddDays(-1));
    ExpectProblem("The sandbox was told to fail");
    sandbox.FailNext(Endpoint, 500, 10000);
    const auto [failed, none] = Await(restarted->FetchCollectionScorePercentiles(false));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(none);
    // The failed request counts as well. The caller gets no table from it, although the cached one
    // is kept.
    EXPECT_EQ(Fetches(), 3u);
    EXPECT_TRUE(restarted->Cached()) << "a failure keeps the table in use";
}

} // namespace
} // namespace Vexlin::Testing
