/*
 * Checks the life of a timed reward: fetched, claimed, counting down, and cached per user. The
 * manager talks to the sandbox server and reports through the global event dispatcher, so the
 * fixture collects the ids from both events and the tests compare those lists. The last test needs
 * no server data: it builds rewards by hand under a fixed clock.
 */
#include "features/timedclaimables/business/TimedClaimableManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "engine/time/Clock.h"
#include "features/profile/business/ProfileManager.h"
#include "features/timedclaimables/business/TimedClaimableEvents.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace TimedClaimables;
using Code = TimedClaimableService::ClaimResultCode;

class TimedClaimableManagerTest : public ServerTest, public LifetimeOwner {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
        // The profile is loaded before the manager exists, as the first test reads its coins and
        // compares them after the claim.
        Await(profiles->FetchBundleCurrentProfile());
        manager = TimedClaimableManager::Create();
        // The fixture is a LifetimeOwner and registers itself as the owner of both listeners,
        // which write into its own lists.
        GlobalEventDispatcher::Dispatcher().AddListener<CoinRewardReadyEvent>(
            this, [this](const CoinRewardReadyEvent& ready) { readyEvents.append(ready.claimableId); });
        GlobalEventDispatcher::Dispatcher().AddListener<CoinRewardClaimedEvent>(
            this,
            [this](const CoinRewardClaimedEvent& claimed) { claimedEvents.append(claimed.claimableId); });
    }

    /// A reward of `period`, last claimed at `lastClaimed`.
    static TimedClaimablePtr Claimed(const QString& id, const QString& period, const QString& lastClaimed) {
        auto data = std::make_shared<TimedClaimableData>();
        data->Id = id;
        data->Period = period;
        data->CapPeriod = "none";
        TimedClaimData claim;
        claim.LastClaimedDate = lastClaimed;
        return std::make_shared<TimedClaimable>(data, TimedClaim(claim));
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<TimedClaimableManager> manager;
    QStringList readyEvents;
    QStringList claimedEvents;
};

TEST_F(TimedClaimableManagerTest, ADueRewardIsClaimedOnceAndThenCountsDownToTheNextDay) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    // Starting up succeeds without asking the server; the first request comes with the fetch
    // below.
    EXPECT_TRUE(sandbox.Requests(TimedClaimableService::FetchTimedClaimableEndpoint).empty());

    const TimedClaimablePtr current = Await(manager->FetchCurrentTimedClaimableAsync());
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Id(), "timed-daily-coins");
    EXPECT_TRUE(current->IsClaimable());
    EXPECT_FALSE(current->Claim());
    EXPECT_EQ(current->GetSpotlightTitle(), "100 coins");
    // A reward that is already due isn't announced as ready; the event belongs to one that is
    // still waiting, as the second fetch shows.
    EXPECT_TRUE(readyEvents.isEmpty());

    const int coinsBefore = Profile::ProfileManager::CurrentProfile()->Coins();
    const auto claimed = Await(manager->ClaimAsync(current));
    EXPECT_EQ(claimed.code, Code::SUCCESS);
    ASSERT_TRUE(claimed.claimable && claimed.claimable->Claim());
    EXPECT_FALSE(claimed.claimable->IsClaimable());
    EXPECT_EQ(claimedEvents, QStringList{"timed-daily-coins"});
    // The profile is read again through CurrentProfile, so this checks that the claim has already
    // credited the 100 coins locally.
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Coins(), coinsBefore + 100);

    // The next fetch counts down to midnight UTC, and announces that moment.
    const TimedClaimablePtr waiting = Await(manager->FetchCurrentTimedClaimableAsync());
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->IsClaimable());
    EXPECT_EQ(waiting->GetSpotlightClaimableTime(), Clock::UtcNow().Date().AddDays(1));
    EXPECT_EQ(readyEvents, QStringList{"timed-daily-coins"});

    // Announced before the call, since the refusal is logged while the claim runs. The refused
    // claim returns no reward and sends no second claimed event.
    ExpectProblem("TimedClaimableService failed to claim: This reward can't be claimed again yet");
    const auto early = Await(manager->ClaimAsync(waiting));
    EXPECT_EQ(early.code, Code::NOT_CLAIMABLE_YET);
    EXPECT_FALSE(early.claimable);
    EXPECT_EQ(claimedEvents.size(), 1);
}

