/*
 * Runs FusionManager against a sandbox server that logs requests and can be told to hold, fail,
 * garble or drop an answer. The fixture signs in as the demo collector, loads the profile, creates
 * the manager and notes announced claims in a list. A typical test fetches the hub, keeps a model
 * found in it, calls the manager and reads that same model again, because the manager updates its
 * stored hub in place. What the server received is read from the sandbox's log, and gems from the
 * loaded profile.
 */
#include "features/fusion/business/FusionManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "features/fusion/business/FusionEvents.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Fusion;

constexpr auto MyCrafts = FusionService::MY_CRAFTS_ENDPOINT;
constexpr auto Claim = FusionService::CLAIM_ENDPOINT;

// The demo collector's hub: a run waiting in the ended group, one crafting, and a recipe after another.
class FusionManagerTest : public ServerTest, public LifetimeOwner {
protected:
    // The order matters: the profile belongs to the signed-in user, and Gems reads it without
    // asking whether it is there, so it is awaited before a test can run.
    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
        Await(profiles->FetchBundleCurrentProfile());
        manager = FusionManager::Create();
        GlobalEventDispatcher::Dispatcher().AddListener<FusionClaimAvailableEvent>(
            this, [this](const FusionClaimAvailableEvent& event) {
                // An event without a model is noted as an empty string rather than skipped, so a
                // check that nothing was announced would still catch it.
                announced.append(event.FusionDefinitionModel
                                     ? event.FusionDefinitionModel->CraftingDefinitionId()
                                     : QString());
            });
    }

    // Walks the groups in display order and returns the first match, or null. Callers use the
    // result unchecked, so the id must be one the sandbox's hub contains.
    static FusionDefinitionModelPtr Find(const FusionHubModelPtr& hub, const QString& id) {
        for (const FusionDefinitionModelPtr& definition : hub->FlattenedDefinitionList()) {
            if (definition->CraftingDefinitionId() == id) {
                return definition;
            }
        }
        return nullptr;
    }

    /// The demo collector's cards of a parallel, as the binder lists them.
    QStringList Held(const std::string& parallelId) {
        // A second client with its own sign-in asks the server directly, so the answer does not
        // depend on the manager under test.
        SandboxClient demo = sandbox.NewClient();
        demo.SignIn("DemoCollector");
        const SandboxAnswer found = demo.Post(
            "collectibles://collectible_binder/find",
            {{"mode", "mine"}, {"page_count", 50}, {"filter_fields", {{"parallel_id", parallelId}}}});
        QStringList cards;
        // Kept in a variable of its own so that the array walked below lives as long as the loop.
        const boost::json::value listed = found.At("/data/collectible_definitions");
        for (const boost::json::value& card : listed.as_array()) {
            cards.append(QString::fromStdString(std::string(card.at("id").as_string())));
        }
        return cards;
    }

    /// The demo collector's cards of the upgradeable set at a level, with what upgrading one costs.
    std::vector<std::pair<QString, int>> AscensionCards(int level) {
        // Like Held, this sees one page of at most 50 cards, here filtered by set instead of
        // parallel.
        SandboxClient demo = sandbox.NewClient();
        demo.SignIn("DemoCollector");
        const SandboxAnswer found =
            demo.Post("collectibles://collectible_binder/find",
                      {{"mode", "mine"}, {"page_count", 50}, {"filter_fields", {{"set_id", "ascension"}}}});
        const boost::json::value listed = found.At("/data/collectible_definitions");
        std::vector<std::pair<QString, int>> cards;
        for (const boost::json::value& card : listed.as_array()) {
            const boost::json::value& upgrade = card.at("upgrade_association");
            // The level is not part of the request; cards of other levels come back too and are
            // dropped here.
            if (upgrade.at("level") == level) {
                cards.emplace_back(QString::fromStdString(std::string(card.at("id").as_string())),
                                   static_cast<int>(upgrade.at("token_upgrade_cost").as_int64()));
            }
        }
        return cards;
    }

    // Reads the profile already loaded and sends nothing, so a change on the server shows only
    // once the app's profile has followed it.
    int Gems() const { return Profile::ProfileManager::CurrentProfile()->Gems(); }

    // Created with the fixture, ahead of SetUp, and declared before the manager, so it is also
    // released after it.
    SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    SingletonRef<FusionManager> manager;
    QStringList announced;
};

