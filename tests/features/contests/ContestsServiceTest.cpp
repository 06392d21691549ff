/*
 * Runs the contests service against a sandbox server and checks both the answers and the requests
 * that were sent. A test usually awaits a service call, unpacks its value, result code and error
 * text, and then reads the recorded requests to see what was asked, how often and in which order.
 * Failures and odd payloads are queued on the sandbox just before the call that should meet them.
 * The signed-in profile and the service's caches are shared state within a test, so the order of
 * calls matters. The closing test needs no server and checks how definitions, state ranges and
 * result codes are read.
 */
#include "features/contests/data/ContestsService.h"
#include "cards/collectibles/CardPorts.h"
#include "cards/collectibles/CollectibleModel.h"
#include "core/network/records/ErrorCodes.h"
#include "engine/tasks/Combinators.h"
#include "tests/support/app/ServerTest.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace Vexlin::Testing {
namespace {

using namespace Contests;

constexpr auto Eligible = ContestsService::ELIGIBLE_DEFINITIONS_ENDPOINT;
constexpr auto Instances = ContestsService::FIND_INSTANCES_ENDPOINT;
constexpr auto Games = ContestsService::FIND_GAMES_ENDPOINT;
constexpr auto Stats = ContestsService::GAME_STATS_ENDPOINT;
constexpr auto Binder = "collectibles://collectible_binder/find";

std::string Text(const boost::json::value& value) {
    return boost::json::serialize(value);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own service and
// nothing that service remembered carries over.
class ContestsServiceTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The hook reads the member each time it is called. A test that assigns a new id to it
        // therefore changes the current profile without installing the hook again.
        Collectibles::CardPorts::CurrentProfileId = [this] { return me; };
        // Card models ask for effects that these tests never load.
        AllowProblem("Failed to find vfx definition");
    }

    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is cleared before the fixture is
        // destroyed.
        Collectibles::CardPorts::CurrentProfileId = nullptr;
        ServerTest::TearDown();
    }

    // Fetches one joined contest by id and gives null when the list is empty. It uses EXPECT
    // because the ASSERT macros return without a value and cannot be used in a function that
    // returns one, so callers check the pointer where it matters.
    std::shared_ptr<const IJoinedContestDetailedInfo> Joined(const QString& contestId) {
        const auto [contests, code, error] = Await(service.GetJoinedContestsDetailedInfo({contestId}));
        EXPECT_EQ(code, DetailedJoinedContestsResultCode::SUCCESS) << error.toStdString();
        return contests.isEmpty() ? nullptr : contests.first();
    }

    // Signs in while the fixture is constructed, after the ServerTest base exists and before SetUp
    // runs.
    QString me = SignInAs();
    ContestsService service;
};

TEST_F(ContestsServiceTest, JoiningIsRememberedForTheProfileThatJoined) {
    const auto [joined, code, error] =
        Await(service.JoinContest("gem-clash", ContestCost{{CurrencyType::Gems, 100}}));
    EXPECT_TRUE(joined);
    EXPECT_EQ(code, JoinContestResultCode::SUCCESS);
    EXPECT_EQ(Text(sandbox.Requests(ContestsService::JOIN_ENDPOINT).back().Json()),
              R"({"contest_definition_id":"gem-clash","lineup":{}})");

    // Counting before the question shows that the successful join alone is enough to answer it:
    // the count must not move.
    const size_t asked = sandbox.Requests(ContestsService::FIND_INSTANCE_ENDPOINT).size();
    EXPECT_TRUE(std::get<0>(Await(service.IsContestJoined("gem-clash"))));
    EXPECT_EQ(sandbox.Requests(ContestsService::FIND_INSTANCE_ENDPOINT).size(), asked);

    ExpectProblem("already");
    const auto [again, againCode, againError] = Await(service.JoinContest("gem-clash", std::nullopt));
    EXPECT_FALSE(again);
    EXPECT_EQ(againCode, JoinContestResultCode::ALREADY_JOINED);
    EXPECT_TRUE(againError.startsWith("Failed to join contest: ")) << againError.toStdString();

    // After the switch the same question costs exactly one request and is answered with no, so the
    // remembered join belongs to the first profile and does not leak to the next.
    me = SignInAs("FoilFinder");
    const auto [otherJoined, otherCode, otherError] = Await(service.IsContestJoined("gem-clash"));
    EXPECT_FALSE(otherJoined);
    EXPECT_EQ(sandbox.Requests(ContestsService::FIND_INSTANCE_ENDPOINT).size(), asked + 1);
}

