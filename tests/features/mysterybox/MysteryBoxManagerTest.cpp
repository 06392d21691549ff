/*
 * Runs MysteryBoxManager against the sandbox server through start-up, claiming, a change of user,
 * failing answers and the details list. Each test begins signed in as a guest with a new manager,
 * awaits the manager's tasks and then looks at CurrentMysteryBox(), which holds the last box
 * fetched or nothing. Faults and held answers are set on the sandbox before the call they are
 * meant to hit, and an expected log message is announced before the step that causes it.
 */
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "engine/records/Json.h"
#include "engine/time/Clock.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace MysteryBox;

using Claim = MysteryBoxService::ClaimResultCode;
using Details = MysteryBoxDetailService::FetchDetailsResultCode;

class MysteryBoxManagerTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SignInAsGuest();
        // Comes after the sign-in, so the manager is made when there is already a user to fetch a
        // box for.
        manager = MysteryBoxManager::Create();
    }

    SingletonRef<MysteryBoxManager> manager;
};

TEST_F(MysteryBoxManagerTest, AClaimMovesTheNextBoxOnAndAnEarlyOneIsNotClaimableYet) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    ASSERT_TRUE(manager->CurrentMysteryBox());
    // A new guest's box can be claimed at once; the five seconds only absorb the gap between the
    // server's clock reading and this one.
    EXPECT_LE(manager->CurrentMysteryBox()->NextClaimableTime(), Clock::UtcNow() + TimeSpan::FromSeconds(5));

    const auto claimed = Await(manager->ClaimMysteryBoxAsync());
    EXPECT_EQ(claimed.code, Claim::SUCCESS);
    ASSERT_TRUE(claimed.model && claimed.model->RedemptionResponse());
    EXPECT_EQ(claimed.model->RedemptionResponse()->GetRedemptionResponseData()->Coins, 250);
    EXPECT_EQ(claimed.model->ContainerType(), "Pack");
    // The wait is about a day, so 23 hours leaves an hour of slack and still proves that the claim
    // moved the time on.
    EXPECT_GT(manager->CurrentMysteryBox()->NextClaimableTime(), Clock::UtcNow() + TimeSpan::FromHours(23));

    ExpectProblem("MysteryBoxService failed to claim: The next mystery box is not ready yet");
    const auto early = Await(manager->ClaimMysteryBoxAsync());
    EXPECT_EQ(early.code, Claim::NOT_CLAIMABLE_YET);
    EXPECT_EQ(early.message, "The next mystery box is not ready yet");
    EXPECT_FALSE(early.model);
}

TEST_F(MysteryBoxManagerTest, AnotherUsersSignInForgetsTheBoxBefore) {
    ASSERT_TRUE(Await(manager->StartupAsync()));
    ASSERT_EQ(Await(manager->ClaimMysteryBoxAsync()).code, Claim::SUCCESS);
    // Holding the answer puts the change of user between request and answer, which is the case
    // where an old box could come back.
    sandbox.HoldNext(MysteryBoxService::GET_NEXT_MYSTERY_BOX_TIME_ENDPOINT);
    const Task<std::shared_ptr<MysteryBoxInfoModel>> late = manager->FetchMysteryBoxAsync();
    StepUntilHeld();

    // The guest's next box is a day away; the home spotlight would show that wait to the next user.
    SignInAs("FoilFinder");
    // Checked before the held answer is released, so it is the sign-in itself that must clear the
    // box.
    EXPECT_FALSE(manager->CurrentMysteryBox());
    sandbox.ReleaseAnswers();
    ASSERT_TRUE(StepUntil([&] { return late.IsCompleted(); }));
    EXPECT_FALSE(late.Result()) << "an answer for the user before is dropped";
    EXPECT_FALSE(manager->CurrentMysteryBox());
    ASSERT_TRUE(Await(manager->FetchMysteryBoxAsync()));
    EXPECT_LE(manager->CurrentMysteryBox()->NextClaimableTime(), Clock::UtcNow() + TimeSpan::FromSeconds(5));
}

TEST_F(MysteryBoxManagerTest, FailuresAreLoggedAndGiveNothingAndStartUpStillSucceeds) {
    // The error code 13400 has to reappear in the log line, while start-up still returns true and
    // leaves no box.
    sandbox.FailNext(MysteryBoxService::GET_NEXT_MYSTERY_BOX_TIME_ENDPOINT, 400, 13400);
    ExpectProblem("Fetch MysteryBox returned an error 13400");
    EXPECT_TRUE(Await(manager->StartupAsync()));
    EXPECT_FALSE(manager->CurrentMysteryBox());

    // A dropped answer takes another path than a refused one: there is no error code, and the log
    // speaks of null.
    sandbox.DropNext(MysteryBoxService::GET_NEXT_MYSTERY_BOX_TIME_ENDPOINT);
    ExpectProblem("Fetch Mystery Box returned null");
    EXPECT_FALSE(Await(manager->FetchMysteryBoxAsync()));

    sandbox.FailNext(MysteryBoxService::CLAIM_MYSTERY_BOX_ENDPOINT);
    AllowProblem("MysteryBoxService failed to claim");
    EXPECT_EQ(Await(manager->ClaimMysteryBoxAsync()).code, Claim::UNKNOWN_ERROR);
}

TEST_F(MysteryBoxManagerTest, TheDetailsListTheSetsWithTheirVariantsAndACancelledFetchSaysSo) {
    const auto details = Await(manager->FetchMysteryBoxDetailsAsync());
    ASSERT_EQ(details.code, Details::SUCCESS);
    ASSERT_FALSE(details.model->Summaries().isEmpty());
    const MysteryBoxDetailSummaryModel& set = details.model->Summaries().first();
    EXPECT_FALSE(set.SetName.isEmpty());
    ASSERT_FALSE(set.Waves.isEmpty());
    ASSERT_FALSE(set.Waves.first().Variants.isEmpty());
    EXPECT_GT(set.Waves.first().Variants.first().MaxCardCount, 0);

    CancellationSource cancel;
    // Nothing is stepped between the request and Cancel(), so the answer does not get to complete
    // the task first.
    const auto pending = manager->FetchMysteryBoxDetailsAsync(cancel.Token());
    cancel.Cancel();
    const auto cancelled = Await(pending);
    EXPECT_EQ(cancelled.code, Details::CANCELLED);
    EXPECT_EQ(cancelled.message, "Cancelled");

    // A set without waves must read as an empty list, so that code looping over Waves needs no
    // special case.
    const MysteryBoxDetailModel withoutWaves(FromJson<MysteryBoxDetailData>(
        QByteArray(R"({"id": "box", "summaries": [{"set_id": "s", "set_name": "Set"}]})")));
    ASSERT_EQ(withoutWaves.Summaries().size(), 1);
    EXPECT_TRUE(withoutWaves.Summaries().first().Waves.isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