TEST_F(FusionManagerTest, TheHubListsTheUsersGroupsRunsAndProgress) {
    EXPECT_TRUE(Await(manager->StartupAsync()));
    // Starting up does not load the hub; the first request for it comes from GetHubFromServer.
    EXPECT_TRUE(sandbox.Requests(MyCrafts).empty());

    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    const boost::json::value sent = sandbox.Requests(MyCrafts).at(0).Json();
    EXPECT_EQ(sent.at("page"), 1);
    EXPECT_EQ(sent.at("page_count"), 150);
    QStringList groups;
    for (const FusionGroupModelPtr& group : hub->MyFusionGroups()) {
        groups.append(group->GroupId);
    }
    // The group of claimable runs leads the groups that hold recipes.
    EXPECT_EQ(groups, QStringList({"claimable", "fusion-weekend-forge", "fusion-last-call"}));
    EXPECT_EQ(hub->MyFusionGroups().first()->Title, "Ready to claim");

    EXPECT_TRUE(hub->MyFusionGroups().first()->Definitions->first()->IsClaimable());
    EXPECT_EQ(Find(hub, "fusion-matched-pair")->State(), FusionState::Crafting);
    EXPECT_TRUE(Find(hub, "fusion-prism-ascent")->IsLockedByParentCraft());
    const FusionDefinitionModelPtr forge = Find(hub, "fusion-silver-forge");
    EXPECT_EQ(forge->PayOffGems(), 10);
    EXPECT_TRUE(forge->CanCraft()) << "the demo collector holds silver copies";
    EXPECT_EQ(forge->FusionRequirements().first().RequirementType, FusionRequirementType::Parallel);
    EXPECT_TRUE(Find(hub, "fusion-final-spark")->IsCraftingGroupEnded());

    // False accepts a stored count, so two asks make one request. True, used below, asks the
    // server again.
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(false)), 1);
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(false)), 1);
    EXPECT_EQ(sandbox.Requests(FusionService::CLAIMABLE_CRAFTS_ENDPOINT).size(), 1u)
        << "the second is cached";
    sandbox.FailNext(FusionService::CLAIMABLE_CRAFTS_ENDPOINT);
    ExpectProblem("Fusion Claimable count returned null or error!");
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(true)), 1) << "a failed count keeps the last one";
}

// Covers asks that overlap: an ask without force may share a count under way, unless something has
// changed the number since that count was sent.
TEST_F(FusionManagerTest, ACountOnItsWayServesAnAskThatWouldTakeACachedOne) {
    ExpectAnAskWithoutForceToJoinTheCountOnItsWay(
        FusionService::CLAIMABLE_CRAFTS_ENDPOINT,
        [this](bool refresh) { return manager->GetNumClaimableCrafts(refresh); }, 1);
    // Counts over the whole test, so requests made by the shared helper above are included.
    const auto counted = [this] { return sandbox.Requests(FusionService::CLAIMABLE_CRAFTS_ENDPOINT).size(); };

    // A wait skipped while a count is on its way makes a run claimable that the count may miss.
    // Another session in between leaves nothing cached.
    SignInAs("FoilFinder");
    SignInAs("DemoCollector");
    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    const FusionDefinitionModelPtr pair = Find(hub, "fusion-matched-pair");
    // Has to be set before the ask it is to hold. StepUntilHeld then makes sure that the request
    // has reached the server before the skip is sent.
    sandbox.HoldNext(FusionService::CLAIMABLE_CRAFTS_ENDPOINT);
    const Task<std::optional<int>> before = manager->GetNumClaimableCrafts(true);
    StepUntilHeld();
    EXPECT_TRUE(Await(manager->SkipFusionAsync(pair->CraftingDefinitionId(), pair->CraftingInstanceId(),
                                               pair->PayOffGems())));
    // Asked without force, yet the skip has made the older count doubtful, so this ask must not
    // settle for it.
    const Task<std::optional<int>> after = manager->GetNumClaimableCrafts(false);
    StepFrames(3);
    // Read before the answers are released: the newer count has to go out while the older one is
    // still held, not after it.
    EXPECT_EQ(counted(), 4u);
    sandbox.ReleaseAnswers();
    // The older count is let finish first and must not decide the newer ask, which gives 2: the
    // run waiting from the start and the skipped one.
    Await(before);
    EXPECT_EQ(Await(after), 2) << "the skipped run is counted";
}