TEST_F(ContestsServiceTest, UpcomingListsOpenContestsAndFullQueriesCheckEachId) {
    const auto [open, joined, code, error] = Await(service.GetUpcomingContestsDetailedInfo());
    ASSERT_EQ(code, DetailedUpcomingContestsResultCode::SUCCESS) << error.toStdString();
    // The request asks for ended states too, so a finished contest such as autumn-open can come
    // back from the server. It is the service that keeps it out of the open list.
    EXPECT_EQ(Text(sandbox.Requests(Eligible).back().Json().at("filter_fields")),
              R"({"status":["enrolling","in_progress","scoring","ranking","final"]})");
    QStringList openIds;
    for (const auto& contest : open) {
        openIds.append(contest->Id());
    }
    EXPECT_TRUE(openIds.contains("midweek-derby"));
    EXPECT_FALSE(openIds.contains("full-house")) << "100 of 100 is full";
    EXPECT_FALSE(openIds.contains("autumn-open")) << "a finished contest is not open";
    EXPECT_GE(joined.size(), 10);

    const auto derby = *std::ranges::find(open, QString("midweek-derby"), &IContestInfo::Id);
    EXPECT_EQ(derby->CardsSwappingType(), ContestCardsSwappingType::LIMITED);
    EXPECT_EQ(derby->CardSwapLimit(), 3);
    EXPECT_EQ(derby->MaxCardBoost(), 2.5f);
    ASSERT_TRUE(derby->Cost());
    // Only currencies that are really charged appear as keys of the cost.
    EXPECT_EQ(derby->Cost()->Keys(), QList<CurrencyType>{CurrencyType::Coins});
    ASSERT_TRUE(derby->ContestMilestones());
    EXPECT_EQ(derby->ContestMilestones()->size(), 3) << "sent though never selected";
    ASSERT_TRUE(derby->Prizes());
    // Prizes are keyed by place, and the first key is the top place.
    EXPECT_EQ(derby->Prizes()->Keys().first(), 1);

    // Repeating an id is not folded into one. The contest exists and was just listed as open, yet
    // asking for it twice is answered as if one were missing, so callers must pass distinct ids.
    const auto [twice, twiceCode, twiceError] =
        Await(service.GetUpcomingContestsFullInfo({"midweek-derby", "midweek-derby"}));
    EXPECT_EQ(twiceCode, FullUpcomingContestsResultCode::NOT_EXISTS);
    EXPECT_EQ(twiceError, "Some contest you are trying to get does not exist");
    const auto [full, fullCode, fullError] = Await(service.GetUpcomingContestsFullInfo({"full-house"}));
    EXPECT_EQ(fullCode, FullUpcomingContestsResultCode::ALREADY_FILLED);
    EXPECT_EQ(fullError, "The contests you are trying to get are already filled");
}

TEST_F(ContestsServiceTest, GamesComeFirstThenTheirStatisticsAndAtOnceWhenTheirKeysAreKnown) {
    const auto first = Await(service.GetJoinedContestsFullInfo({"weekend-league"}));
    ASSERT_EQ(std::get<1>(first), DetailedJoinedContestsResultCode::SUCCESS)
        << std::get<2>(first).toStdString();
    const auto requests = sandbox.Requests();
    // Gives the index of the first request to an endpoint, or the number of requests if there was
    // none, so a smaller value means an earlier call.
    const auto position = [&](const QString& endpoint) {
        return std::ranges::find(requests, endpoint, &SandboxRequest::endpoint) - requests.begin();
    };
    // On a first load each step needs the one before: entries name the contest, its games come
    // next, and the games carry the keys by which statistics are asked.
    EXPECT_LT(position(Instances), position(Games));
    EXPECT_LT(position(Games), position(Stats));
    // Only live and finished games are asked for their statistics the first time.
    EXPECT_EQ(Text(sandbox.Requests(Stats).back().Json().at("filter_fields")),
              R"({"external_game_key":["stats-weekend-league-game-1"]})");

    const auto& contest = std::get<0>(first).first()->ContestDefinition();
    ASSERT_TRUE(contest.Games());
    int scored = 0;
    // Exactly one of the league's games has a score, matching the single key sent above. Pending
    // games must have no score at all, not a score of zero.
    for (const auto& game : *contest.Games()) {
        scored += game->Score() ? 1 : 0;
        if (game->State() == ContestGameState::PENDING) {
            EXPECT_FALSE(game->Score());
        }
    }
    EXPECT_EQ(scored, 1);

    // Marks where the second load begins, so that the slice below holds its requests alone.
    const int before = static_cast<int>(sandbox.Requests().size());
    const auto second = Await(service.GetJoinedContestsFullInfo({"weekend-league"}));
    ASSERT_EQ(std::get<1>(second), DetailedJoinedContestsResultCode::SUCCESS);
    const auto after = sandbox.Requests();
    QStringList endpoints;
    for (size_t index = before; index < after.size(); ++index) {
        endpoints.append(after[index].endpoint);
    }
    EXPECT_EQ(endpoints.count(Games), 1);
    EXPECT_EQ(endpoints.count(Stats), 1);
    // The first load taught the service the keys of the games, so statistics no longer wait for
    // the games' answer. The request is made before game states are known again, which is why it
    // names all three keys instead of the one used before.
    EXPECT_EQ(
        Text(sandbox.Requests(Stats).back().Json().at("filter_fields")),
        R"({"external_game_key":["stats-weekend-league-game-1","stats-weekend-league-game-2","stats-weekend-league-game-3"]})")
        << "pending keys included";
}

