/*
 * Runs MissionManager against a sandbox server and follows missions from generation through
 * fetching, counting and claiming to their timed refresh. The manager keeps a list and a count,
 * and MakeDirty makes the next read of the list go to the server. Listen stands in for an open
 * screen by recording each MissionsUpdated announcement, which matters because the list refreshes
 * itself only while someone listens. Time is moved by hand, and the number of requests per
 * endpoint shows whether an answer was cached, shared or asked for again.
 */
#include "features/missions/business/MissionManager.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Missions;
using Result = MissionManager::ClaimMissionResult;

// LifetimeOwner is a base so that the fixture itself can be named as the owner of the handler
// added in Listen.
class MissionManagerTest : public ServerTest, public LifetimeOwner {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
        Await(profiles->FetchBundleCurrentProfile());
    }

    // Each test opts in, since having a listener changes what the manager does when a period ends.
    void Listen() {
        manager->MissionsUpdated.Add(this,
                                     [this](const MissionsPtr& missions) { announced.append(missions); });
    }

    /// The sandbox refuses requests stamped far from its own time, so both clocks move.
    void Step(Seconds time) {
        sandbox.AdvanceClock(time.count());
        StepTime(time);
    }

    size_t Fetches() { return sandbox.Requests(MissionService::FETCH_MISSIONS_ENDPOINT).size(); }

    MissionPtr Find(const MissionsPtr& missions, const QString& definition) {
        for (const MissionPtr& mission : missions->GetMissions()) {
            if (mission->DefinitionId() == definition) {
                return mission;
            }
        }
        return nullptr;
    }

    // Scripts one answer with a single claimable daily mission. The argument is pasted in as raw
    // JSON, so it has to be a whole object such as {"daily":3600}. Later fetches get the sandbox's
    // ordinary answer again.
    void AnswerWithTimeLeft(const QString& timeLeft) {
        sandbox.AnswerNext(MissionService::FETCH_MISSIONS_ENDPOINT,
                           boost::json::parse(QString(R"({"status":200,"data":{"quest_instances":[{"id":"q1",
                               "status":"claimable","quest_definition":{"periodicity":"daily"}}],"time_left":%1}})")
                                                  .arg(timeLeft)
                                                  .toStdString()));
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<MissionManager> manager = MissionManager::Create();
    QList<MissionsPtr> announced;
};

TEST_F(MissionManagerTest, StartupGeneratesAndTwoReadersOfAStaleCacheShareOneRequest) {
    // Missions seen in a form that cannot be read count as none seen, and start-up goes on.
    NorkaPlayerPrefs::missionNotificationsViewed.SetValue("[\"q1\",");
    ExpectProblem("MissionManager could not read the viewed missions");
    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_TRUE(manager->ViewedMissionKeys().isEmpty());
    EXPECT_EQ(sandbox.Requests(MissionService::GENERATE_MISSIONS_ENDPOINT).size(), 1u);
    EXPECT_EQ(Fetches(), 0u);

    Task<MissionsPtr> first = manager->GetMissionsAsync();
    Task<MissionsPtr> second = manager->GetMissionsAsync();
    // The second reader gets null instead of a list: only the caller that started the fetch
    // receives its result. Callers must therefore take null as "no list for you", not as an empty
    // mailbox of missions.
    EXPECT_EQ(Await(second), nullptr);
    const MissionsPtr missions = Await(first);
    ASSERT_TRUE(missions);
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(missions->GetMissions().size(), 7);
    EXPECT_EQ(missions->FilterByMissionPeriodicity(Mission::MissionPeriodicity::Daily).size(), 3);
    const MissionPtr trio = Find(missions, "daily-collect");
    ASSERT_TRUE(trio);
    EXPECT_EQ(trio->CurrentCount(), 3);
    EXPECT_EQ(trio->TotalCount(), 6);
    EXPECT_EQ(Await(manager->GetNotificationCountAsync(false)), 1);
    // Once the list is loaded, a count that need not be fresh is answered without touching the
    // count endpoint. Only the forced ask below sends a request.
    EXPECT_TRUE(sandbox.Requests(MissionService::MISSION_COUNT_ENDPOINT).empty());
    EXPECT_EQ(Await(manager->GetNotificationCountAsync(true)), 1);
    EXPECT_EQ(sandbox.Requests(MissionService::MISSION_COUNT_ENDPOINT).size(), 1u);

    TabMissionFilter ftue;
    ftue.isFUTE = true;
    EXPECT_EQ(Await(manager->GetFilteredMissions(ftue)).size(), 1);
    // The first filter keeps 1 mission of the 7, while this one lifts the split and returns them
    // all.
    TabMissionFilter all;
    all.BothFUTEAndNormal = true;
    EXPECT_EQ(Await(manager->GetFilteredMissions(all)).size(), 7);
}

