/*
 * Runs the season progression manager against a sandbox server that logs requests and can be told
 * to fail, hold or replace its next answer. A test signs a user in, awaits a fetch, claim or
 * purchase, then checks the returned model, the request sent and what was announced. The fixture
 * collects announcements of the main progression, null included, so that their number and order
 * can be checked as well as the current value. Sandbox overrides and expected problems are set
 * before the call they concern, because an override applies to the next request for its endpoint.
 */
#include "features/progression/business/ProgressionManager.h"
#include "core/session/AuthorizationManager.h"
#include "core/session/SessionPorts.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "tests/support/app/ServerTest.h"

#include "tests/support/app/TrackedEvents.h"
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Progression;

/// The sign-in loads the profile, as in the app.
struct LoadsTheProfile : ISessionProfile {
    void SetCurrentProfileId(const QString&) override {}
    // The result is passed on as it is, so a profile that fails to load also fails the sign-in.
    // The test that changes users relies on this.
    Task<bool> FetchBundleCurrentProfile() override {
        return Profile::ProfileManager::Instance()->FetchBundleCurrentProfile();
    }
    Task<bool> GetPreferences() override { return Profile::ProfileManager::Instance()->GetPreferences(); }
    void SetProfileStatusAsActive(const CancellationToken&) override {}
};

// LifetimeOwner lets the fixture pass itself as the owner of the event handlers it adds. The
// singletons are created afresh with each test's fixture, so no season carries over from one test
// to the next.
class ProgressionManagerTest : public ServerTest, public LifetimeOwner {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Subscribed before a test signs in, so `announced` holds the announcements from the first
        // one on and tests may index into it.
        manager->OnMainProgressionUpdate.Add(
            this, [this](const ProgressionModelPtr& model) { announced.append(model); });
        manager->OnLevelClaimed.Add(this, [this] { ++claims; });
    }

    // The profile is loaded before the manager starts, since gems and purchases are read from the
    // current profile. Startup fetches no season: a test still has to ask for the summary or the
    // hub.
    void SignIn(const QString& user = "DemoCollector") {
        SignInAs(user);
        Await(profiles->FetchBundleCurrentProfile());
        EXPECT_TRUE(Await(manager->StartupAsync()));
    }

    // Counts the models whose ended state equals `ended`, so one helper serves for both the ended
    // and the running seasons.
    static int Count(const QList<ProgressionModelPtr>& models, bool ended) {
        return static_cast<int>(std::count_if(models.begin(), models.end(), [&](const auto& model) {
            return model->IsEndedSeason() == ended;
        }));
    }

    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<ProgressionManager> manager = ProgressionManager::Create();
    // Main progressions in the order announced; a null entry means that listeners were told there
    // is none.
    QList<ProgressionModelPtr> announced;
    int claims = 0;
};

TEST_F(ProgressionManagerTest, TheSummaryGivesTheRunningSeasonAndARefetchAsksForThatInstance) {
    // Before any summary there is no instance to ask for, so the call gives null and sends no
    // request.
    EXPECT_EQ(Await(manager->GetMainCurrentProgression()), nullptr);
    EXPECT_TRUE(sandbox.Requests(ProgressionService::PROGRESSION_CURRENT_INSTANCE_ENDPOINT).empty());

    SignIn();
    EXPECT_FALSE(manager->DataFetched());
    Await(manager->RefreshProgressionSummary());
    EXPECT_TRUE(manager->DataFetched());
    const ProgressionModelPtr main = manager->CurrentMainProgression();
    ASSERT_TRUE(main);
    // The pointers are compared, so the announced model must be the very object the manager holds,
    // and it must be announced once.
    EXPECT_EQ(announced, QList<ProgressionModelPtr>{main});
    EXPECT_EQ(main->CurrentLevel(), 3);
    // The refetch below reads 230 after a grant of 50, so the season stands at 180 here. The
    // current level began at 180 - 80 = 100 and the next begins at 100 + 150 = 250.
    EXPECT_EQ(main->AccruedValue() - main->LastRequiredValue(), 80);
    EXPECT_EQ(main->NextRequiredValue() - main->LastRequiredValue(), 150);
    EXPECT_EQ(main->ClaimableCount(), 2);
    EXPECT_EQ(main->Levels.size(), 11);

    // Experience earned elsewhere comes back through the refetch of the same instance.
    sandbox.Grant({{"xp", 50}});
    const ProgressionModelPtr after = Await(manager->GetMainCurrentProgression());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->AccruedValue(), 230);
    const auto requests = sandbox.Requests(ProgressionService::PROGRESSION_CURRENT_INSTANCE_ENDPOINT);
    // One request in all: neither the call before the sign-in nor the summary went to this
    // endpoint.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Json().at("progression_instance_id").as_string(),
              main->ProgressionInstanceId().toStdString());

    // Without an answer the main progression is gone until the next fetch.
    sandbox.FailNext(ProgressionService::PROGRESSION_CURRENT_INSTANCE_ENDPOINT);
    ExpectProblem(" - ");
    // A failed refetch does not keep the old model: the caller gets null, the current main is
    // cleared and the null is announced.
    EXPECT_EQ(Await(manager->GetMainCurrentProgression()), nullptr);
    EXPECT_EQ(manager->CurrentMainProgression(), nullptr);
    EXPECT_EQ(announced.last(), nullptr);
}

