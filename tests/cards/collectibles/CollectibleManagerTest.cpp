/*
 * Runs the card manager against a sandbox server and checks both what callers receive and which
 * requests reach the server. The fixture signs a user in, wires the ports and starts the manager;
 * the tests then await manager calls and read the sandbox's record of requests. That record grows
 * over a whole test, so an expected count includes the sends of earlier steps. Much of the
 * checking is about when no request is sent: look-ups that share a find, cached cards and
 * definitions, and input turned down beforehand.
 */
#include "cards/collectibles/CollectibleManager.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/RubricManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/events/ScopeGuard.h"
#include "tests/core/session/SessionTest.h"

#include <QRegularExpression>
#include <boost/json/parse.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Collectibles;

constexpr auto Find = CollectibleService::BinderFindEndpoint;
// Look-ups that pass this tag share one cache, the one GetCache returns for it, so a later step in
// a test depends on what earlier tagged look-ups left there.
constexpr auto Tag = "BinderTest";

// Starts the manager before the test body runs, so the context request and the first parallels are
// already there. The members are initialised before the constructor's body, which is why the body
// can use the signed-in profile and the manager.
class CollectibleManagerTest : public ServerTest {
protected:
    explicit CollectibleManagerTest(const QString& settings = {}) : ServerTest(settings) {
        SessionPorts::Popups = around;
        // The port reads signedIn on each call, so a test changes the current profile by assigning
        // that member. The lambda holds this, so the destructor has to clear the port before the
        // fixture is gone.
        CardPorts::CurrentProfileId = [this] { return signedIn; };
        NorkaPlayerPrefs::p_ProfileId.SetValue(profileId);
        EXPECT_TRUE(Await(manager->StartupAsync()));
    }

    ~CollectibleManagerTest() override { CardPorts::CurrentProfileId = nullptr; }

    // A missing map becomes the single word "none", which keeps a failed look-up distinct from an
    // answer that holds no cards. The keys come in the map's own order, so comparisons with a list
    // check order too.
    static QStringList Ids(const std::optional<CollectibleManager::CollectibleMap>& map) {
        return map ? map->Keys() : QStringList{"none"};
    }

    // Needs at least one recorded find, because back() on an empty record is undefined.
    boost::json::value LastFind() { return sandbox.Requests(Find).back().Json(); }

    std::shared_ptr<SessionSurroundings> around = std::make_shared<SessionSurroundings>();
    QString profileId = SignInAs();
    // Kept apart from profileId so that a test can switch the current profile and still know the
    // original owner. It copies profileId and so must be declared after it.
    QString signedIn = profileId;
    SingletonRef<CollectibleManager> manager = CollectibleManager::Create();
};

TEST_F(CollectibleManagerTest, StartsWithTheSandboxContext) {
    // This one request comes from the start in the fixture's constructor.
    EXPECT_EQ(sandbox.Requests(CollectibleService::ContextEndpoint).size(), 1u);
    ASSERT_TRUE(manager->Parallels());
    EXPECT_GT(manager->Parallels()->Count(), 1);
    EXPECT_EQ(manager->Parallels()->Values().first()->SortIndex, 0);
    EXPECT_TRUE(manager->GetScreenBinderSettingsDTOFor("upgradeables"));
    EXPECT_TRUE(manager->GetScreenBinderSettingsDTOFor("MY_COLLECTION"));
}

TEST_F(CollectibleManagerTest, AFailedContextShowsThePopupAndFailsTheStart) {
    sandbox.FailNext(CollectibleService::ContextEndpoint);
    EXPECT_FALSE(Await(manager->StartupAsync()));
    EXPECT_EQ(around->popups, QStringList{"server error"});
    // The fixture's own start succeeded earlier, and the failed second start leaves the parallels
    // available.
    EXPECT_TRUE(manager->Parallels());
}