TEST_F(MissionManagerTest, AnotherUsersSignInKeepsNothingOfTheMissionsBefore) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    ASSERT_TRUE(Await(manager->GetMissionsAsync()));
    EXPECT_EQ(Await(manager->GetNotificationCountAsync(false)), 1);
    sandbox.HoldNext(MissionService::MISSION_COUNT_ENDPOINT);
    const Task<std::optional<int>> lateCount = manager->GetNotificationCountAsync(true);
    // The count must be on its way before the next sign-in, or it would not belong to the user
    // before.
    StepUntilHeld();

    SignInAs("FoilFinder");
    EXPECT_EQ(manager->CachedMissions(), nullptr);
    // The held request is already included here, so the + 1 below stands for the new user's ask
    // alone.
    const auto counted = sandbox.Requests(MissionService::MISSION_COUNT_ENDPOINT).size();
    sandbox.ReleaseAnswers();
    EXPECT_EQ(Await(lateCount), std::nullopt) << "a count asked for the user before is dropped";
    Await(manager->GetNotificationCountAsync(false));
    EXPECT_EQ(sandbox.Requests(MissionService::MISSION_COUNT_ENDPOINT).size(), counted + 1)
        << "nothing is answered from the count of the user before";
    const size_t fetches = Fetches();
    Await(manager->GetMissionsAsync());
    EXPECT_EQ(Fetches(), fetches + 1) << "the next read asks for the new user's missions";
}

TEST_F(MissionManagerTest, ACountOnItsWayServesAnAskThatWouldTakeACachedOne) {
    ExpectAnAskWithoutForceToJoinTheCountOnItsWay(
        MissionService::MISSION_COUNT_ENDPOINT,
        [this](bool refresh) { return manager->GetNotificationCountAsync(refresh); }, 1);
    const auto counted = [this] { return sandbox.Requests(MissionService::MISSION_COUNT_ENDPOINT).size(); };

    // Missions made while a count is on its way may be missing from it, so the next ask asks again.
    // Another session in between leaves nothing cached.
    SignInAs("FoilFinder");
    SignInAs("DemoCollector");
    sandbox.HoldNext(MissionService::MISSION_COUNT_ENDPOINT);
    const Task<std::optional<int>> before = manager->GetNotificationCountAsync(true);
    StepUntilHeld();
    EXPECT_TRUE(Await(manager->GenerateMissionsAsync()));
    const Task<std::optional<int>> after = manager->GetNotificationCountAsync(false);
    // These frames give the second ask time to go out while the first is still held. Releasing the
    // answers earlier would let it be served by the first count.
    StepFrames(3);
    // The total runs from the start of the test and so includes what the shared helper sent. A
    // change to the number of asks in that helper changes this figure.
    EXPECT_EQ(counted(), 4u);
    sandbox.ReleaseAnswers();
    EXPECT_EQ(Await(before), 1);
    EXPECT_EQ(Await(after), 1);
}