TEST_F(ProgressionManagerTest, TheHubListsEveryClaimableSeasonAndAnUnreadableOneFailsItWhole) {
    SignIn();
    QList<ProgressionModelPtr> hub;
    // Hub announcements go through an event of their own, which carries the whole list rather than
    // the main season alone.
    manager->OnProgressionUpdate.Add(this, [&](const QList<ProgressionModelPtr>& models) { hub = models; });
    const auto models = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(models);
    EXPECT_EQ(hub, *models);
    // The sandbox gives one ended and one running season. Both are listed, but only the running
    // one becomes the main progression.
    EXPECT_EQ(Count(*models, true), 1);
    EXPECT_EQ(Count(*models, false), 1);
    ASSERT_TRUE(manager->CurrentMainProgression());
    EXPECT_FALSE(manager->CurrentMainProgression()->IsEndedSeason());

    // With no running season the ended one is still listed, and there is no main progression.
    sandbox.AnswerNext(ProgressionService::MY_PROGRESSION_ENDPOINT,
                       boost::json::parse(R"({"status":200,"data":{"progression_instances":[
                           {"id":"old","is_current":false,"progression_definition":{"status":"ended"}}]}})"));
    const auto ended = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(ended && ended->size() == 1);
    EXPECT_EQ(manager->CurrentMainProgression(), nullptr);

    // A hub that holds a season that cannot be read fails the fetch whole, and nothing is announced.
    ASSERT_TRUE(Await(manager->GetProgressionHubData()));
    // The replaced answer was used up, so the fetch just above read the sandbox's own seasons
    // again. This main is kept to show that the failing fetch leaves it alone.
    const ProgressionModelPtr main = manager->CurrentMainProgression();
    const qsizetype announcements = announced.size();
    // Emptied so that a hub announcement from the failing fetch would show.
    hub.clear();
    // The first season reads well and is current, the second has a claim state that is not known.
    // Had the readable part been taken, 'fine' would have become the main progression.
    sandbox.AnswerNext(ProgressionService::MY_PROGRESSION_ENDPOINT,
                       boost::json::parse(R"({"status":200,"data":{"progression_instances":[
                           {"id":"fine","is_current":true},
                           {"id":"bad","progression_definition":{"level_definitions":[
                               {"claim_state":{"redeemable":"maybe"}}]}}]}})"));
    ExpectProblem("could not read the progression 'bad'");
    EXPECT_THROW(Await(manager->GetProgressionHubData()), std::exception);
    EXPECT_TRUE(hub.isEmpty());
    EXPECT_EQ(announced.size(), announcements);
    EXPECT_EQ(manager->CurrentMainProgression(), main);

    sandbox.AnswerNext(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT,
                       boost::json::parse(R"({"status":200,"data":{"progression_instance":{"id":"x",
                           "progression_definition":{"level_definitions":[{"claim_state":{"redeemable":"maybe"}}]}}}})"));
    ExpectProblem("could not read the progression 'x'");
    // The summary treats an unreadable season differently from the hub: the await does not throw,
    // the data counts as fetched and null is announced, so listeners can stop waiting.
    Await(manager->RefreshProgressionSummary());
    EXPECT_TRUE(manager->DataFetched());
    EXPECT_EQ(announced.last(), nullptr);
}

