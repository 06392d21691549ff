/*
 * Runs the trophy manager against the sandbox server and checks its batching, caching, retries and
 * the counts of one profile. The fixture signs in, creates the manager and collects real
 * definition ids, which the tests use as their input. Requests are counted at the sandbox, so a
 * test can tell an answer from the cache from one that was fetched. Faults are queued just before
 * the calls that should meet them.
 */
#include "features/trophies/business/TrophyManager.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Trophies;

constexpr auto FindDefinitions = TrophyService::FIND_TROPHY_DEFINITIONS_ENDPOINT;

// Declaration order matters: the sign-in that fills profileId runs before the manager is created,
// and both precede the constructor body.
class TrophyManagerTest : public ServerTest {
protected:
    TrophyManagerTest() {
        // Asked of the service and not of the manager, so the manager's cache still has to be
        // filled by the tests. They use up to ids[2], hence at least three definitions.
        const auto [all, error] = Await(TrophyService::Instance()->FindTrophyDefinitions({}));
        EXPECT_TRUE(all && all->size() >= 3) << error.toStdString();
        for (const TrophyDefinition& definition : all.value_or(QList<TrophyDefinition>{})) {
            ids.append(definition.Id);
        }
        sandbox.ClearFaults();
    }

    // Includes the fixture's own request, so tests compare against a value taken beforehand.
    size_t Finds() { return sandbox.Requests(FindDefinitions).size(); }

    QString profileId = SignInAs();
    SingletonRef<TrophyManager> manager = TrophyManager::Create();
    QStringList ids;
};

TEST_F(TrophyManagerTest, LookUpsOfOneFrameShareOneRequestAndRepeatsComeFromTheCache) {
    const size_t before = Finds();
    // Both look-ups start before either is awaited; that is what lets them share a request.
    // Awaiting the first one here would split them into two.
    const auto first = manager->GetGroupedTrophyDefinitionsAsync({ids[0]});
    const auto second = manager->GetGroupedTrophyDefinitionsAsync({ids[1], "", ids[1]});
    EXPECT_EQ(Await(first).first->Keys(), QStringList{ids[0]});
    EXPECT_EQ(Await(second).first->Keys(), QStringList{ids[1]});
    // Two look-ups add one request. Its filter names each id once: the empty id and the repeated
    // ids[1] are dropped.
    ASSERT_EQ(Finds(), before + 1);
    EXPECT_EQ(sandbox.Requests(FindDefinitions).back().Json().at("filter_fields"),
              boost::json::parse(QString(R"({"id": ["%1", "%2"]})").arg(ids[0], ids[1]).toStdString()));

    const auto [cached, error] = Await(manager->GetGroupedTrophyDefinitionsAsync({ids[0], "", ids[0]}));
    EXPECT_EQ(cached->Keys(), QStringList{ids[0]});
    EXPECT_EQ(error, "");
    EXPECT_EQ(Finds(), before + 1);
    // With only an empty id nothing is left to ask for, and the call ends in an error.
    EXPECT_EQ(Await(manager->GetGroupedTrophyDefinitionsAsync({""})).second, "Invalid request data");
}

TEST_F(TrophyManagerTest, AnAnswerComesWholeFromTheFetchEvenWhenTheCacheCannotHoldIt) {
    // The cache may hold one entry while three are asked for, so an answer gathered from the cache
    // afterwards would lose some of them.
    manager->TrophyCache().SetMaxCount(1);
    manager->TrophyCache().SetMaxCountDelta(1);
    const auto [found, error] = Await(manager->GetGroupedTrophyDefinitionsAsync(ids.mid(0, 3)));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Keys(), ids.mid(0, 3));
}

TEST_F(TrophyManagerTest, AFailedSharedFetchIsTriedAgainForEachLookUp) {
    AllowProblem("Trophy request returned an error!");
    // One queued fault hits the shared fetch; each look-up then tries again and succeeds.
    sandbox.FailNext(FindDefinitions);
    const auto first = manager->GetGroupedTrophyDefinitionsAsync({ids[0]});
    const auto second = manager->GetGroupedTrophyDefinitionsAsync({ids[1]});
    EXPECT_TRUE(Await(first).first);
    EXPECT_TRUE(Await(second).first);

    // This time the fault also covers the second try, so the look-up gives up and returns the
    // error.
    sandbox.FailNext(FindDefinitions, 500, 0, 2);
    const auto [alone, error] = Await(manager->GetGroupedTrophyDefinitionsAsync({ids[2]}));
    EXPECT_FALSE(alone);
    EXPECT_TRUE(error.startsWith("Trophy request returned an error!")) << error.toStdString();
}

TEST_F(TrophyManagerTest, EarnedTrophiesAndCountsAreTheProfilesOwn) {
    const auto before = Await(manager->GetTrophyCountAsync(profileId));
    ASSERT_TRUE(before);
    sandbox.Grant(
        boost::json::parse(
            QString(R"({"trophies": ["%1"], "profile_id": "%2"})").arg(ids[2], profileId).toStdString())
            .as_object());
    // The grant happens on the server, so the count must be read anew: 4 before would have to
    // become 5.
    EXPECT_EQ(Await(manager->GetTrophyCountAsync(profileId)), *before + 1);
    const auto some = Await(TrophyService::Instance()->GetTrophyCountByIDs(profileId, {ids[2]}));
    EXPECT_EQ(some, 1);

    const auto earned = Await(manager->GetEarnedTrophyInstancesAsync(
        TrophyService::TrophyInstanceRequest(profileId, false, QString())));
    ASSERT_TRUE(earned);
    ASSERT_FALSE(earned->isEmpty());
    // The trophy granted above is expected at the front of the list.
    const TrophyModelPtr newest = earned->first();
    EXPECT_TRUE(newest->HasInstanceData());
    EXPECT_EQ(newest->DefinitionId(), ids[2]);
    EXPECT_EQ(newest->OwnerID(), profileId);
    EXPECT_FALSE(newest->EarnedAtDate().IsMinValue());
    EXPECT_TRUE(
        newest->GetPropertyFieldValue(TrophyModel::Property::Image_Small).ToString().endsWith("-s@2x.png"));

    sandbox.FailNext(TrophyService::TROPHY_COUNT_ENDPOINT);
    ExpectProblem("Trophy count request returned an error!");
    // A failed request gives no value, which keeps it apart from a count of 0.
    EXPECT_FALSE(Await(manager->GetTrophyCountAsync(profileId)));
}

} // namespace
} // namespace Vexlin::Testing