TEST_F(FusionManagerTest, ARecipeIsStartedSkippedAndClaimedAndItsEndIsAnnouncedOnce) {
    // Changes the recipe on the server before the hub is fetched, so the run started below lasts a
    // known, short time.
    sandbox.Control("records", {{"collection", "fusion_recipes"},
                                {"record", {{"id", "fusion-silver-forge"}, {"crafting_time", 60}}}});
    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    const FusionDefinitionModelPtr forge = Find(hub, "fusion-silver-forge");
    // Noted before the start, because the start changes the stored progress; the check below
    // compares against this number.
    const int owned = forge->FusionRequirements().first().NumOwned;
    const QStringList silver = Held("silver");
    ASSERT_GE(silver.size(), 2);
    StringMap<int> given;
    // Two copies of one card and one of another make 3, the amount by which the owned count drops
    // below. Two different silver cards are needed for this, hence the check on the size.
    given.Set(silver.at(0), 2);
    given.Set(silver.at(1), 1);
    const auto started = Await(manager->StartCraftAsync("fusion-silver-forge", {given}));
    ASSERT_TRUE(started.Success);
    // The chosen cards travel as a list with one map per requirement, card id to number of copies,
    // so the first card is found under inputs, place 0, with 2.
    EXPECT_EQ(sandbox.Requests(FusionService::START_ENDPOINT)
                  .at(0)
                  .Json()
                  .at("inputs")
                  .at(0)
                  .at(silver.at(0).toStdString()),
              2);
    ASSERT_TRUE(started.progress && started.progress->Find("fusion-silver-forge"));
    EXPECT_EQ(started.progress->Find("fusion-silver-forge")->first().InstanceCount, owned - 3)
        << "the copies were spent";
    EXPECT_EQ(forge->State(), FusionState::Crafting) << "the stored hub follows the start";
    EXPECT_EQ(forge->CraftingInstanceId(), started.fusionInstanceDto->CraftingInstanceId);

    // The run's end is announced once, with no request, though it began after the fetch.
    const size_t fetches = sandbox.Requests(MyCrafts).size();
    // Goes 3 seconds past the remaining time in half-second steps. The steps after the end matter:
    // they would show a second announcement.
    StepTime(Seconds(static_cast<float>(forge->TimeRemaining().TotalSeconds()) + 3), Seconds(0.5F));
    EXPECT_TRUE(announced.contains("fusion-silver-forge"));
    EXPECT_EQ(announced.count("fusion-silver-forge"), 1);
    EXPECT_EQ(sandbox.Requests(MyCrafts).size(), fetches);

    // Taken before the refused skip and both claims, so the final sum also proves that the refusal
    // cost nothing.
    const int gems = Gems();
    AllowProblem("Fusion Skip returned null or error!");
    // The price offered is 1, while the hub gives this recipe a price of 10.
    EXPECT_FALSE(Await(manager->SkipFusionAsync("fusion-silver-forge", forge->CraftingInstanceId(), 1)))
        << "only the stored price is taken";
    // The sandbox keeps a clock of its own. StepTime has moved the app past the end, and the
    // server must get there too, 61 against a crafting time of 60, before it grants the claim.
    sandbox.AdvanceClock(61);
    // Without the card manager of a whole app, the card won is not shown.
    AllowProblem("No packs or currency came from this redemption");
    const auto claim = Await(manager->ClaimFusionAsync(forge->CraftingInstanceId()));
    EXPECT_TRUE(claim.Success);
    EXPECT_EQ(claim.UserCount, 1);

    // The run waiting in the ended group pays its gems.
    const FusionDefinitionModelPtr spark = Find(hub, "fusion-final-spark");
    const auto spent = Await(manager->ClaimFusionAsync(spark->CraftingInstanceId()));
    EXPECT_TRUE(spent.Success);
    // No profile refresh stands in between: the claim itself brings the 20 gems into the loaded
    // profile.
    EXPECT_EQ(Gems(), gems + 20);
    // Both claimable runs are taken by now, and the run still crafting does not count.
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(true)), 0);
}

TEST_F(FusionManagerTest, NothingOfTheUserBeforeFiresAfterAnotherSignsIn) {
    sandbox.Control("records", {{"collection", "fusion_recipes"},
                                {"record", {{"id", "fusion-silver-forge"}, {"crafting_time", 60}}}});
    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    const QStringList silver = Held("silver");
    ASSERT_GE(silver.size(), 2);
    StringMap<int> given;
    given.Set(silver.at(0), 2);
    given.Set(silver.at(1), 1);
    ASSERT_TRUE(Await(manager->StartCraftAsync("fusion-silver-forge", {given})).Success);
    // Noted after the start and before the switch of user, so a fetch caused by either timer of
    // the old session would raise it.
    const size_t fetches = sandbox.Requests(MyCrafts).size();

    // The switch comes while the run's end and the group's expiry are both still ahead, so
    // whatever waits for them has to be dropped with the session.
    SignInAs("FoilFinder");
    // Past the run's end and the demo collector's group expiring in two days.
    StepTime(Seconds(49 * 3600), Seconds(120));
    // The 49 hours stepped above go one hour beyond the two days, so both moments have passed when
    // the list is read.
    EXPECT_TRUE(announced.isEmpty()) << "the runs were the demo collector's";
    EXPECT_EQ(sandbox.Requests(MyCrafts).size(), fetches) << "no expiry of theirs refetches the hub";
}

