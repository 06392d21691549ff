/*
 * Checks how PacksManager gathers look-ups of pack definitions into few requests, caches what it
 * gets and recovers from failures, and how PacksService lists unopened packs. Look-ups started
 * before the next step wait together and share one request, so the tests start several first and
 * await them afterwards. The number of requests that reached the sandbox shows whether sharing,
 * cache or retry was at work.
 */
#include "features/packs/business/PacksManager.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Packs;

constexpr auto FindDefinitions = PacksService::FIND_PACK_DEFINITIONS_ENDPOINT;

class PacksManagerTest : public ServerTest {
protected:
    // Counts from the start of the sandbox, so tests compare it with an earlier reading.
    size_t Finds() { return sandbox.Requests(FindDefinitions).size(); }

    // Members are initialised in the order written, so the guest is signed in before the manager
    // below is created.
    QString profileId = SignInAsGuest();
    SingletonRef<PacksManager> manager = PacksManager::Create();
};

TEST_F(PacksManagerTest, LookUpsOfOneFrameShareOneRequestAndEachGetsItsOwnIds) {
    const size_t before = Finds();
    const auto first = manager->GetGroupedPackDefinitionsAsync({"pack-premier", "pack-elite"});
    const auto second = manager->GetGroupedPackDefinitionsAsync({"pack-elite", "pack-skyline"});
    EXPECT_EQ(Await(first).first->Keys(), QStringList({"pack-premier", "pack-elite"}));
    EXPECT_EQ(Await(second).first->Keys(), QStringList({"pack-elite", "pack-skyline"}));
    ASSERT_EQ(Finds(), before + 1);
    // The shared request holds the ids of both look-ups in the order of their first mention, with
    // pack-elite only once.
    EXPECT_EQ(sandbox.Requests(FindDefinitions).back().Json().at("filter_fields"),
              boost::json::parse(R"({"id": ["pack-premier", "pack-elite", "pack-skyline"]})"));
    EXPECT_EQ(Await(first).first->At("pack-elite")->CardCount, 5);

    // The blank and the repeated id are dropped, and the one left comes from the cache without a
    // request.
    const auto [cached, error] =
        Await(manager->GetGroupedPackDefinitionsAsync({"pack-elite", "", "pack-elite"}));
    EXPECT_EQ(cached->Keys(), QStringList{"pack-elite"});
    EXPECT_EQ(error, "");
    EXPECT_EQ(Finds(), before + 1);
    EXPECT_EQ(Await(manager->GetGroupedPackDefinitionsAsync({""})).second, "Invalid request data");

    manager->ClearCache();
    // After ClearCache() even an id fetched before has to be asked for again.
    EXPECT_TRUE(Await(manager->GetPackDefinitionsAsync({"pack-elite"})).first);
    EXPECT_EQ(Finds(), before + 2);
}

TEST_F(PacksManagerTest, AFailedSharedFetchIsTriedAgainForEachLookUp) {
    AllowProblem("Pack request returned an error!");
    sandbox.FailNext(FindDefinitions);
    const size_t before = Finds();
    const auto first = manager->GetGroupedPackDefinitionsAsync({"pack-premier"});
    const auto second = manager->GetGroupedPackDefinitionsAsync({"pack-elite"});
    const auto third = manager->GetGroupedPackDefinitionsAsync({"pack-legacy"});
    EXPECT_TRUE(Await(first).first);
    EXPECT_TRUE(Await(second).first);
    EXPECT_TRUE(Await(third).first);
    // One shared request that fails, then one retry for each of the three look-ups, makes four.
    EXPECT_EQ(Finds(), before + 4);

    // Two failures hit both the shared request and its retry, so this time the error reaches the
    // caller.
    sandbox.FailNext(FindDefinitions, 500, 0, 2);
    const auto [alone, error] = Await(manager->GetGroupedPackDefinitionsAsync({"pack-crests"}));
    EXPECT_FALSE(alone);
    EXPECT_TRUE(error.startsWith("Pack request returned an error!")) << error.toStdString();

    CancellationSource cancel;
    const auto dropped = manager->GetGroupedPackDefinitionsAsync({"pack-matchday"}, cancel.Token());
    cancel.Cancel();
    EXPECT_EQ(Await(dropped).second, "Cancelled");
}

TEST_F(PacksManagerTest, TheServiceListsAndCountsTheUnopenedPacksOfTheUser) {
    sandbox.Grant(boost::json::parse(R"({"packs": {"pack-premier": 2}})").as_object());
    const auto found = Await(PacksService::Instance()->FindPacksAsync("profile", profileId));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ(found->at(0).PackId, "pack-premier");
    EXPECT_EQ(found->at(0).OwnerId, profileId);
    // The count comes from an endpoint of its own and must agree with the two packs listed above.
    EXPECT_EQ(Await(PacksService::Instance()->FindLimboPackCountOnly()), 2);

    sandbox.FailNext(PacksService::GET_LIMBO_COUNT);
    AllowProblem("Something went wrong when trying to fetch the Mail count");
    // A failed count gives no value, which a caller can tell apart from a count of zero.
    EXPECT_FALSE(Await(PacksService::Instance()->FindLimboPackCountOnly()));
}

} // namespace
} // namespace Vexlin::Testing