TEST_F(ContestsServiceTest, LookUpsOfOneFrameShareOneRequest) {
    QList<Task<ContestResult<std::optional<CardMap>, CardsInfoResultCode>>> lookUps;
    // The ten tasks are created without awaiting any of them, so they all fall into the same
    // frame. Awaiting inside the loop would give each its own request.
    for (int card = 8; card < 18; ++card) {
        lookUps.append(service.GetCardsInfo({QString("card-%1").arg(card)}, true));
    }
    const auto answers = Await(WhenAll(lookUps));
    EXPECT_EQ(sandbox.Requests(Binder).size(), 1u);
    EXPECT_EQ(sandbox.Requests(Binder).back().Json().at("filter_fields").at("id").as_array().size(), 10u);
    // Answers come back in the order of the tasks, and each holds just its own card although one
    // response served them all: index 0 has card-8, index 9 has card-17.
    for (int index = 0; index < 10; ++index) {
        const auto& [cards, code, error] = answers[index];
        ASSERT_EQ(code, CardsInfoResultCode::SUCCESS);
        EXPECT_EQ(cards->Keys(), QStringList{QString("card-%1").arg(index + 8)});
    }
    // card-9 arrived with the shared request, so this look-up is answered from the cache and the
    // request count stays at one.
    const auto cached = Await(service.GetCardsInfo({"card-9"}, true));
    EXPECT_EQ(std::get<1>(cached), CardsInfoResultCode::SUCCESS);
    EXPECT_EQ(sandbox.Requests(Binder).size(), 1u);

    // Blank ids are no ids: a list holding nothing else is reported as not existing.
    EXPECT_EQ(std::get<1>(Await(service.GetCardsInfo({"", ""}, true))), CardsInfoResultCode::NOT_EXISTS);
}

TEST_F(ContestsServiceTest, AFailedFetchIsPassedOnUnlessTheCacheHoldsTheCards) {
    // Puts card-8 in the cache. The two failing fetches below then differ in whether the wanted
    // card is already held.
    Await(service.GetCardsInfo({"card-8"}, true));
    AllowProblem("");
    sandbox.FailNext(Binder);
    const auto [missing, missingCode, missingError] = Await(service.GetCardsInfo({"card-20"}, true));
    EXPECT_EQ(missingCode, CardsInfoResultCode::UNKNOWN_ERROR) << "not a success without the card";
    EXPECT_FALSE(missing);
    sandbox.FailNext(Binder);
    // Here the flag is false, unlike in the calls above, and the next fetch is set to fail. The
    // cached card-8 still turns the answer into a success.
    const auto [held, heldCode, heldError] = Await(service.GetCardsInfo({"card-8"}, false));
    ASSERT_EQ(heldCode, CardsInfoResultCode::SUCCESS);
    EXPECT_EQ(held->Keys(), QStringList{"card-8"});
}