TEST_F(CollectibleManagerTest, LookUpsOfOneFrameShareOneFindAndATaggedRepeatSendsNothing) {
    // Neither task is awaited before the other is made; awaiting the first here would send its
    // find before the second look-up could join it.
    const auto first = manager->GetGroupedCollectiblesByIdAsync({"card-1", "card-2"}, Tag);
    const auto second = manager->GetGroupedCollectiblesByIdAsync({"card-2", "card-3"}, Tag);
    EXPECT_EQ(Ids(Await(first)), (QStringList{"card-1", "card-2"}));
    EXPECT_EQ(Ids(Await(second)), (QStringList{"card-2", "card-3"}));
    ASSERT_EQ(sandbox.Requests(Find).size(), 1u);
    const auto body = LastFind().as_object();
    // Two ids from each look-up make three, since card-2 is asked for by both but sent once. The
    // page count is 3 to match, so one page can hold the whole answer.
    EXPECT_EQ(body.at("filter_fields"), boost::json::parse(R"({"id": ["card-1", "card-2", "card-3"]})"));
    EXPECT_EQ(body.at("mode"), "all");
    EXPECT_EQ(body.at("page"), 1);
    EXPECT_EQ(body.at("page_count"), 3);

    // The three cards are now cached under the tag, and the answer follows the order asked for
    // here, not the order in which they were fetched.
    EXPECT_EQ(Ids(Await(manager->GetGroupedCollectiblesByIdAsync({"card-3", "card-1"}, Tag))),
              (QStringList{"card-3", "card-1"}));
    EXPECT_EQ(sandbox.Requests(Find).size(), 1u);

    // A redemption that brings card-1 makes its cached copy stale. The next look-up asks for both
    // cards but sends only card-1, which shows that card-3 stayed cached.
    RedemptionAcquiredEvent received;
    auto definition = std::make_shared<UnopenableCollectibleDefinitionDTO>();
    definition->Id = "card-1";
    received.Collectibles.append(std::make_shared<CollectibleModel>(definition, profileId));
    GlobalEventDispatcher::Dispatcher().Dispatch(received);
    Await(manager->GetGroupedCollectiblesByIdAsync({"card-3", "card-1"}, Tag));
    ASSERT_EQ(sandbox.Requests(Find).size(), 2u);
    EXPECT_EQ(LastFind().at("filter_fields"), boost::json::parse(R"({"id": ["card-1"]})"));

    // Time alone also ends a cached copy: card-2 was fetched by the first find and untouched by
    // the event, yet after 541 seconds it is asked for again.
    StepTime(Seconds(541));
    Await(manager->GetGroupedCollectiblesByIdAsync({"card-2"}, Tag));
    EXPECT_EQ(sandbox.Requests(Find).size(), 3u);
}

TEST_F(CollectibleManagerTest, AnAnswerKeepsEveryCardWhenTheCacheIsSmallerThanIt) {
    CollectibleManager::CollectibleCache* cache = manager->GetCache(Tag);
    // Fills the cache with three cards before the limit is lowered to that same number, so the
    // next look-up has to mix cached and fetched cards.
    Await(manager->GetCollectiblesByIdAsync({"card-1", "card-2", "card-3"}, profileId, Tag, {}, false));
    cache->SetMaxCount(3);
    cache->SetMaxCountDelta(1);
    const QStringList six{"card-1", "card-2", "card-3", "card-4", "card-5", "card-6"};
    // Cards 1 to 3 come from the cache and 4 to 6 from the find. Storing the new ones exceeds the
    // limit of 3, but the answer must still hold all six, whatever the cache drops.
    EXPECT_EQ(Ids(Await(manager->GetCollectiblesByIdAsync(six, profileId, Tag, {}, true))), six);
    EXPECT_EQ(LastFind().at("filter_fields"),
              boost::json::parse(R"({"id": ["card-4", "card-5", "card-6"]})"));

    // Pages count from 1: with two cards a page, page 1 is card-1 and card-2, so page 2 is card-3
    // and card-4. The second value counts all the ids asked for, not the slice.
    const auto slice =
        Await(manager->GetCollectiblesByIdAsync(six, profileId, Tag, {}, 2, 2, QString(), true));
    EXPECT_EQ(Ids(slice.first), (QStringList{"card-3", "card-4"}));
    EXPECT_EQ(slice.second, 6);
    // Page 9 would begin at index 16 of six ids. The result is a present but empty map, since a
    // missing one would read "none".
    const auto pastTheEnd =
        Await(manager->GetCollectiblesByIdAsync(six, profileId, Tag, {}, 9, 2, QString(), true));
    EXPECT_EQ(Ids(pastTheEnd.first), QStringList{});
}

