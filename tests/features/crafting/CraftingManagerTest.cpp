/*
 * Runs the crafting manager against the test server as a signed-in collector. A fetched hub
 * supplies the models, and starting, skipping and claiming a craft then change those same models
 * without another fetch. The tests therefore hold on to model pointers and count the requests the
 * server received, to tell a local update from a new answer. Signing in as someone else has to cut
 * off everything that belonged to the earlier user: counts, timers and answers still on their way.
 */
#include "features/crafting/business/CraftingManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/crafting/business/CraftingEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Crafting;
using namespace Crafting::Models;

// The demo collector's hub: a workshop whose crafts unlock one another, a set that expires today, and an
// expired set with a craft still running.
class CraftingManagerTest : public ServerTest, public LifetimeOwner {
protected:
    // The order matters: the server fixture comes first, then the sign-in, then the bundle of the
    // profile that is now current, which the gem checks read. The manager is created last, with a
    // user already in place.
    void SetUp() override {
        ServerTest::SetUp();
        demoId = SignInAs("DemoCollector");
        Await(profiles->FetchBundleCurrentProfile());
        manager = CraftingManager::Create();
    }

    // Keeps the hub's own order, so a comparison also checks how the sets are sorted.
    static QStringList SetIds(const CraftingHubInstanceModelPtr& hub) {
        QStringList ids;
        for (const CraftingSetDefinitionModelPtr& set : hub->CraftingSets()) {
            ids.append(set->SetId());
        }
        return ids;
    }

    // Looks up the current profile on each call, so readings before and after an action show what
    // it cost.
    int Gems() const { return Profile::ProfileManager::CurrentProfile()->Gems(); }

    QString demoId;
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<CraftingManager> manager;
};

TEST_F(CraftingManagerTest, ACraftOfNamedCardsIsStartedSkippedAndClaimedAndUnlocksTheNext) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    const CraftingHubInstanceModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    EXPECT_EQ(SetIds(hub), QStringList({"crafting-daybreak", "crafting-workshop", "crafting-bygone"}));
    EXPECT_FALSE(hub->CraftDefinitionsDict().Find("craft-keepsake")) << "its one use is spent";
    EXPECT_TRUE(hub->CraftDefinitionsDict().Get("craft-old-flame")->IsCrafting());
    // Both models are fetched once and kept to the end. The later checks on them pass only if the
    // manager updates these objects in place instead of replacing them.
    const CraftingDefinitionModelPtr twin = hub->CraftDefinitionsDict().Get("craft-twin-pair");
    const CraftingDefinitionModelPtr press = hub->CraftDefinitionsDict().Get("craft-silver-press");
    EXPECT_TRUE(twin->CanStartCraft());
    EXPECT_TRUE(press->IsLocked);
    // Passing false allows an answer from what is already loaded. The hub is there, so the manager
    // counts its runs and the count endpoint sees no request.
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(false)), 0) << "counted from the runs";
    EXPECT_TRUE(sandbox.Requests(CraftingService::CRAFTING_COUNT_ENDPOINT).empty());

    const StringMap<int> inputs = *manager->GetDefinitionInputForCraft("craft-twin-pair");
    const QString firstCard = inputs.Keys().first();
    // Read before the start, because starting the craft lowers the count in this same model.
    const int owned = twin->OwnedDefinitions().Get(firstCard);
    const auto started = Await(manager->StartCraftAsync("craft-twin-pair", inputs));
    ASSERT_TRUE(started.Success);
    EXPECT_EQ(sandbox.Requests(CraftingService::CRAFTING_START_ENDPOINT)
                  .at(0)
                  .Json()
                  .at("inputs")
                  .as_object()
                  .size(),
              2u);
    EXPECT_TRUE(twin->IsCrafting());
    EXPECT_EQ(twin->OwnedDefinitions().Get(firstCard), owned - 1) << "the cards were spent";

    const int gems = Gems();
    // The client works out the price and sends it along, so the request is checked for the same 5
    // gems that leave the balance.
    const auto skipped = Await(manager->SkipCraft("craft-twin-pair", twin->CalculateCurrentSkipCost()));
    ASSERT_TRUE(skipped.Success);
    EXPECT_EQ(sandbox.Requests(CraftingService::CRAFTING_SKIP_ENDPOINT).at(0).Json().at("cost").at("gems"),
              5);
    EXPECT_TRUE(twin->IsClaimable()) << "without a fetch";
    EXPECT_EQ(Gems(), gems - 5);

    const auto claimed = Await(manager->ClaimCraftAsync("craft-twin-pair"));
    ASSERT_TRUE(claimed.Success);
    // Claiming does three things at once: it raises the number of completions, returns the craft
    // to not started so that it can run again, and opens the craft that depended on it.
    EXPECT_EQ(twin->CurrentCraftModel()->NumCompleted(), 1);
    EXPECT_TRUE(twin->NotStarted());
    EXPECT_FALSE(press->IsLocked) << "its parent was completed";
    // A single hub request covers the whole test, so every change above was applied locally.
    EXPECT_EQ(sandbox.Requests(CraftingService::CRAFTING_FIND_ENDPOINT).size(), 1u);
}