TEST_F(FusionManagerTest, AWaitIsSkippedForItsPriceInGems) {
    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);
    const FusionDefinitionModelPtr pair = Find(hub, "fusion-matched-pair");
    const int gems = Gems();
    EXPECT_TRUE(Await(manager->SkipFusionAsync(pair->CraftingDefinitionId(), pair->CraftingInstanceId(),
                                               pair->PayOffGems())));
    // The price sent is the one the hub gave, 5 for this recipe, next to the recipe's id.
    const boost::json::value sent = sandbox.Requests(FusionService::SKIP_ENDPOINT).at(0).Json();

    EXPECT_EQ(sent.at("skip_cost"), 5);
    EXPECT_EQ(sent.at("crafting_definition_id"), "fusion-matched-pair");
    // Gems reads the loaded profile, so it is refreshed before the comparison.
    Await(profiles->RefreshCurrentProfile());
    EXPECT_EQ(Gems(), gems - 5);
    // One run was waiting from the start and the skipped one joins it, which makes 2.
    EXPECT_EQ(Await(manager->GetNumClaimableCrafts(true)), 2);
}

TEST_F(FusionManagerTest, FailuresGiveNothingAndKeepTheStoredHub) {
    const FusionHubModelPtr hub = Await(manager->GetHubFromServer());
    ASSERT_TRUE(hub);

    sandbox.FailNext(MyCrafts);
    ExpectProblem("Crafting Hub returned null or error!");
    // A failed fetch answers null; it does not hand out the hub stored by the first fetch.
    EXPECT_FALSE(Await(manager->GetHubFromServer()));
    // Here an answer does arrive but cannot be parsed, and the caller gets the same null as for a
    // failed request.
    sandbox.GarbleNext(MyCrafts);
    AllowProblem("Crafting Hub returned null or error!");
    AllowProblem("Failed to parse Type [Response]");
    EXPECT_FALSE(Await(manager->GetHubFromServer()));

    CancellationSource cancel;
    // Cancelled after the request was started, so the pending task still finishes, with null, and
    // awaiting it does not hang.
    const Task<FusionHubModelPtr> pending = manager->GetHubFromServer(cancel.Token());
    cancel.Cancel();
    EXPECT_FALSE(Await(pending));

    // Refused starts: a locked recipe, and a limit reached.
    AllowProblem("Fusion Start returned null or error!");
    AllowErrorLines();
    EXPECT_FALSE(Await(manager->StartCraftAsync("fusion-prism-ascent", {StringMap<int>()})).Success);
    sandbox.FailNext(FusionService::START_ENDPOINT, 400, FusionService::FUSION_GLOBAL_LIMIT);
    EXPECT_FALSE(Await(manager->StartCraftAsync("fusion-silver-forge", {StringMap<int>()})).Success);
    // A status of 200 alone is not taken as success.
    sandbox.AnswerNext(FusionService::START_ENDPOINT, {{"status", 200}});
    EXPECT_FALSE(Await(manager->StartCraftAsync("fusion-silver-forge", {StringMap<int>()})).Success)
        << "an answer without its payload started nothing";

    sandbox.DropNext(Claim);
    AllowProblem("Fusion Claim returned null or error!");
    const auto claim =
        Await(manager->ClaimFusionAsync(Find(hub, "fusion-final-spark")->CraftingInstanceId()));
    EXPECT_FALSE(claim.Success);
    EXPECT_EQ(claim.UserCount, 0);
    // Looked up in the hub of the first fetch. The failed fetches, refused starts and dropped
    // claim since then have left the run as it was, ready to be claimed again.
    EXPECT_EQ(Find(hub, "fusion-final-spark")->State(), FusionState::Claimable) << "the stored hub is kept";
}