TEST_F(CollectibleManagerTest, AnotherOwnersCopiesAreKeptApartAndDroppedWithTheProfile) {
    SandboxClient client = sandbox.NewClient();
    client.SignIn("FoilFinder");
    const QString partner = client.profileId;
    Await(manager->GetCollectiblesByIdAsync({"card-1"}, partner, Tag, {}, false));
    // Same id and same tag, but the copy cached above belongs to the partner, so the signed-in
    // user's card needs a find of its own. The repeat after it is answered from the cache.
    Await(manager->GetGroupedCollectiblesByIdAsync({"card-1"}, Tag));
    EXPECT_EQ(sandbox.Requests(Find).size(), 2u);
    Await(manager->GetGroupedCollectiblesByIdAsync({"card-1"}, Tag));
    EXPECT_EQ(sandbox.Requests(Find).size(), 2u);

    // From here the port reports the partner as the current profile. Although the partner's card-1
    // was fetched under this tag before, the look-up sends a third find, so the older copies did
    // not outlive the change.
    signedIn = partner;
    Await(manager->GetGroupedCollectiblesByIdAsync({"card-1"}, Tag));
    EXPECT_EQ(sandbox.Requests(Find).size(), 3u);
}

TEST_F(CollectibleManagerTest, AFailedFindIsSentOnceMoreThenShowsOnePopup) {
    // Two failures are queued because the manager sends a refused find once more; with only one,
    // the resend would succeed. The two bodies must be equal, and the popup appears once, not per
    // attempt.
    sandbox.FailNext(Find, 400, 10001, 2);
    const auto answer = Await(manager->GetCollectiblesByIdAsync({"card-1"}, profileId, {}, {}, false));
    EXPECT_FALSE(answer);
    const auto finds = sandbox.Requests(Find);
    ASSERT_EQ(finds.size(), 2u);
    EXPECT_EQ(finds[0].body, finds[1].body);
    EXPECT_EQ(around->popups, QStringList{"server error"});

    CancellationSource cancel;
    sandbox.FailNext(Find, 400, 10001, 2);
    const auto cancelled =
        manager->GetCollectiblesByIdAsync({"card-1"}, profileId, {}, cancel.Token(), false);
    // Letting a frame pass means the token is cancelled after the look-up has begun, not before
    // it.
    StepFrames(1);
    cancel.Cancel();
    EXPECT_FALSE(Await(cancelled));
    // The one popup is still that of the first failure; the cancelled look-up adds none.
    EXPECT_EQ(around->popups.size(), 1);

    sandbox.FailNext(Find, 500);
    const auto page = Await(manager->GetCollectiblesWithCount(CollectibleFindRequest{}));
    ASSERT_TRUE(page);
    // Unlike a look-up by id, which gives nothing on failure, this call returns a page and marks
    // it as failed.
    EXPECT_TRUE(page->Failed);
}

// Raises the number of resends to 2, so that a test can tell stopping at a good answer from using
// up the allowance.
class RetriedTwiceTest : public CollectibleManagerTest {
protected:
    RetriedTwiceTest() : CollectibleManagerTest("[Config]\nRetryFetchCollectiblesOnBadRequestCount = 2\n") {}
};

TEST_F(RetriedTwiceTest, AGoodResendIsNotSentAgain) {
    sandbox.FailNext(Find, 400);
    EXPECT_EQ(Ids(Await(manager->GetCollectiblesByIdAsync({"card-1"}, profileId, {}, {}, false))),
              QStringList{"card-1"});
    // One refused find and one good resend make two; a third was allowed but must not be sent.
    EXPECT_EQ(sandbox.Requests(Find).size(), 2u);
    EXPECT_TRUE(around->popups.isEmpty());
}

TEST_F(CollectibleManagerTest, MarksAreSetAndFoundByModeAndARefusedOneSaysSo) {
    const auto locked = Await(manager->SetLockedPreferences({.CollectibleIdsAndStatus = {{"card-1", true}}}));
    ASSERT_TRUE(locked);
    EXPECT_EQ(sandbox.Requests(CollectibleService::SetLockedEndpoint).back().Json(),
              boost::json::parse(R"({"preferences": {"card-1": true}})"));
    EXPECT_FALSE(locked->Failed);
    EXPECT_GE(locked->TotalCount, 1);

    // Looks the card up by its mark instead of its id, which shows that the server kept the lock
    // set above.
    CollectibleFindRequest request;
    request.Mode = "locked";
    request.ProfileId = profileId;
    const auto page = Await(manager->GetCollectiblesWithCount(request));
    ASSERT_TRUE(page);
    QStringList ids;
    for (const auto& card : page->Cards) {
        ids.append(card->Id());
        EXPECT_TRUE(card->Locked);
    }
    EXPECT_TRUE(ids.contains("card-1"));

    sandbox.FailNext(CollectibleService::SetFavoriteEndpoint);
    const auto refused =
        Await(manager->SetFavoritePreferences({.CollectibleIdsAndStatus = {{"card-1", true}}}));
    // A refusal still yields an answer object, with Failed set and nothing remaining, so callers
    // must test the flag and not just the pointer.
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->Failed);
    EXPECT_EQ(refused->RemainingCount, 0);
}