TEST_F(ProgressionManagerTest, AnotherUserSeesNoneOfTheSeasonBeforeAndGetsTheirOwn) {
    SignIn();
    Await(manager->RefreshProgressionSummary());
    sandbox.Grant({{"xp", 50}});
    const ProgressionModelPtr before = Await(manager->GetMainCurrentProgression());
    ASSERT_TRUE(before);
    EXPECT_EQ(before->AccruedValue(), 230);
    // Keeps the first user's refetch unanswered across the change of user, to see what becomes of
    // an answer that arrives late.
    sandbox.HoldNext(ProgressionService::PROGRESSION_CURRENT_INSTANCE_ENDPOINT);
    const Task<ProgressionModelPtr> late = manager->GetMainCurrentProgression();
    // The request must have reached the sandbox before the user changes; otherwise it would not
    // belong to the user before.
    StepUntilHeld();

    // As when a guest signs in to an account: no sign-out between the two. The season block of the header
    // is told at once that there is nothing of the user before to show.
    SessionPorts::Profile = std::make_shared<LoadsTheProfile>();
    sandbox.FailNext(Profile::ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ExpectProblem("Something went wrong when fetching profile");
    AllowProblem("Server returned null data on Profile find_one");
    const AuthorizationData::DrovelLoginRequest request{
        .Identifier = "FoilFinder", .AuthType = AuthorizationData::NORKA_AUTH, .Access = "Collect2026"};
    // The profile fetch fails, so the sign-in does too, yet the season of the user before must
    // already be gone.
    EXPECT_FALSE(Await(AuthorizationManager::Instance()->SignIn(request)).Success);
    EXPECT_EQ(manager->CurrentMainProgression(), nullptr);
    // The count is taken after the failed sign-in, and a second of stepped time gives a delayed
    // fetch the chance to show itself.
    const size_t summaries = sandbox.Requests(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT).size();
    StepTime(1s);
    EXPECT_EQ(sandbox.Requests(ProgressionService::PROGRESSION_SUMMARY_ENDPOINT).size(), summaries)
        << "a header without a profile shows no season";
    SignInAs("FoilFinder");
    ASSERT_GE(announced.size(), 3);
    // Entry 0 comes from the summary and entry 1 from the refetch after the grant. Entry 2 is the
    // null told at the change of user, as the held request has announced nothing. The size check
    // above guards this index.
    EXPECT_EQ(announced[2], nullptr);
    sandbox.ReleaseAnswers();
    // Once released, the old call still completes, with null, so whoever awaits it is not left
    // hanging.
    ASSERT_TRUE(StepUntil([&] { return late.IsCompleted(); }));
    EXPECT_EQ(late.Result(), nullptr) << "an answer for the user before is dropped";
    // The test asks for no summary here: the manager fetches it by itself after the sign-in, so
    // the test can only step until it arrives.
    ASSERT_TRUE(StepUntil([&] { return manager->DataFetched(); }));
    const ProgressionModelPtr after = manager->CurrentMainProgression();
    ASSERT_TRUE(after) << "the new user's season is fetched at the sign-in";
    EXPECT_NE(after->ProgressionInstanceId(), before->ProgressionInstanceId());
    EXPECT_NE(after->AccruedValue(), 230);
    EXPECT_EQ(announced.last(), after);

    // A sign-out leaves nothing either, and the same user's relogin keeps what it has.
    const Task<> signedOut = AuthorizationManager::Instance()->LogOutCurrentUser();
    // The log-out is not awaited, so the season has to be cleared by the time the call returns,
    // not when its task finishes.
    EXPECT_EQ(manager->CurrentMainProgression(), nullptr);
    EXPECT_EQ(announced.last(), nullptr);
    SignInAs("FoilFinder");
    ASSERT_TRUE(signedOut.IsCompleted());
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentMainProgression() != nullptr; }));
    const qsizetype announcements = announced.size();
    // Relogin keeps the same user, so the season stays and listeners hear nothing; the unchanged
    // count proves that no null was announced in between.
    EXPECT_TRUE(Await(AuthorizationManager::Instance()->Relogin()).Success);
    EXPECT_TRUE(manager->CurrentMainProgression());
    EXPECT_EQ(announced.size(), announcements);
    // The port is static and outlives the fixture, so the profile loader is taken out again.
    SessionPorts::Profile = nullptr;
}