TEST_F(TimedClaimableManagerTest, MissingRewardsAreRefusedWithoutARequestAndFailedFetchesGiveNothing) {
    // The null pointer is typed because ClaimAsync also takes an id as text, as used further down.
    // Null is refused by the manager and an empty id by the service, both before a request is
    // sent.
    const auto none = Await(manager->ClaimAsync(TimedClaimablePtr()));
    EXPECT_EQ(none.code, Code::INVALID_REQUEST_DATA);
    EXPECT_EQ(none.message, "Null timedClaimable");
    const auto empty = Await(TimedClaimableService::Instance()->ClaimAsync(profiles->ProfileId(), QString()));
    EXPECT_EQ(empty.code, Code::INVALID_REQUEST_DATA);
    EXPECT_TRUE(sandbox.Requests(TimedClaimableService::ClaimEndpoint).empty());

    ExpectProblem("TimedClaimableService failed to claim: Unknown error");
    sandbox.DropNext(TimedClaimableService::ClaimEndpoint);
    EXPECT_EQ(Await(manager->ClaimAsync("timed-daily-coins")).code, Code::UNKNOWN_ERROR);

    // Fills the cache, so that the failed fetch below has something it could wrongly wipe.
    const QList<TimedClaimablePtr> cached = Await(manager->FetchAsync(true));
    ASSERT_EQ(cached.size(), 1);
    AllowProblem(TimedClaimableService::FetchTimedClaimableEndpoint);
    sandbox.FailNext(TimedClaimableService::FetchTimedClaimableEndpoint, 500);
    // A failed fetch returns an empty list to its caller but leaves the cache alone, so
    // FetchCachedAsync still finds the one reward.
    EXPECT_TRUE(Await(manager->FetchAsync(true)).isEmpty());
    ASSERT_TRUE(manager->CachedTimedClaimables());
    EXPECT_EQ(manager->CachedTimedClaimables()->size(), 1);
    EXPECT_EQ(Await(manager->FetchCachedAsync()).size(), 1);
}

TEST_F(TimedClaimableManagerTest, AnotherUsersSignInKeepsNoneOfTheRewardsBefore) {
    Await(manager->FetchCachedAsync());
    ASSERT_TRUE(manager->CachedTimedClaimables());
    // The cache is gone as soon as the sign-in is done, without a call to the manager, so no
    // reward of the first user can be shown to the second.
    SignInAs("FoilFinder");
    EXPECT_FALSE(manager->CachedTimedClaimables()) << "the next read asks for the new user's rewards";
}

TEST_F(TimedClaimableManagerTest, TheSoonestWaitingRewardIsTheFirstOfTheShortestWaits) {
    // Fixed before the rewards are read, because each wait is measured from this time.
    Clock::SetUtcNow(DateTime::Utc(2024, 5, 2, 10, 30));
    // Waits of 13.5 h, half an hour and half an hour; the claimable one is no candidate.
    const QList<TimedClaimablePtr> list = {
        Claimed("day", "day", "2024-05-02T08:00:00Z"), Claimed("hour-1", "hour", "2024-05-02T10:00:00Z"),
        Claimed("hour-2", "hour", "2024-05-02T10:20:00Z"), Claimed("due", "hour", "2024-05-02T09:00:00Z")};
    // Waits end on the clock's boundaries, not a full period after the claim: claims at 10:00 and
    // 10:20 both become ready at 11:00. That makes a tie, and the earlier entry in the list wins.
    // The reward claimed at 09:00 has been ready since 10:00, so a list holding only that one
    // gives null.
    EXPECT_EQ(TimedClaimableManager::SoonestWaiting(list)->Id(), "hour-1");
    EXPECT_FALSE(TimedClaimableManager::SoonestWaiting({list[3]}));
}

} // namespace
} // namespace Vexlin::Testing