TEST_F(CollectibleManagerTest, RecentCardsAndRandomFavouritesAreTheOwners) {
    const auto recent = Await(manager->GetRecentlyCollectedAsync({}, 4));
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->Cards.size(), 4);
    EXPECT_EQ(sandbox.Requests(CollectibleService::RecentlyAcquiredEndpoint).back().query, "page_count=4");
    for (const auto& card : recent->Cards) {
        EXPECT_GT(card->OwnedCount(), 0);
        EXPECT_TRUE(card->IsMyInstance());
    }

    // Asking for zero favourites gives an empty page without a request. This has to run before the
    // finds below, as the next check expects the record to be empty.
    EXPECT_TRUE(Await(manager->GetRandomFavoriteCollectibles(profileId, 0))->Cards.isEmpty());
    EXPECT_TRUE(sandbox.Requests(Find).empty());
    CollectiblePreferenceRequestData favourites;
    for (const auto& card : recent->Cards) {
        favourites.CollectibleIdsAndStatus.Set(card->Id(), true);
    }
    Await(manager->SetFavoritePreferences(favourites));
    // Four cards are marked and two are wanted, yet the find asks for a page of 75: the manager
    // fetches a larger page and picks from it itself.
    const auto picked = Await(manager->GetRandomFavoriteCollectibles(profileId, 2));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Cards.size(), 2);
    EXPECT_EQ(LastFind().at("mode"), "favorites");
    EXPECT_EQ(LastFind().at("page_count"), 75);
}

TEST_F(CollectibleManagerTest, AnUpgradeablesIndexAsksForUnlockedCardsInTheCategorysOrder) {
    const auto index =
        Await(manager->GetIndices({}, "year", "upgradeables", profileId, std::nullopt, QString()));
    EXPECT_TRUE(index);
    const auto body = sandbox.Requests(CollectibleService::BinderIndexEndpoint).back().Json().as_object();
    // The "upgradeables" screen name is not sent as the mode; the request asks for unlocked cards,
    // and the category "year" becomes the only sort.
    EXPECT_EQ(body.at("mode"), "unlocked");
    EXPECT_EQ(body.at("sorts"), boost::json::parse(R"([{"year": true}])"));
}

TEST_F(CollectibleManagerTest, LayerDefinitionsAreFetchedOnceThenAnsweredAtOnce) {
    UpgradeableCollectiblesFindRequest request;
    request.ProfileId = profileId;
    const auto page = Await(manager->GetUpgradeableCollectiblesWithCount(request));
    ASSERT_TRUE(page);
    EXPECT_EQ(sandbox.Requests(Find).back().Json().at("filter_fields").at("upgradable"), true);
    // A card at level 2 or above is needed because the steps below use at least two layers, one
    // for each of two overlapping requests.
    const auto upgraded =
        std::ranges::find_if(page->Cards, [](const auto& card) { return card->CurrentUpgradeLevel() >= 2; });
    ASSERT_NE(upgraded, page->Cards.end());
    const QStringList layers = (*upgraded)->GetUpgradeAssociation()->LayerCombination.value_or(QStringList());
    ASSERT_GE(layers.size(), 2);
    // The card answers from definitions already held, so before a fetch it has none. The same card
    // gives them further down without being loaded again.
    EXPECT_FALSE((*upgraded)->UpgradeLayerDefinitions());

    // Both are started before either is awaited, so they share one transfer. The first wants one
    // layer and the second all of them, and each gets back just its own ids.
    const auto first = manager->GetGroupedLayerDefinitionsAsync(layers.mid(0, 1));
    const auto second = manager->GetGroupedLayerDefinitionsAsync(layers);
    const auto [firstMap, firstError] = Await(first);
    const auto [secondMap, secondError] = Await(second);
    EXPECT_EQ(sandbox.Requests(CollectibleService::LayerDefinitionsEndpoint).size(), 1u);
    ASSERT_TRUE(firstMap && secondMap);
    EXPECT_EQ(firstMap->Keys(), layers.mid(0, 1));
    EXPECT_EQ(secondMap->Keys(), layers);
    EXPECT_TRUE(secondError.isNull());

    const auto definitions = (*upgraded)->UpgradeLayerDefinitions();
    ASSERT_TRUE(definitions);
    EXPECT_EQ(definitions->Keys(), layers);
    // With everything cached the answer needs no transfer. In Qt a null string also equals "", so
    // this comparison is looser than the isNull check above.
    EXPECT_EQ(Await(manager->GetGroupedLayerDefinitionsAsync(layers)).second, "");
    // A list holding only an empty id is turned down before anything is sent, so the count below
    // stays at one.
    EXPECT_EQ(Await(manager->GetLayerDefinitionsAsync({""})).second, "Invalid request data");
    EXPECT_EQ(sandbox.Requests(CollectibleService::LayerDefinitionsEndpoint).size(), 1u);
    const auto select =
        sandbox.Requests(CollectibleService::LayerDefinitionsEndpoint)[0].Json().at("select_fields");
    EXPECT_EQ(select, boost::json::parse(R"(["id", "tag", "template", "upgrade_exclusive", "components"])"));
}