TEST_F(ContestsServiceTest, JoinedListsAskForWhatTheFilterWants) {
    const auto [all, code, error] = Await(service.GetJoinedContestsInfo(
        JoinedContestsInfoFilterType::ALL, JoinedContestsInfoSortType::NEWEST, {}));
    ASSERT_EQ(code, JoinedContestsResultCode::SUCCESS) << error.toStdString();
    const auto body = sandbox.Requests(Instances).back().Json();
    EXPECT_EQ(body.at("page"), 1);
    EXPECT_EQ(body.at("page_count"), 0);
    // The status list has no "cancelled" in it, which is what keeps winter-classic out of the
    // result below.
    EXPECT_EQ(Text(body.at("filter_fields")),
              R"({"contest_definition":{"status":["enrolling","in_progress","scoring","ranking","final"]}})");
    // Sort keys apply in order: claimable entries are weighed first, then whether the entry is
    // final, then the start time. The id comes last and settles the order of contests that start
    // together.
    EXPECT_EQ(
        Text(body.at("sorts")),
        R"([{"claimable":false},{"is_final":true},{"contest_definition":{"contest_start":false}},{"contest_definition":{"id":false}}])");
    EXPECT_GE(all.size(), 12) << "the demo collector's rows of both seasons, the cancelled one left out";
    EXPECT_FALSE(std::ranges::any_of(
        all, [](const auto& contest) { return contest->ContestDefinition().Id() == "winter-classic"; }));

    const auto [running, runningCode, runningError] = Await(service.GetJoinedContestsInfo(
        JoinedContestsInfoFilterType::IN_PROGRESS, JoinedContestsInfoSortType::OLDEST, QList<int>{2025}));
    // "In progress" is wider than it sounds: a completed entry still belongs as long as its reward
    // can be claimed. The seasons passed in are added beside the statuses.
    EXPECT_EQ(
        Text(sandbox.Requests(Instances).back().Json().at("filter_fields")),
        R"({"or":[{"completed":false},{"completed":true,"claimable":true}],)"
        R"("contest_definition":{"status":["enrolling","in_progress","scoring","ranking","final"],"season":[2025]}})");
    // A claimed entry is completed and no longer claimable, so it matches neither half of the
    // "or".
    for (const auto& contest : running) {
        EXPECT_EQ(contest->ContestDefinition().Season(), 2025);
        EXPECT_NE(contest->RewardState(), ContestRewardState::CLAIMED);
    }
}

TEST_F(ContestsServiceTest, EntriesReadTheirStateStandingAndReward) {
    const auto autumn = Joined("autumn-open");
    ASSERT_TRUE(autumn);
    // A finished contest reads as CLAIMABLE while this entry has a reward waiting. harvest-shield
    // below has had its reward claimed and reads as FINAL, so the state depends on the entry and
    // not on the contest's status alone.
    EXPECT_EQ(autumn->ContestDefinition().State(), ContestState::CLAIMABLE);
    EXPECT_EQ(autumn->RewardState(), ContestRewardState::CLAIMABLE);
    EXPECT_EQ(autumn->Rank(), 2);
    ASSERT_TRUE(autumn->MyReward());
    EXPECT_FALSE(autumn->IsLineupEditable());

    const auto harvest = Joined("harvest-shield");
    EXPECT_EQ(harvest->RewardState(), ContestRewardState::CLAIMED);
    EXPECT_EQ(harvest->ContestDefinition().State(), ContestState::FINAL);

    const auto welcome = Joined("welcome-cup");
    EXPECT_EQ(welcome->ContestDefinition().State(), ContestState::ENROLLING);
    // Before the contest starts there is no rank and no score, which is different from a rank or
    // score of zero.
    EXPECT_FALSE(welcome->Rank());
    EXPECT_FALSE(welcome->Score());
    EXPECT_FALSE(welcome->IsCharged());
    EXPECT_TRUE(welcome->IsLineupEditable());
    ASSERT_TRUE(welcome->DetailedLineupSlots());
    EXPECT_EQ(welcome->DetailedLineupSlots()->size(), 5);

    const auto league = Joined("weekend-league");
    EXPECT_TRUE(league->IsCharged());
    EXPECT_EQ(league->ContestDefinition().CardSwapCount(), 1);
    EXPECT_EQ(league->FeedSourceId(), "weekend-league");
    EXPECT_EQ(league->Rank(), 620);

    // The entry itself is not claimable, but its milestones have two rewards waiting, and that is
    // enough to make both state and reward CLAIMABLE. A place of 0 means no rank. Slot 3 is listed
    // under card-8 and again under card-9; p1 is read first, so card-8 keeps it and card-9 gets
    // slot 2 only.
    sandbox.AnswerNext(Instances, boost::json::parse(R"({"status":200,"data":{"contest_instances":[
        {"id":"e1","place":0,"is_final":true,"claimable":false,"claimed":false,
         "contest_milestone_instance":{"claimable_count":2,"claim_history":{}},
         "current_lineup":{"lineup":{"p1":{"definition_ids":{"card-8":[1,3]}},"p2":{"definition_ids":{"card-9":[3,2]}}}},
         "contest_definition":{"id":"c1","status":"final","contest_entry_slots":[{"number":1},{"number":2},{"number":3}]}}]}})"));
    const auto scripted = Joined("c1");
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->ContestDefinition().State(), ContestState::CLAIMABLE);
    EXPECT_EQ(scripted->RewardState(), ContestRewardState::CLAIMABLE);
    EXPECT_FALSE(scripted->Rank());
    EXPECT_EQ(scripted->Score(), 0.0) << "an absent total is a total of 0";
    const auto& slotList = *scripted->LineupSlots();
    EXPECT_EQ(slotList[0]->AssignedCardId(), "card-8");
    EXPECT_EQ(slotList[1]->AssignedCardId(), "card-9");
    EXPECT_EQ(slotList[2]->AssignedCardId(), "card-8") << "the card met first keeps the slot";

    ExpectProblem("Failed to get joined contests: ");
    // This entry has a slot but no current_lineup. The whole call fails instead of returning a
    // contest with empty slots.
    sandbox.AnswerNext(Instances, boost::json::parse(R"({"status":200,"data":{"contest_instances":[
        {"id":"e1","contest_definition":{"id":"c1","status":"final","contest_entry_slots":[{"number":1}]}}]}})"));
    const auto [none, code, error] = Await(service.GetJoinedContestsDetailedInfo({"c1"}));
    EXPECT_EQ(code, DetailedJoinedContestsResultCode::UNKNOWN_ERROR) << "slots without a lineup";
}