TEST_F(CraftingManagerTest, TheLastUseOfACraftTakesItOutOfTheHub) {
    // The records have to be in place before the hub is fetched. With no completions counted, the
    // keepsake's single use is open again, and both crafts are ready to claim.
    sandbox.Control("records", {{"collection", "crafting_runs"},
                                {"record",
                                 {{"id", (demoId + "/craft-keepsake").toStdString()},
                                  {"state", "claimable"},
                                  {"num_completed", 0}}}});
    sandbox.Control(
        "records",
        {{"collection", "crafting_runs"},
         {"record", {{"id", (demoId + "/craft-old-flame").toStdString()}, {"state", "claimable"}}}});
    const CraftingHubInstanceModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->CraftDefinitionsDict().Find("craft-keepsake"));
    ASSERT_TRUE(Await(manager->ClaimCraftAsync("craft-keepsake")).Success);
    EXPECT_FALSE(hub->CraftDefinitionsDict().Find("craft-keepsake"));
    EXPECT_TRUE(SetIds(hub).contains("crafting-workshop")) << "its set has other crafts";

    // The expired set's last running craft is claimed; its unstarted craft keeps the set.
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(true)), 1);
    ASSERT_TRUE(Await(manager->ClaimCraftAsync("craft-old-flame")).Success);
    EXPECT_TRUE(hub->CraftDefinitionsDict().Get("craft-old-flame")->NotStarted());
}

TEST_F(CraftingManagerTest, AnotherUsersSignInAsksForTheirOwnCountOfCraftsToClaim) {
    // No hub is loaded in this test, so this call is what gives the manager a count to keep. The
    // check only needs it to be above zero.
    EXPECT_TRUE(Await(manager->GetNumClaimableCrafts(true)));
    const auto counted = [&] { return sandbox.Requests(CraftingService::CRAFTING_COUNT_ENDPOINT).size(); };
    const size_t before = counted();
    Await(manager->GetNumClaimableCrafts(false));
    EXPECT_EQ(counted(), before) << "the count is kept for its user";
    SignInAs("FoilFinder");
    Await(manager->GetNumClaimableCrafts(false));
    EXPECT_EQ(counted(), before + 1) << "nothing is answered from the count of the user before";
}

TEST_F(CraftingManagerTest, NothingOfTheUserBeforeFiresAfterAnotherSignsIn) {
    int announced = 0;
    int refetched = 0;
    // Both listeners are added before the hub is fetched, so nothing the fetch sets in motion can
    // go unnoticed.
    GlobalEventDispatcher::Dispatcher().AddListener<CraftingClaimAvailableEvent>(
        this, [&](const CraftingClaimAvailableEvent&) { ++announced; });
    manager->OnRefreshExpired.Add(this, [&](const CraftingHubInstanceModelPtr&) { ++refetched; });
    // The demo collector's run ends in 40 minutes and the day's set expires in 6 hours.
    ASSERT_TRUE(Await(manager->GetHubFromServer()));
    const size_t fetches = sandbox.Requests(CraftingService::CRAFTING_FIND_ENDPOINT).size();

    SignInAs("FoilFinder");
    // Seven hours go past both the end of the run and the expiry of the set, in steps of 30
    // seconds, so a timer left over from the earlier user would get its chance to fire.
    StepTime(Seconds(7 * 3600), Seconds(30));
    EXPECT_EQ(announced, 0) << "the run was the demo collector's";
    EXPECT_EQ(refetched, 0);
    EXPECT_EQ(sandbox.Requests(CraftingService::CRAFTING_FIND_ENDPOINT).size(), fetches);
}

TEST_F(CraftingManagerTest, AHubThatAnswersAfterTheSessionEndedIsDropped) {
    sandbox.HoldNext(CraftingService::CRAFTING_FIND_ENDPOINT);
    const auto pending = manager->GetHubFromServer();
    // Waiting until the server holds the answer makes sure that the request was sent under the
    // first user. Signing in sooner would leave open whose request it was.
    ASSERT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 1; }, 5s));
    SignInAs("FoilFinder");
    sandbox.ReleaseAnswers();
    EXPECT_FALSE(Await(pending)) << "the demo collector's hub";
    // Dropping the answer is not enough: the manager must not have stored the hub or its progress
    // for the new user either.
    EXPECT_FALSE(manager->HubInstanceModel());
    EXPECT_FALSE(manager->CraftingHubProgress());
}

TEST_F(CraftingManagerTest, FailuresReportThemselvesAndLeaveTheHub) {
    AllowErrorLines();
    // Only the next answer is garbled, so the second fetch succeeds and shows that a failed one
    // does not block the manager.
    sandbox.GarbleNext(CraftingService::CRAFTING_FIND_ENDPOINT);
    AllowProblem("Failed to parse Type [Response]");
    EXPECT_FALSE(Await(manager->GetHubFromServer()));
    const CraftingHubInstanceModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);

    CancellationSource cancel;
    const auto pending = manager->GetHubFromServer(cancel.Token());
    // The request is already under way when it is cancelled. The caller gets no hub, while the
    // manager keeps the very object it had before.
    cancel.Cancel();
    EXPECT_FALSE(Await(pending));
    EXPECT_EQ(manager->HubInstanceModel(), hub);

    // A refused start still hands back the current hub, so the caller has something to show, and
    // the craft's model is not marked as running.
    const auto locked = Await(manager->StartCraftAsync("craft-silver-press", {}));
    EXPECT_FALSE(locked.Success);
    EXPECT_EQ(locked.Hub, hub);
    EXPECT_FALSE(hub->CraftDefinitionsDict().Get("craft-silver-press")->IsCrafting());

    EXPECT_FALSE(Await(manager->SkipCraft("craft-first-light", 4)).Success) << "nothing runs";
    EXPECT_FALSE(Await(manager->ClaimCraftAsync("craft-first-light")).Success);
    // No count has been received from the server before this failure, so the value that stays is
    // 0.
    sandbox.FailNext(CraftingService::CRAFTING_COUNT_ENDPOINT);
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(true)), 0) << "the last count stays";
}

} // namespace
} // namespace Vexlin::Testing