TEST_F(CollectibleManagerTest, ACancelledLayerRequestDeliversNothingWhetherItsGroupAnsweredOrFailed) {
    // Starts two requests that share a held fetch and cancels the first while the fetch is under
    // way. Both tasks are returned unawaited, so the caller decides whether the fetch then
    // succeeds or breaks.
    const auto requestWhileHeld = [&](const QString& cancelledId, const QString& otherId) {
        sandbox.HoldNext(CollectibleService::LayerDefinitionsEndpoint);
        const CancellationSource source;
        auto requests = std::pair(manager->GetGroupedLayerDefinitionsAsync({cancelledId}, source.Token()),
                                  manager->GetGroupedLayerDefinitionsAsync({otherId}));
        StepUntilHeld();
        source.Cancel();
        return requests;
    };
    // Both parts matter: no map at all, and the error "Cancelled" instead of the one the group
    // met.
    const auto deliveredNothing = [](const CollectibleManager::LayerDefinitionsAnswer& answer) {
        return !answer.first && answer.second == "Cancelled";
    };

    const auto [answeredCancelled, answeredOther] = requestWhileHeld("layer-a", "layer-b");
    sandbox.ReleaseAnswers();
    EXPECT_TRUE(deliveredNothing(Await(answeredCancelled)));
    EXPECT_TRUE(Await(answeredOther).first) << "the group's answer reaches the request that stayed";

    const auto [failedCancelled, failedOther] = requestWhileHeld("layer-c", "layer-d");
    // Another request brought the first definition while the group's fetch was under way, so that asking for
    // it alone needs no transfer.
    LayerDefinition arrived;
    arrived.id = "layer-c";
    // With layer-c cached, asking for it alone after the group fails would succeed. The cancelled
    // request must still deliver nothing, so the token has to count there as well.
    manager->DefinitionsCache().Add("layer-c", std::make_shared<const LayerDefinitionModel>(arrived));
    AllowErrorLines();
    sandbox.Kill();
    EXPECT_TRUE(deliveredNothing(Await(failedCancelled)));
    EXPECT_FALSE(Await(failedOther).first) << "alone, the other request met the same broken connection";
}