TEST_F(ContestsServiceTest, ALineupGroupsItsCardsByPlayer) {
    const auto welcome = Joined("welcome-cup");
    // Loads both cards first, as their player keys are needed to check the request below.
    const auto [cards, code, error] = Await(service.GetCardsInfo({"card-8", "card-9"}, true));
    ASSERT_EQ(code, CardsInfoResultCode::SUCCESS);
    // The map runs from slot to card, while the request is grouped by player and then by card.
    // Slots 1 and 3 merge into "card-8":[1,3], slot 2 is blank and is left out, and card-9 has
    // slot 4, which makes two players.
    LineupMap lineup{{1, "card-8"}, {2, ""}, {3, "card-8"}, {4, "card-9"}};
    const auto [saved, savedCode, savedError] =
        Await(service.AssignLineupSlots(welcome->InstanceId(), {}, lineup));
    const auto body = sandbox.Requests(ContestsService::UPDATE_LINEUP_ENDPOINT).back().Json();
    const auto& players = body.at("lineup").as_object();
    ASSERT_EQ(players.size(), 2u) << Text(body);
    const QString first = (*cards->Find("card-8"))->Options()->ExternalKey;
    EXPECT_EQ(Text(players.at(first.toStdString()).at("definition_ids")), R"({"card-8":[1,3]})");

    // A 400 with code 13207 is how the server refuses a change for lack of swaps, and the service
    // turns it into a result code of its own.
    sandbox.FailNext(ContestsService::UPDATE_LINEUP_ENDPOINT, 400, 13207);
    ExpectProblem("");
    const auto [refused, refusedCode, refusedError] =
        Await(service.AssignLineupSlots(welcome->InstanceId(), {}, {{1, "card-8"}}));
    EXPECT_EQ(refusedCode, AssignLineupSlotsResultCode::NOT_ENOUGH_SWAPS);
    EXPECT_TRUE(refusedError.startsWith("Failed to assign cards: "));

    // A card that cannot be looked up is not dropped from the saved lineup without a word.
    const size_t sent = sandbox.Requests(ContestsService::UPDATE_LINEUP_ENDPOINT).size();
    // One unknown card stops the whole save. The unchanged request count shows that the failure is
    // found before anything is sent.
    const auto [lost, lostCode, lostError] =
        Await(service.AssignLineupSlots(welcome->InstanceId(), {}, {{1, "card-999999"}}));
    EXPECT_EQ(lostCode, AssignLineupSlotsResultCode::MISSING_CARD);
    EXPECT_EQ(sandbox.Requests(ContestsService::UPDATE_LINEUP_ENDPOINT).size(), sent);

    // A picked card that names no player cannot be saved, and nothing is sent.
    auto unnamed = std::make_shared<Collectibles::UnopenableCollectibleDefinitionDTO>();
    unnamed->Id = "card-unnamed";
    unnamed->PrimaryName = "Nobody";
    const auto model = std::make_shared<Collectibles::CollectibleModel>(unnamed, me);
    ExpectProblem("Card 'Nobody' ID=card-unnamed has null ExternalKey");
    // The second argument supplies the picked card's model along with its slot. The model has no
    // ExternalKey, and as lineups are grouped by that key there is nothing to file the card under.
    const auto [faulty, faultyCode, faultyError] = Await(service.AssignLineupSlots(
        welcome->InstanceId(), {{1, {"card-unnamed", model}}}, {{1, "card-unnamed"}}));
    EXPECT_EQ(faultyCode, AssignLineupSlotsResultCode::UNKNOWN_ERROR);
    EXPECT_EQ(faultyError, "Failed to assign cards: Card 'Nobody' ID=card-unnamed has null ExternalKey");
    EXPECT_EQ(sandbox.Requests(ContestsService::UPDATE_LINEUP_ENDPOINT).size(), sent);
}