TEST_F(FusionManagerTest, SetTokensPayForUpgradesAndBurnsEarnThem) {
    using Code = GeneralResponseCode;
    // Pages count from 1. Page 0 is turned down by the manager itself, which the empty request log
    // proves.
    const auto refused = Await(manager->GetUpgradeableSetsAsync(0, 10, {}, {}, {}));
    EXPECT_EQ(refused.Error, "Page cannot be less than 1");
    EXPECT_TRUE(sandbox.Requests(FusionService::UpgradeableSetsEndpoint).empty());
    // The sort goes to the server as given, a list of maps from field name to a flag, and the
    // filter narrows the answer to one set.
    const auto one = Await(manager->GetUpgradeableSetsAsync(1, 0, {}, ValueList{ValueMap{{"name", true}}},
                                                            ValueMap{{"collection_id", "ascension"}}));
    ASSERT_EQ(one.Code, Code::SUCCESS);
    ASSERT_TRUE(one.Data);
    ASSERT_EQ(one.Data->sets.size(), 1) << "a page count of 0 still answers the set";
    const Upgradeables::UpgradeableSetInfoPtr set = one.Data->sets.first();
    EXPECT_EQ(set->Name(), "Ascension");
    EXPECT_EQ(set->TokenCount(), 100);
    EXPECT_EQ(
        sandbox.Requests(FusionService::UpgradeableSetsEndpoint).at(0).Json().at("sorts").at(0).at("name"),
        true);
    EXPECT_EQ(Await(manager->GetSetTokensAsync("ascension")).Data, 100);
    // A set without tokens is a success with 0, not an error, so callers can tell it from a failed
    // request.
    const auto missing = Await(manager->GetSetTokensAsync("premier"));
    EXPECT_EQ(missing.Code, Code::SUCCESS);
    EXPECT_EQ(missing.Data, 0);

    // Level 1 cards can still be upgraded, and the price of one comes along for the sums below.
    const auto base = AscensionCards(1);
    ASSERT_FALSE(base.empty());
    const auto& [cardId, cost] = base.front();
    StringMap<int> copies;
    copies.Set(cardId, 2);
    const auto upgraded = Await(manager->UpgradeAsync("ascension", copies));
    ASSERT_EQ(upgraded.Code, Code::SUCCESS) << upgraded.Error.toStdString();
    // Tokens here is what the upgrade used, the price times the copies: with a price of 10, two
    // copies would use 20 and leave 80 of 100.
    EXPECT_EQ(upgraded.Data->Tokens(), 2 * cost);
    ASSERT_TRUE(upgraded.Data->CollectibleIdList());
    EXPECT_EQ(upgraded.Data->CollectibleIdList()->size(), 2);
    // An upgrade swaps cards rather than changing them: two copies go in, and two ids come back
    // that differ from the card given.
    EXPECT_FALSE(upgraded.Data->CollectibleIdList()->contains(cardId));
    EXPECT_EQ(Await(manager->GetSetTokensAsync("ascension")).Data, 100 - 2 * cost);

    // One of the upgraded cards is burnt, so the burn works on a card the upgrade has just given.
    const QString next = upgraded.Data->CollectibleIdList()->first();
    StringMap<int> burnt;
    burnt.Set(next, 1);
    const auto burned = Await(manager->BurnAsync("ascension", burnt));
    ASSERT_EQ(burned.Code, Code::SUCCESS) << burned.Error.toStdString();
    EXPECT_GT(burned.Data->Tokens(), 0);
    // The balance carries both steps: the start of 100, less the upgrade, plus what the burn has
    // earned.
    EXPECT_EQ(Await(manager->GetSetTokensAsync("ascension")).Data, 100 - 2 * cost + burned.Data->Tokens());

    // Nothing is sent without a set or cards, and a refusal is passed on with its text.
    EXPECT_EQ(Await(manager->UpgradeAsync("ascension", {})).Error, "Collectible Id list cannot be null");
    EXPECT_EQ(Await(manager->BurnAsync("", burnt)).Error, "Set Id cannot be null");
    AllowErrorLines();
    StringMap<int> tooMany;
    // Far more copies than are held. The manager does send this one, and the refusal comes from
    // the server.
    tooMany.Set(cardId, 99);
    const auto short_ = Await(manager->UpgradeAsync("ascension", tooMany));
    EXPECT_EQ(short_.Code, Code::UNKNOWN_ERROR);
    EXPECT_TRUE(short_.Error.startsWith("Failed to upgrade: ")) << short_.Error.toStdString();
    // Two and not three: the first upgrade and the refused one were sent, the one without cards
    // was stopped before that.
    EXPECT_EQ(sandbox.Requests(FusionService::UpgradeEndpoint).size(), 2u);
}

} // namespace
} // namespace Vexlin::Testing