TEST_F(CollectibleManagerTest, AVariantsOptionWithoutADefinitionIsIgnoredWhetherOrNotOthersWereFetched) {
    UpgradeableCollectiblesFindRequest request;
    request.ProfileId = profileId;
    const auto page = Await(manager->GetUpgradeableCollectiblesWithCount(request));
    ASSERT_TRUE(page);
    const auto upgraded =
        std::ranges::find_if(page->Cards, [](const auto& card) { return card->CurrentUpgradeLevel() >= 2; });
    ASSERT_NE(upgraded, page->Cards.end());
    const QStringList layers = (*upgraded)->GetUpgradeAssociation()->LayerCombination.value_or(QStringList());
    ASSERT_GE(layers.size(), 2);

    auto data = std::make_shared<UpgradeFiltersData>();
    // Both levels get two options but only one definition id each: level 2 has layers[0] in its
    // first option, level 3 has layers[1] in its second. The empty option is thus met both after
    // and before a filled one.
    data->Levels = QList<UpgradeFiltersData::Level>(2);
    (*data->Levels)[0].level = 2;
    (*data->Levels)[0].Options = QList<UpgradeFiltersData::Option>(2);
    (*(*data->Levels)[0].Options)[0].LayerDefinitionId = layers[0];
    (*data->Levels)[1].level = 3;
    (*data->Levels)[1].Options = QList<UpgradeFiltersData::Option>(2);
    (*(*data->Levels)[1].Options)[1].LayerDefinitionId = layers[1];
    // Gives the same config for any variant id and completes at once, so the only fetch left to
    // wait for is that of the definitions.
    struct Configs : IUpgradeConfigSource {
        UpgradeFiltersModelPtr config;
        UpgradeFiltersModelPtr GetSetVariantConfig(const QString&) const override { return config; }
        Task<Answer> GetGroupedSetVariantConfigAsync(QString, CancellationToken) override {
            return Task<Answer>::Completed({config, QString()});
        }
    };
    const auto configs = std::make_shared<Configs>();
    configs->config = std::make_shared<UpgradeFiltersModel>(data);
    CardPorts::UpgradeConfigs = configs;
    // A failed ASSERT returns from the test early, so the port is cleared by a guard and not by a
    // last statement.
    const ScopeGuard unwire([] { CardPorts::UpgradeConfigs = nullptr; });
    // The synchronous look-up does not fetch, so it has nothing to give until the definitions are
    // held.
    EXPECT_FALSE(manager->GetLayerDefinitions("variant", 2));

    // Both definitions had to be fetched; the empty options are skipped, not reported missing.
    const auto [fetched, fetchError] = Await(manager->GetGroupedLayerDefinitionsAsync(QString("variant"), 2));
    ASSERT_TRUE(fetched.first) << fetchError.toStdString();
    // Level 2 was asked for, but the answer also has layers[1], which only level 3 names.
    EXPECT_EQ(fetched.first->Keys(), layers.mid(0, 2));
    EXPECT_TRUE(fetchError.isNull());

    // Asks for the other level once both definitions are cached, so the empty options are now met
    // on the path that fetches nothing.
    const auto [held, heldError] = Await(manager->GetGroupedLayerDefinitionsAsync(QString("variant"), 3));
    ASSERT_TRUE(held.first);
    EXPECT_EQ(held.first->Keys(), layers.mid(0, 2));
    EXPECT_EQ(heldError, "");
    // A level's synchronous look-up then succeeds too, without the empty option.
    const auto levelTwo = manager->GetLayerDefinitions("variant", 2);
    ASSERT_TRUE(levelTwo);
    // Here the level does narrow the result: only layers[0] belongs to level 2, where the
    // asynchronous call gave both.
    EXPECT_EQ(levelTwo->Keys(), layers.mid(0, 1));
}

TEST_F(CollectibleManagerTest, AScoringCardsGamesAreWeighedByTheDefaultRubric) {
    const auto rubrics = Rubric::RubricManager::Create();
    // The rubrics are loaded first, as the default weighing checked below draws on them.
    EXPECT_TRUE(Await(rubrics->GetRubrics()));
    CollectibleFindRequest request;
    request.ProfileId = profileId;
    request.FilterFields->Set(CollectibleService::IS_SCORING_FILTER_KEY, true);
    const auto page = Await(manager->GetCollectiblesWithCount(request));
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->Cards.isEmpty());
    const CollectibleModelPtr card = page->Cards.first();
    // A tier id begins with its level and a dash.
    EXPECT_TRUE(QRegularExpression("^\\d+-").match(card->HeatIndexId()).hasMatch())
        << card->HeatIndexId().toStdString();
    EXPECT_EQ(card->GetPropertyFieldValue(CollectibleModel::Property::Heat_Index).ToString(),
              card->HeatIndexId());
    ASSERT_FALSE(card->Scores().GameModels().isEmpty());
    const GameModelPtr game = card->Scores().GameModels().first();
    const EvaluatedStatsPtr stats = game->GetDefaultEvaluatedStats();
    ASSERT_TRUE(stats);
    // Stops the test before the indexing below if the size differs.
    ASSERT_EQ(stats->stats.size(), 3);
    EXPECT_EQ(stats->stats[0].name, "goal");
    EXPECT_FLOAT_EQ(stats->stats[0].baselineValue, 3);
    // The score is the count times the baseline of 3 times the card's boost: two goals at a boost
    // of 1.5 would give 2 * 3 * 1.5 = 9.
    EXPECT_FLOAT_EQ(stats->stats[0].evaluatedScore, stats->stats[0].count * 3 * card->CalculatedBoost());
    // Compares pointers: while the first result is still held, a second call gives a different
    // object, so callers cannot rely on identity.
    EXPECT_NE(game->GetDefaultEvaluatedStats(), stats);
    EXPECT_FALSE(game->GameTime().IsMinValue());
}

} // namespace
} // namespace Vexlin::Testing
