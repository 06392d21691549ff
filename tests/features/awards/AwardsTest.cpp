/*
 * Checks the award models on their own and then the awards manager against the sandbox. The model
 * tests feed JSON to the models and look at status, counts and missing values. The manager tests
 * follow an award from being granted, through its claim, to the lowered count, and show what is
 * kept after a failure and dropped after a sign-out. The marks of claimable awards are shared
 * state: the manager fills them, and variant models elsewhere read them.
 */
#include "core/session/AuthorizationManager.h"
#include "features/awards/business/AwardsManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/sets/data/SetModel.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/app/TestSettings.h"

#include "engine/records/Json.h"
#include "tests/support/engine/EngineTest.h"

#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Awards;

// The tests rely on the sandbox holding a granted, unclaimed award for this variant when they
// begin.
constexpr auto CompletedVariant = "matchday-wave-1-base";

using AwardModels = EngineTest;

TEST_F(AwardModels, StatusFollowsTheInstanceFirstThenTheDefinition) {
    struct Case {
        const char* json;
        AwardStatus status;
    };
    // An instance status decides whenever there is one, even an unknown one: "lost" reads as
    // expired although the definition is available. With no status at all the award is expired
    // too.
    for (const Case& c : {
             Case{R"({"definition_status": "available"})", AwardStatus::Available},
             Case{R"({"definition_status": "available", "instance_status": "claimed"})",
                  AwardStatus::Claimed},
             Case{R"({"instance_status": "granted"})", AwardStatus::Claimable},
             Case{R"({"instance_status": "lost", "definition_status": "available"})", AwardStatus::Expired},
             Case{R"({"definition_status": "expired"})", AwardStatus::Expired},
             Case{R"({})", AwardStatus::Expired},
         }) {
        EXPECT_EQ(AwardModel(FromJson<AwardData>(c.json)).Status(), c.status) << c.json;
    }

    // The definition arrives inside a list and has an ID and a status of its own, so the checks
    // can tell which of the two each value was taken from.
    const auto instance = FromJson<SetAwardInstance>(
        R"({"id": "i-1", "instance_status": "granted",
            "set_award_definition": [{"id": "a", "instance_status": "claimed", "expiration_date": "2030-01-02T00:00:00Z",
                                      "variant": {"id": "v", "wave_id": "w", "max_card_count": 8}}]})");
    const AwardModel granted(instance);
    EXPECT_EQ(granted.Status(), AwardStatus::Claimable) << "the instance wins over its definition";
    EXPECT_EQ(granted.InstanceId(), "i-1");
    EXPECT_EQ(granted.DefinitionId(), "a");
    EXPECT_EQ(granted.CollectibleCount(), 8);
    EXPECT_EQ(granted.VariantId(), "v");
    EXPECT_EQ(granted.ExpirationTime(), DateTime::ParseOrMin("2030-01-02T00:00:00Z"));
    // Dates missing from the record read as the minimum value, so callers test for that instead of
    // for null.
    EXPECT_TRUE(granted.GiveOutTime().IsMinValue());
    EXPECT_TRUE(granted.EarnedAt().IsMinValue());

    // An instance without a definition is reported, but the model stays usable: it keeps its own
    // ID and gives a count of 0 and null IDs for the rest.
    ExpectProblem("Invalid award data!");
    const AwardModel empty(FromJson<SetAwardInstance>(R"({"id": "i-2", "instance_status": "odd"})"));
    EXPECT_EQ(empty.Status(), AwardStatus::Expired);
    EXPECT_EQ(empty.InstanceId(), "i-2");
    EXPECT_EQ(empty.CollectibleCount(), 0);
    EXPECT_TRUE(empty.WaveId().isNull());
}

TEST_F(AwardModels, ProgressAndGrantedAwardsCountWhatTheyHold) {
    // Count pairs what is owned with what the award's variant requires, here 5 of 8. Without an
    // award the required number is 0.
    const AwardProgressModel withAward(FromJson<AwardProgressData>(
        R"({"progress": 5, "set_id": "s", "set_award_definition": [{"variant": {"id": "v", "wave_id": "w", "max_card_count": 8}}]})"));
    EXPECT_EQ(withAward.Count(), std::pair(5, 8));
    EXPECT_EQ(withAward.WaveId(), "w");
    const AwardProgressModel without(FromJson<AwardProgressData>(R"({"progress": 3, "set_id": "s"})"));
    EXPECT_EQ(without.Count(), std::pair(3, 0));
    EXPECT_FALSE(without.Award);
    EXPECT_TRUE(without.VariantId().isNull());

    const GrantedAwardsModel granted(FromJson<QList<GrantedAwardData>>(
        R"([{"set_id": "s", "wave_id": "w", "variant_id": "v"}, {"set_id": "s", "wave_id": "w", "variant_id": "v"},
            {"set_id": "t", "wave_id": "x", "variant_id": "y"}])"));
    // Three grants are held, but two are for the same variant, so the distinct ones are "v" and
    // "y".
    EXPECT_EQ(granted.GetNumVariantsWithClaimableAwards(), 2);
    EXPECT_TRUE(granted.ContainsSetId("t"));
    // "v" is known only as a variant, and the lookups by set, wave and variant do not mix.
    EXPECT_FALSE(granted.ContainsWaveId("v"));
}