TEST_F(ContestsServiceTest, ClaimsMapTheServersRefusals) {
    const auto autumn = Joined("autumn-open");
    const auto [claim, code, error] = Await(service.ClaimReward(autumn->InstanceId()));
    ASSERT_EQ(code, ClaimRewardResultCode::SUCCESS) << error.toStdString();
    ASSERT_TRUE(claim && claim->Redemption());

    ExpectProblem("");
    // The claim above changed the entry on the server, so the same call is now refused as already
    // claimed.
    EXPECT_EQ(std::get<1>(Await(service.ClaimReward(autumn->InstanceId()))),
              ClaimRewardResultCode::ALREADY_CLAIMED);
    // Three different server codes lead to the same result, so callers cannot tell these refusals
    // apart.
    for (const int refusal : {13201, 13202, 13212}) {
        sandbox.FailNext(ContestsService::CLAIM_ENDPOINT, 400, refusal);
        EXPECT_EQ(std::get<1>(Await(service.ClaimReward(autumn->InstanceId()))),
                  ClaimRewardResultCode::NOT_CLAIMABLE);
    }

    const auto [contests, listCode, listError] = Await(service.GetJoinedContestsInfo(
        JoinedContestsInfoFilterType::ALL, JoinedContestsInfoSortType::NEWEST, {}));
    // The listed entries have a more general type, and milestone claims need the milestone one. A
    // static cast does not check this at run time, so it relies on autumn-open being a milestone
    // contest.
    const auto entry = std::static_pointer_cast<const IJoinedMilestoneContestInfo>(*std::ranges::find_if(
        contests, [](const auto& contest) { return contest->ContestDefinition().Id() == "autumn-open"; }));
    const auto& milestones = *entry->ContestDefinition().ContestMilestones();
    ASSERT_EQ(milestones.size(), 2);
    // The first milestone is reached and can be claimed once; the second needs more score than the
    // entry has. A null milestone yields an error code instead of a crash.
    EXPECT_EQ(std::get<1>(Await(service.ClaimMilestoneReward(milestones[0], entry->InstanceId()))),
              ClaimRewardResultCode::SUCCESS);
    EXPECT_EQ(std::get<1>(Await(service.ClaimMilestoneReward(milestones[0], entry->InstanceId()))),
              ClaimRewardResultCode::ALREADY_CLAIMED);
    EXPECT_EQ(std::get<1>(Await(service.ClaimMilestoneReward(milestones[1], entry->InstanceId()))),
              ClaimRewardResultCode::NOT_ENOUGH_SCORE);
    EXPECT_EQ(std::get<1>(Await(service.ClaimMilestoneReward(nullptr, entry->InstanceId()))),
              ClaimRewardResultCode::UNKNOWN_ERROR);

    // Maintenance is not switched off again in this test, so calls that need a working server must
    // come before it. The failed call still returns a usable pair of zeros.
    sandbox.Control("maintenance", {{"on", true}});
    const auto [counts, activityCode, activityError] = Await(service.GetClaimableAndNewContestsOnly());
    EXPECT_EQ(activityCode, ClaimableAndNewContestsResultCode::UNKNOWN_ERROR);
    EXPECT_EQ(counts, std::pair(0, 0));
}