TEST_F(MissionManagerTest, AClaimDeliversLowersTheCountAndASecondIsNotFound) {
    Listen();
    manager->MakeDirty();
    const MissionsPtr missions = Await(manager->GetMissionsAsync());
    ASSERT_TRUE(missions);
    const MissionPtr ready = Find(missions, "daily-open-pack");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->Status(), Mission::MissionStatus::Claimable);
    const int coins = Profile::ProfileManager::CurrentProfile()->Coins();

    const auto claimed = Await(manager->ClaimMissionAsync(ready));
    EXPECT_EQ(claimed.code, Result::SUCCESS);
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Coins(), coins + 50);
    // The mission object obtained before the claim is itself updated, so a screen that holds it
    // sees the new status without another fetch.
    EXPECT_EQ(ready->Status(), Mission::MissionStatus::Claimed);
    EXPECT_EQ(Await(manager->GetNotificationCountAsync(false)), 0);
    // The handler was added before the first fetch, so the two announcements cover both the fetch
    // and the claim.
    EXPECT_EQ(announced.size(), 2);
    const auto sent = sandbox.Requests(MissionService::CLAIM_MISSION_ENDPOINT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json().at("quest_instance_id").as_string(), ready->InstanceId().toStdString());
    EXPECT_EQ(sent[0].Json().at("profile_id").as_string(), profiles->ProfileId().toStdString());

    ExpectProblem("MissionManager failed to claim: This mission has nothing to claim");
    const auto again = Await(manager->ClaimMissionAsync(ready));
    // The local status does not stop a second claim: it is sent, and the server's refusal is
    // turned into this code. A general server failure, as scripted below, becomes UNKNOWN_ERROR.
    EXPECT_EQ(again.code, Result::NOT_FOUND_IN_DATABASE);

    sandbox.FailNext(MissionService::CLAIM_MISSION_ENDPOINT, 500, 10000);
    ExpectProblem("MissionManager failed to claim");
    EXPECT_EQ(Await(manager->ClaimMissionAsync(ready)).code, Result::UNKNOWN_ERROR);
}

TEST_F(MissionManagerTest, TheListIsRefreshedOnceWhenItsPeriodEndsWhileAScreenListens) {
    AnswerWithTimeLeft(R"({"daily":3600})");
    manager->MakeDirty();
    ASSERT_TRUE(Await(manager->GetMissionsAsync()));
    // Two hours are well past the 3600 seconds left, yet nothing is fetched because no one listens
    // yet.
    Step(2h);
    EXPECT_EQ(Fetches(), 1u);

    Listen();
    AnswerWithTimeLeft(R"({"daily":3600,"weekly":7200})");
    manager->MakeDirty();
    ASSERT_TRUE(Await(manager->GetMissionsAsync()));
    // The shorter of the two periods decides. After 3590 seconds the daily one has 10 left and
    // nothing happens, and the next 20 bring the time to 3610, which is past its end.
    Step(3590s);
    EXPECT_EQ(Fetches(), 2u);
    Step(20s);
    EXPECT_TRUE(StepUntil([&] { return Fetches() > 2u; }));
    // An expired session token sends that one fetch twice; nothing follows it.
    const size_t fetches = Fetches();
    Step(60s);
    EXPECT_EQ(Fetches(), fetches);
}

TEST_F(MissionManagerTest, AnAnswerThatIsAlreadyOutOfDateIsAskedAgainLaterAndLater) {
    Listen();
    AnswerWithTimeLeft(R"({"daily":0})");
    manager->MakeDirty();
    ASSERT_TRUE(Await(manager->GetMissionsAsync()));
    sandbox.FailNext(MissionService::FETCH_MISSIONS_ENDPOINT, 500, 10000, 0);
    // The answer had no time left, yet the retry is delayed: none after 4 seconds, one by 6. That
    // retry fails, and the next wait is longer: none after 9 more seconds, one by 11. Without a
    // growing delay, such an answer would cause a constant stream of requests.
    StepTime(4s);
    EXPECT_EQ(Fetches(), 1u);
    StepTime(2s);
    EXPECT_TRUE(StepUntil([&] { return Fetches() == 2u; }));
    StepTime(9s);
    EXPECT_EQ(Fetches(), 2u);
    StepTime(2s);
    EXPECT_TRUE(StepUntil([&] { return Fetches() == 3u; }));
}

TEST_F(MissionManagerTest, TheAchievementSamplesGoToTheirCallerAlone) {
    Listen();
    MissionsPtr samples;
    manager->GetAchievements([&](const MissionsPtr& missions) { samples = missions; });
    // There is no await before this check, so the callback must have run inside GetAchievements.
    // The lambda refers to a local variable and relies on that as well.
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->GetMissions().size(), 2);
    EXPECT_EQ(samples->GetMissions()[0]->CurrentCount(), 35);
    EXPECT_EQ(samples->GetMissions()[0]->TotalCount(), 47);
    EXPECT_EQ(samples->GetMissions()[0]->Status(), Mission::MissionStatus::NotAvailable);
    EXPECT_EQ(samples->GetMissions()[1]->CurrentCount(), 34);
    // The listener was added only so that an announcement would be noticed. The samples must reach
    // neither it nor the cached list.
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(manager->CachedMissions(), nullptr);
}

} // namespace
} // namespace Vexlin::Testing