TEST_F(ProgressionManagerTest, TheHubTakesAFreshPrefetchOnceAndAsksAgainAfterAChange) {
    SignIn();
    // Running total of hub requests, prefetches included. The checks below build on each other, so
    // an extra fetch anywhere shifts all later numbers.
    const auto asked = [this] {
        return sandbox.Requests(ProgressionService::MY_PROGRESSION_ENDPOINT).size();
    };
    // Finds the running season, or null if there is none. It dereferences the optional, so callers
    // assert first that the fetch gave a list.
    const auto mainOf = [](const std::optional<QList<ProgressionModelPtr>>& seasons) {
        const auto running =
            std::ranges::find_if(*seasons, [](const auto& season) { return season->IsCurrent(); });
        return running != seasons->end() ? *running : nullptr;
    };

    // A second tap while the first answer travels asks nothing more, and the hub takes that answer.
    manager->PrefetchProgressionHubData();
    manager->PrefetchProgressionHubData();
    ASSERT_TRUE(Await(manager->GetProgressionHubData()));
    EXPECT_EQ(asked(), 1u);
    ASSERT_TRUE(Await(manager->GetProgressionHubData()));
    EXPECT_EQ(asked(), 2u) << "a prefetch is taken once";

    // An answer older than a few seconds is not shown.
    manager->PrefetchProgressionHubData();
    // One second past the limit makes the prefetch, request 3, too old to use, so the hub sends
    // request 4.
    StepTime(std::chrono::seconds(int(ProgressionManager::HubPrefetchSeconds) + 1));
    ASSERT_TRUE(Await(manager->GetProgressionHubData()));
    EXPECT_EQ(asked(), 4u);

    // Nor is one from before a claim: the claimed level would still show as claimable.
    const auto before = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(before && mainOf(before));
    const ProgressionLevelModelPtr second = mainOf(before)->Levels[1];
    ASSERT_EQ(second->FreeRedeemableClaimStatus, ProgressionLevelModel::ClaimStatus::Claimable);
    manager->PrefetchProgressionHubData();
    // Request 5 was the hub fetch for `before`, and 6 is this prefetch. It has to be sent before
    // the claim, or it would not hold the state from before it.
    ASSERT_TRUE(StepUntil([&] { return asked() == 6u; }));
    ASSERT_TRUE(Await(manager->ClaimLevelAsync(second)).success);
    const auto after = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(after && mainOf(after));
    // The prefetch is still young enough by time; the claim alone makes it unusable, hence request
    // 7.
    EXPECT_EQ(asked(), 7u);
    EXPECT_EQ(mainOf(after)->Levels[1]->FreeRedeemableClaimStatus,
              ProgressionLevelModel::ClaimStatus::Claimed);
}

TEST_F(ProgressionManagerTest, AClaimDeliversOnceAndARefusalCarriesTheServersReason) {
    SignIn();
    const auto models = Await(manager->GetProgressionHubData());
    ASSERT_TRUE(models);
    const ProgressionModelPtr main = manager->CurrentMainProgression();
    ASSERT_TRUE(main);
    const ProgressionLevelModelPtr second = main->Levels[1];
    EXPECT_EQ(second->FreeRedeemableClaimStatus, ProgressionLevelModel::ClaimStatus::Claimable);
    // Read before the claim, so that the reward is checked as a difference and not against a fixed
    // balance.
    const int gems = Profile::ProfileManager::CurrentProfile()->Gems();

    const auto claimed = Await(manager->ClaimLevelAsync(second));
    EXPECT_TRUE(claimed.success) << claimed.error.toStdString();
    EXPECT_EQ(claims, 1);
    // The level's reward of 10 gems is in the current profile once the claim has completed.
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Gems(), gems + 10);
    const auto sent = sandbox.Requests(ProgressionService::PROGRESSION_CLAIM_ENDPOINT);
    ASSERT_EQ(sent.size(), 1u);
    // Levels count from 0 in the list and from 1 in these ids, so index 1 is level 2.
    EXPECT_EQ(sent[0].Json().at("level_definition_id").as_string(), "season-current-level-2");

    // The logged problem carries a prefix, while the result's error holds the bare reason. The
    // claimed event is not raised for a refusal, so `claims` stays at 1.
    ExpectProblem("ProgressionManager failed to claim: This level has nothing left to claim");
    const auto again = Await(manager->ClaimLevelAsync(second));
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.error, "This level has nothing left to claim");
    EXPECT_EQ(claims, 1);

    // The bonus claim names the instance alone.
    ExpectProblem("ProgressionManager failed to claim: This season has no bonus level for this user");
    // With the last argument true the claim goes to the bonus endpoint, and the level id given
    // here must not turn up in the body.
    EXPECT_FALSE(Await(manager->ClaimLevelAsync(main->ProgressionInstanceId(), "ignored", true)).success);
    const auto bonus = sandbox.Requests(ProgressionService::PROGRESSION_BONUS_LEVEL_CLAIM_ENDPOINT);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_FALSE(bonus[0].Json().as_object().contains("level_definition_id"));
}