TEST_F(AwardModels, AwardMarksBelongToTheEditionTheyWereFetchedIn) {
    UseSettings("", "Quennel");
    GrantedAwards::SetCurrent(std::make_shared<const GrantedAwardsModel>(
        FromJson<QList<GrantedAwardData>>(R"([{"set_id": "s", "wave_id": "w", "variant_id": "v"}])")));
    EXPECT_TRUE(GrantedAwards::DoesVariantHaveClaimableAward("v"));
    ASSERT_TRUE(GameConfig::SetApp(GameConfig::AppName::Ostrel));
    EXPECT_FALSE(GrantedAwards::DoesSetHaveClaimableAward("s")) << "another edition's marks";
    // If the marks were merely hidden while the other edition was on, they would be back at this
    // point.
    ASSERT_TRUE(GameConfig::SetApp(GameConfig::DefaultApp()));
    EXPECT_FALSE(GrantedAwards::DoesVariantHaveClaimableAward("v")) << "they were dropped, not hidden";
}

class AwardsTest : public ServerTest {
protected:
    // The managers below are members, so they already exist when this body runs. Signing in comes
    // first, because the profile fetched is that of the signed-in user.
    AwardsTest() {
        SignInAs();
        Await(profiles->FetchBundleCurrentProfile());
    }

    // Gives an empty object when nothing was sent, so a following at() throws instead of reading a
    // request that does not exist.
    boost::json::object LastBody(const char* endpoint) {
        const auto requests = sandbox.Requests(endpoint);
        return requests.empty() ? boost::json::object() : requests.back().Json().as_object();
    }

    // Members are destroyed in reverse order, so the profile manager is created before the awards
    // manager and outlives it.
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<AwardsManager> awards = AwardsManager::Create();
};

TEST_F(AwardsTest, ACompletedVariantIsMarkedClaimedOnceAndLeavesTheCount) {
    EXPECT_FALSE(awards->DoesVariantHaveClaimableAward(CompletedVariant));
    // An unforced count gives only what is already known. Nothing has been fetched yet, so the
    // result is empty and no request goes out.
    EXPECT_EQ(Await(awards->FetchNumClaimableCountOnly(false)), std::nullopt);
    EXPECT_TRUE(sandbox.Requests(AwardsService::AWARD_COUNT_ENDPOINT).empty());

    const int granted = Await(awards->RefreshVariantsAndGetNumClaimableAwards(true)).value_or(0);
    EXPECT_GE(granted, 1);
    EXPECT_TRUE(awards->DoesSetHaveClaimableAward("matchday"));
    EXPECT_TRUE(awards->DoesVariantHaveClaimableAward(CompletedVariant));
    // The JSON says nothing about awards, so the flag can come only from the marks loaded by the
    // refresh above.
    EXPECT_TRUE(Sets::VariantModel(FromJson<Sets::VariantData>(R"({"id": "matchday-wave-1-base"})"))
                    .hasClaimableAward);

    const QList<AwardModelPtr> claimable = Await(awards->GetClaimableAwards(10));
    const auto find = LastBody(AwardsService::CLAIMABLE_AWARDS_ENDPOINT);
    EXPECT_EQ(find.at("page_count"), 10);
    EXPECT_EQ(find.at("filter_fields").at("profile_id"),
              boost::json::value(profiles->ProfileId().toStdString()));
    EXPECT_EQ(find.at("filter_fields").at("instance_status"), "granted");
    // This equality also needs the granted awards to fit in the page of 10 asked for above.
    ASSERT_EQ(claimable.size(), granted);
    const auto completed = std::ranges::find_if(
        claimable, [](const AwardModelPtr& award) { return award->VariantId() == CompletedVariant; });
    ASSERT_NE(completed, claimable.end());
    const AwardModelPtr award = *completed;
    EXPECT_EQ(award->Status(), AwardStatus::Claimable);
    EXPECT_EQ(award->VariantId(), CompletedVariant);
    ASSERT_TRUE(award->GetRedeemable());
    EXPECT_TRUE(award->GetRedeemable()->HasCollectibles());

    const auto [instance, redemption] = Await(awards->ClaimAward(award->InstanceId()));
    EXPECT_EQ(LastBody(AwardsService::CLAIM_AWARDS_ENDPOINT).at("set_award_instance_id"),
              boost::json::value(award->InstanceId().toStdString()));
    ASSERT_TRUE(instance);
    ASSERT_TRUE(redemption);
    EXPECT_EQ(instance->InstanceStatus, AwardModel::CLAIMED_STATUS);
    // Puts the instance from the answer into the model held here, after which its status and claim
    // time follow the claim.
    award->ReplaceAwardInstance(instance);
    EXPECT_EQ(award->Status(), AwardStatus::Claimed);
    EXPECT_FALSE(award->ClaimedAt().IsMinValue());

    // The count is forced so that it comes from the server, where one award fewer is now waiting.
    EXPECT_EQ(Await(awards->FetchNumClaimableCountOnly(true)), granted - 1);
    const auto again = Await(awards->ClaimAward(award->InstanceId()));
    EXPECT_FALSE(again.first) << "an award is claimed once";
    EXPECT_FALSE(again.second);
}