TEST_F(ContestsServiceTest, StandingsPagesAndJumps) {
    // No type and no season are given here, yet the request carries "regular_2026", so the service
    // fills them in itself. The calls below pass both.
    const auto [page, code, error] = Await(
        service.GetContestStandingsInfo("", 0, "weekend-league", ContestStandingsInfoFilterType::ALL, 2, 50));
    ASSERT_EQ(code, ContestStandingsResultCode::SUCCESS) << error.toStdString();
    const auto body = sandbox.Requests(ContestsService::LEADERBOARD_PAGE_ENDPOINT).back().Json();
    EXPECT_EQ(Text(body.at("filter_fields")),
              R"({"type":"contest","subtype":"regular_2026","source":"weekend-league"})");
    EXPECT_EQ(page->StandingsInfo().Page(), 2);
    EXPECT_EQ(page->StandingsInfo().PlayerCount(), 1001);
    EXPECT_EQ(page->StandingsInfo().Standings().size(), 50);
    EXPECT_FALSE(page->StandingsInfo().Standings().first()->UserName().isEmpty());
    EXPECT_EQ(page->StandingsInfo().MyStanding().Rank(), 620);

    // This overload takes a profile instead of a page and finds the page that holds its place.
    // With 50 rows a page, rank 620 lies within 601 to 650, which is page (620 - 1) / 50 + 1 = 13.
    const auto [jump, jumpCode, jumpError] =
        Await(service.GetContestStandingsInfo("regular", 2026, "weekend-league", me, 50));
    ASSERT_EQ(jumpCode, ContestStandingsResultCode::SUCCESS) << jumpError.toStdString();
    EXPECT_EQ(jump->StandingsInfo().Page(), 13);

    const auto [following, followingCode, followingError] = Await(service.GetContestStandingsInfo(
        "regular", 2026, "weekend-league", ContestStandingsInfoFilterType::FOLLOWING, 1, 50));
    EXPECT_EQ(following->StandingsInfo().PlayerCount(), 6) << "the demo collector and its five follows";

    // Pages count from 1, so an answer that claims page 0 is rejected as a whole, even though the
    // request itself succeeded.
    sandbox.AnswerNext(
        ContestsService::LEADERBOARD_PAGE_ENDPOINT,
        boost::json::parse(R"({"status":200,"data":{"leaderboard":{"page":0,"entries":[]}}})"));
    const auto [invalid, invalidCode, invalidError] = Await(service.GetContestStandingsInfo(
        "regular", 2026, "weekend-league", ContestStandingsInfoFilterType::ALL, 1, 50));
    EXPECT_EQ(invalidCode, ContestStandingsResultCode::NOT_EXISTS);
    EXPECT_EQ(invalidError, "Invalid response pagination");
}

TEST_F(ContestsServiceTest, ScheduleAndScoringOfAJoinedContest) {
    const auto [games, code, error] = Await(service.GetJoinedContestScheduleInfo("weekend-league"));
    ASSERT_EQ(code, JoinedContestScheduleResultCode::SUCCESS) << error.toStdString();
    ASSERT_TRUE(games);
    EXPECT_EQ(games->size(), 4);
    // These counts are taken after the first load, so the second one is measured by itself: one
    // more request for the entry and one for the games.
    const size_t entriesAsked = sandbox.Requests(ContestsService::FIND_INSTANCE_ENDPOINT).size();
    const size_t gamesAsked = sandbox.Requests(Games).size();
    Await(service.GetJoinedContestScheduleInfo("weekend-league"));
    EXPECT_EQ(sandbox.Requests(ContestsService::FIND_INSTANCE_ENDPOINT).size(), entriesAsked + 1);
    EXPECT_EQ(sandbox.Requests(Games).size(), gamesAsked + 1) << "games asked once, beside the entries";

    const auto [scoring, scoringCode, scoringError] = Await(service.GetContestScoringInfo("autumn-open"));
    ASSERT_EQ(scoringCode, ContestScoringResultCode::SUCCESS) << scoringError.toStdString();
    ASSERT_TRUE(scoring->Events());
    EXPECT_FALSE(scoring->Events()->isEmpty());
    // Scoring comes in two steps: the contest's scoring carries an id, and that id fetches the
    // points given for each event by position.
    const auto [rubric, rubricCode, rubricError] =
        Await(service.GetContestEventsScoringInfo(scoring->EventsScoringId()));
    ASSERT_EQ(rubricCode, ContestEventsScoringResultCode::SUCCESS) << rubricError.toStdString();
    ASSERT_TRUE(rubric->EventsScoring());
    // An own goal must cost points, so its value has to stay below zero.
    EXPECT_LT(*rubric->EventsScoring()->Get("forward").Find("own_goal"), 0.0f);

    const auto [cancelled, cancelledCode, cancelledError] =
        Await(service.GetContestScoringInfo("winter-classic"));
    EXPECT_EQ(cancelledCode, ContestScoringResultCode::NOT_EXISTS);
}