TEST_F(ProgressionManagerTest, ThePassIsBoughtWithGemsAndRefusedWithoutAskingWhenTheyAreShort) {
    SignIn();
    Await(manager->RefreshProgressionSummary());
    const ProgressionModelPtr main = manager->CurrentMainProgression();
    ASSERT_TRUE(main);
    const int gems = Profile::ProfileManager::CurrentProfile()->Gems();
    const Store::IapCbData bought = Await(manager->PurchaseProgressionBonusPassAsync(main));
    EXPECT_TRUE(bought.Success);
    // The test does not refetch; it steps until the manager's main progression shows the pass as
    // bought. The null check comes first because there may be no main progression at a given step.
    EXPECT_TRUE(StepUntil([&] {
        return manager->CurrentMainProgression() && manager->CurrentMainProgression()->BonusPurchased();
    }));
    EXPECT_EQ(Profile::ProfileManager::CurrentProfile()->Gems(), gems - 500);
    const auto sent = sandbox.Requests(ProgressionService::PROGRESSION_PURCHASE_ENDPOINT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json().at("platform").as_string(), "android");
    EXPECT_EQ(sent[0].Json().at("progression_definition_id").as_string(), "season-current");
    // A pass paid with gems involves no store payment, so the request carries no receipt.
    EXPECT_FALSE(sent[0].Json().as_object().contains("receipt"));
}

TEST_F(ProgressionManagerTest, AShortPurseStopsBeforeThePurchase) {
    SignIn("PackRipper");
    Await(manager->RefreshProgressionSummary());
    const ProgressionModelPtr main = manager->CurrentMainProgression();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->CurrentLevel(), 1);
    EXPECT_FALSE(Await(manager->PurchaseProgressionBonusPassAsync(main)).Success);
    // The manager itself refuses, as the purchase endpoint is never asked.
    EXPECT_TRUE(sandbox.Requests(ProgressionService::PROGRESSION_PURCHASE_ENDPOINT).empty());
}

TEST_F(ProgressionManagerTest, ACompletedSeasonIsReportedOncePerKindAndTheStoreKeepsTheNewest40) {
    PlayerPrefRecord<QString> record(ProgressionManager::CompletedSeasonKey);
    QStringList keys;
    for (int i = 0; i < 45; ++i) {
        keys.append(QString("old-%1").arg(i));
    }
    record.SetValue(ToJson(keys));
    // 45 keys are stored, old-0 to old-44. Loading drops the oldest five from the front and gives
    // old-5 to old-44.
    EXPECT_EQ(ProgressionManager::LoadQueue(record), keys.mid(5));

    SignIn();
    // Answers one summary with a season at its top level, 2 of 2, which counts as completed.
    // `extra` goes in right after max_level, so it has to be empty or begin with a comma.
    const auto complete = [&](const QString& extra) {
        sandbox.AnswerNext(
            ProgressionService::PROGRESSION_SUMMARY_ENDPOINT,
            boost::json::parse(QString(R"({"status":200,"data":{"progression_instance":{"id":"done",
                               "current_level":2,"max_level":2 %1,
                               "progression_definition":{"id":"s9","status":"available"}}}})")
                                   .arg(extra)
                                   .toStdString()));
        Await(manager->RefreshProgressionSummary());
    };
    complete("");
    complete("");
    complete(R"(,"bonus_purchased":true,"bonus_completed_count":1)");
    complete(R"(,"bonus_purchased":true,"bonus_completed_count":1)");
    // Four completed summaries give two events: the repeat of each kind is recognised by its
    // stored key.
    EXPECT_EQ(TrackedEvents().Count("progressions.season_completed"), 1);
    EXPECT_EQ(TrackedEvents().Count("progressions.bonus_season_completed"), 1);
    EXPECT_EQ(TrackedEvents().Metadata("progressions.bonus_season_completed"),
              "{'season_id':'s9','level_number':'2','is_bonus':'True'}");
    PlayerPrefRecord<QString> reread(ProgressionManager::CompletedSeasonKey);
    const QStringList stored = ProgressionManager::LoadQueue(reread);
    // The 40 old keys and the two new ones make 42, of which the newest 40 remain. Keys are built
    // on the instance id "done", with a suffix for the bonus, while the event names the definition
    // id "s9".
    EXPECT_EQ(stored.size(), 40);
    EXPECT_EQ(stored.last(), "done_bonus");

    record.SetValue("[broken");
    // Stored text that is not JSON is reported and read as an empty list; it does not throw.
    ExpectProblem("failed to load saved settings from JSON '[broken'");
    EXPECT_TRUE(ProgressionManager::LoadQueue(record).isEmpty());
}

} // namespace
} // namespace Vexlin::Testing