TEST_F(AwardsTest, FailuresKeepWhatWasKnown) {
    // The count and the marks must both be loaded before the failures begin, since they are what
    // the manager falls back on.
    const std::optional<int> count = Await(awards->FetchNumClaimableCountOnly(true));
    ASSERT_TRUE(count);
    ASSERT_TRUE(Await(awards->GetGrantedAwards()));
    sandbox.FailNext(AwardsService::AWARD_COUNT_ENDPOINT, 500, 10000);
    EXPECT_EQ(Await(awards->FetchNumClaimableCountOnly(true)), count);
    sandbox.FailNext(AwardsService::GRANTED_AWARDS_ENDPOINT, 500, 10000);
    // The refresh fails at the granted awards, so the earlier count is returned and the earlier
    // marks stay in place.
    EXPECT_EQ(Await(awards->RefreshVariantsAndGetNumClaimableAwards(true)), count);
    EXPECT_TRUE(awards->DoesVariantHaveClaimableAward(CompletedVariant));
    sandbox.FailNext(AwardsService::CLAIMABLE_AWARDS_ENDPOINT, 500, 10000);
    // The list of claimable awards has no earlier value to fall back on and comes back empty. A
    // page count of 0 is sent as 150.
    EXPECT_TRUE(Await(awards->GetClaimableAwards(0)).isEmpty());
    EXPECT_EQ(LastBody(AwardsService::CLAIMABLE_AWARDS_ENDPOINT).at("page_count"), 150);

    AuthorizationManager::SignedOut.Raise();
    EXPECT_FALSE(awards->DoesVariantHaveClaimableAward(CompletedVariant)) << "a sign-out forgets the marks";
    EXPECT_EQ(Await(awards->FetchNumClaimableCountOnly(false)), std::nullopt);
}

// Answers asked for before a sign-out arrive after it: they are the last user's, and the next one never sees
// them.
TEST_F(AwardsTest, AnswersThatArriveAfterASignOutAreNotKeptForTheNextUser) {
    // The holds are set before the calls, so that both answers are caught.
    sandbox.HoldNext(AwardsService::GRANTED_AWARDS_ENDPOINT);
    sandbox.HoldNext(AwardsService::AWARD_COUNT_ENDPOINT);
    const Task<std::optional<int>> granting = awards->RefreshVariantsAndGetNumClaimableAwards(true);
    const Task<std::optional<int>> counting = awards->FetchNumClaimableCountOnly(true);
    // Waits until both requests are held; only then does the sign-out surely fall between question
    // and answer.
    StepUntilHeld(2);
    AuthorizationManager::SignedOut.Raise();
    // The next user is signed in before the release, so the late answers arrive in a session that
    // is not theirs.
    SignInAs("FoilFinder");
    sandbox.ReleaseAnswers();

    // The tasks still finish, but without a value, so the caller that waited is not given the old
    // user's numbers either.
    EXPECT_EQ(Await(granting), std::nullopt);
    EXPECT_EQ(Await(counting), std::nullopt);
    EXPECT_FALSE(awards->DoesVariantHaveClaimableAward(CompletedVariant))
        << "the last user's marks were kept";
    // The unforced count shows only what was kept, which is how a leftover would be noticed.
    EXPECT_EQ(Await(awards->FetchNumClaimableCountOnly(false)), std::nullopt)
        << "the last user's count was kept";
}

TEST_F(AwardsTest, ProgressIsSearchedByTitleAndCountsOwnedAgainstRequired) {
    const auto request = std::make_shared<AwardsService::AwardProgressRequest>("matchday");
    const auto progress = Await(awards->GetAwardProgressAsync(request));
    EXPECT_EQ(LastBody(AwardsService::AWARDS_PROGRESS_ENDPOINT).at("filter_fields").at("title"),
              boost::json::parse(R"({"like": "matchday"})"));
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->size(), 1);
    EXPECT_EQ(progress->first()->SetId(), "matchday");
    // Eight owned of eight required: the set is complete, which goes with the claimable status
    // checked next.
    EXPECT_EQ(progress->first()->Count(), std::pair(8, 8));
    EXPECT_EQ(progress->first()->Award->Status(), AwardStatus::Claimable);

    // A search of blanks alone counts as no search: the title filter is left out, and more than
    // one set comes back.
    const auto all =
        Await(awards->GetAwardProgressAsync(std::make_shared<AwardsService::AwardProgressRequest>("  ")));
    EXPECT_FALSE(
        LastBody(AwardsService::AWARDS_PROGRESS_ENDPOINT).at("filter_fields").as_object().contains("title"));
    ASSERT_TRUE(all);
    EXPECT_GT(all->size(), 1);
}

} // namespace
} // namespace Vexlin::Testing