TEST(ContestRecordsTest, SwappingTypesStatesAndSlotsReadTheDefinition) {
    const auto definition = [](const char* json) {
        return std::shared_ptr<const DetailedDefinition>(
            FromJson<std::shared_ptr<DetailedDefinition>>(QByteArray(json)));
    };
    // A limit of 0 is kept as 0 and means quick play, while a missing or negative limit means
    // unlimited and gives no number at all. Code that tests only whether a limit exists would
    // confuse these.
    const struct {
        const char* json;
        ContestCardsSwappingType type;
        std::optional<int> limit;
    } swapping[] = {
        {R"({})", ContestCardsSwappingType::UNLIMITED, std::nullopt},
        {R"({"max_swap_count":-1})", ContestCardsSwappingType::UNLIMITED, std::nullopt},
        {R"({"max_swap_count":0})", ContestCardsSwappingType::QUICKPLAY, 0},
        {R"({"max_swap_count":3})", ContestCardsSwappingType::LIMITED, 3},
    };
    for (const auto& [json, type, limit] : swapping) {
        const DetailedContestInfo contest(definition(json), 0);
        EXPECT_EQ(contest.CardsSwappingType(), type) << json;
        EXPECT_EQ(contest.CardSwapLimit(), limit) << json;
    }
    // One definition gathers the edge cases: a null start becomes the greatest time, so the
    // contest never counts as started; an instance limit of 0 means no limit; and a price of 0
    // coins is dropped, which leaves gems as the only currency.
    const DetailedContestInfo open(
        definition(R"({"contest_start":null,"status":"enrolling","card_instance_limit":0,
        "entry_cost":{"free":false,"gems":50,"coins":0},
        "prize_buckets":[{"high_place":1,"redeemable":{"coins":5}},{"high_place":3},{"high_place":10}],
        "contest_entry_slots":[{"number":4,"filters":{"positions":["forward"],"sets":["card-8"]}}]})"),
        0);
    EXPECT_TRUE(open.Time().IsMaxValue());
    EXPECT_FALSE(open.IsStarted());
    EXPECT_FALSE(open.CardInstanceLimit());
    EXPECT_EQ(open.Cost()->Keys(), QList<CurrencyType>{CurrencyType::Gems});
    EXPECT_EQ(open.Prizes()->Keys(), (QList<int>{1, 3, 10}));
    EXPECT_TRUE(open.Prizes()->Get(3)->Reward()) << "a bucket without a reward has an empty one";
    EXPECT_EQ(open.Prize()->Coins(), 5) << "the first bucket stands in for the top prize";
    const auto& slot = open.LineupSlots()->first();
    EXPECT_EQ(slot->Id(), 4);
    // The filter names both positions and sets, and the eligible card ids are taken from the sets.
    EXPECT_EQ(slot->FilterInfo()->EligibleCardIdList(), slot->FilterInfo()->Sets());
    // Prizes are keyed by place, so two buckets ending at place 1 cannot both be kept.
    // Construction throws instead of silently losing one.
    EXPECT_THROW(
        DetailedContestInfo(definition(R"({"prize_buckets":[{"high_place":1},{"high_place":1}]})"), 0),
        std::exception);

    // Both ends belong to the range, and the names are in the lower-case form used in requests.
    EXPECT_EQ(ContestsService::GetContestStateRange(ContestState::ENROLLING, ContestState::IN_PROGRESS),
              (QStringList{"enrolling", "in_progress"}));
    EXPECT_TRUE(
        ContestsService::GetContestStateRange(ContestState::CANCELLED, ContestState::DRAFT).isEmpty());
    // The state name is in upper case, unlike the names sent to the server, and is not matched
    // even though CANCELLED is one of the bounds.
    EXPECT_FALSE(
        ContestsService::IsContestStateInRange("CANCELLED", ContestState::DRAFT, ContestState::CANCELLED));
    // With no known ids at all the answer is no, even when nothing is asked for. Once g1 is known,
    // empty lists are covered, but a list with g2 in it is not: every wanted id has to be known.
    EXPECT_FALSE(ContestsService::IncludesIds({}, {}));
    EXPECT_TRUE(ContestsService::IncludesIds({{"g1"}}, {{}, {}}));
    EXPECT_FALSE(ContestsService::IncludesIds({{"g1"}}, {{"g1", "g2"}}));
    // The first argument is the fallback and also fixes the result type. The general code replaces
    // it in the second call but not in the first, so callers must be ready for either.
    EXPECT_EQ(TryCastResponseCode(JoinContestResultCode::UNKNOWN_ERROR, GeneralResponseCode::CANCELLED),
              JoinContestResultCode::UNKNOWN_ERROR);
    EXPECT_EQ(TryCastResponseCode(ContestGamesResultCode::UNKNOWN_ERROR, GeneralResponseCode::NO_INTERNET),
              ContestGamesResultCode::NO_INTERNET);
}

} // namespace
} // namespace Vexlin::Testing
