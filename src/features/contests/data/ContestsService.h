/*
 * Declares the asynchronous client through which the app reads contests and acts on them. Its
 * operations return tasks that carry a value together with a result code of their own type, so a
 * helper shared by several operations may need its code converted by name. Game data takes two
 * steps: the game ids of contests are remembered from one query, and the next can fetch games
 * beside its contests and check afterwards that they cover what is needed. Card look-ups go
 * through a request stack that lets several calls be answered as a group. The caches, the stack
 * and the set of joined contests are state shared by the calls on one instance.
 */
#pragma once

#include "core/caching/Cache.h"
#include "core/network/RequestGrouping.h"
#include "core/network/ServerResult.h"
#include "engine/events/Lifetime.h"
#include "features/contests/data/ContestInfoRecords.h"
#include "features/contests/data/IContestsService.h"

#include <QSet>

namespace Vexlin::Contests {

/// The one client of the contests back end: contests, entries, lineups, claims, games, scoring and standings.
/// It keeps card models, the game ids of contests, the games' statistics keys and the contests that the
/// current profile is known to have joined.
class ContestsService : public IContestsService, public LifetimeOwner {
public:
    static constexpr auto KEY_OR = "or";
    // The part before "://" tells which back end is addressed: contests, statistics or
    // leaderboards. These constants are plain const char pointers, so comparing two of them with
    // == compares addresses, not text.
    static constexpr auto ELIGIBLE_DEFINITIONS_ENDPOINT = "contests://contest_definitions/eligible";
    static constexpr auto ACTIVITY_ENDPOINT = "contests://contest_definitions/activity";
    static constexpr auto FIND_INSTANCE_ENDPOINT = "contests://contest_instances/find";
    static constexpr auto FIND_INSTANCES_ENDPOINT = "contests://contest_instances/find_instances";
    static constexpr auto JOIN_ENDPOINT = "contests://contest_instances/join";
    static constexpr auto UPDATE_LINEUP_ENDPOINT = "contests://contest_instances/update_lineup";
    static constexpr auto CLAIM_ENDPOINT = "contests://contest_instances/claim";
    static constexpr auto CLAIMABLE_COUNT_ENDPOINT = "contests://contest_instances/claimable_count";
    static constexpr auto CLAIM_MILESTONE_ENDPOINT = "contests://contest_milestone_instances/claim";
    static constexpr auto FIND_GAMES_ENDPOINT = "contests://games/find";
    static constexpr auto FIND_RUBRIC_ENDPOINT = "contests://scoring_rubrics/find_one";
    static constexpr auto GAME_STATS_ENDPOINT = "statistics://game_stats/find";
    static constexpr auto LEADERBOARD_PAGE_ENDPOINT = "leaderboards://leaderboard_entries/get";
    static constexpr auto LEADERBOARD_JUMP_ENDPOINT = "leaderboards://leaderboard_entries/jump_to";
    // Serves to recognise ERROR_CODE_UNREGISTERED_PROFILE_EXCEPTION, which is known by its
    // message, so the wording must stay that of the back end.
    static constexpr auto UNREGISTERED_PROFILE_MESSAGE = "Cannot enter contests with unregistered profile";

    ContestsService();

    // Forwards to ContestStates, which keeps the rule in one place; both ends of the range count.
    static bool IsContestStateInRange(const QString& state, ContestState fromState, ContestState toState) {
        return ContestStates::IsContestStateInRange(state, fromState, toState);
    }
    static QStringList GetContestStateRange(ContestState fromState, ContestState toState) {
        return ContestStates::GetContestStateRange(fromState, toState);
    }
    /// Whether every id of `nestedIds` is among those of `sourceIds`; never for an empty source.
    static bool IncludesIds(const QList<QStringList>& sourceIds, const QList<QStringList>& nestedIds);

    // The tuple has two separate contest lists of the same type, so swapping them would compile
    // without complaint. Here and below, lists and strings are taken by value, so the caller's own
    // may go away while the task still runs.
    Task<std::tuple<ContestList, ContestList, DetailedUpcomingContestsResultCode, QString>>
    GetUpcomingContestsDetailedInfo(CancellationToken token = {}) override;
    Task<ContestResult<QList<Ptr<IContestFullInfo>>, FullUpcomingContestsResultCode>>
    GetUpcomingContestsFullInfo(QStringList contestIdList, CancellationToken token = {}) override;
    Task<ContestResult<std::pair<int, int>, ClaimableAndNewContestsResultCode>>
    GetClaimableAndNewContestsOnly(CancellationToken token = {}) override;
    Task<ContestResult<std::optional<GameInfoMap>, ContestGamesResultCode>>
    GetContestGamesInfo(QStringList gameIds, CancellationToken token = {}) override;
    // Takes no cancellation token, and JoinContestResultCode has no CANCELLED to match. The other
    // calls that change something on the back end, the lineup and the two claims, take no token
    // either.
    Task<ContestResult<bool, JoinContestResultCode>> JoinContest(QString contestId,
                                                                 std::optional<ContestCost> cost) override;
    Task<ContestResult<bool, IsContestJoinedResultCode>>
    IsContestJoined(QString contestId, CancellationToken token = {}) override;
    Task<ContestResult<QList<Ptr<IJoinedContestInfo>>, JoinedContestsResultCode>>
    GetJoinedContestsInfo(JoinedContestsInfoFilterType filterType, JoinedContestsInfoSortType sortType,
                          std::optional<QList<int>> seasonsFilter, CancellationToken token = {}) override;
    // The paged form. It shares its name and result code with the form above and differs by the
    // two leading ints, which have the same type and are easy to swap.
    Task<ContestResult<Ptr<JoinedContestPage>, JoinedContestsResultCode>>
    GetJoinedContestsInfo(int page, int pageCount, JoinedContestsInfoFilterType filterType,
                          JoinedContestsInfoSortType sortType, std::optional<QList<int>> seasonsFilter,
                          CancellationToken token = {}) override;
    Task<ContestResult<QList<Ptr<IJoinedContestDetailedInfo>>, DetailedJoinedContestsResultCode>>
    GetJoinedContestsDetailedInfo(QStringList contestIdList, CancellationToken token = {}) override;
    Task<ContestResult<QList<Ptr<IJoinedContestFullInfo>>, DetailedJoinedContestsResultCode>>
    GetJoinedContestsFullInfo(QStringList contestIdList, CancellationToken token = {}) override;
    // Works on the id of the profile's entry, not on the contest's id. Instance lists select both,
    // as "id" and "contest_definition_id".
    Task<ContestResult<bool, AssignLineupSlotsResultCode>>
    AssignLineupSlots(QString contestInstanceId, AssignedCardMap assignedCardIdList,
                      LineupMap lineup) override;
    Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
    ClaimReward(QString contestId) override;
    // The caller has to say whether the contest is joined, because the prizes are selected
    // differently: as "prize_buckets" of an upcoming contest, or through the "contest_definition"
    // of an entry.
    Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
    GetContestPrizesInfo(QString contestId, bool joined, CancellationToken token = {}) override;
    Task<ContestResult<OptionalList<IContestGameInfo>, JoinedContestScheduleResultCode>>
    GetJoinedContestScheduleInfo(QString contestId, CancellationToken token = {}) override;
    Task<ContestResult<Ptr<IContestScoringInfo>, ContestScoringResultCode>>
    GetContestScoringInfo(QString contestId, CancellationToken token = {}) override;
    Task<ContestResult<Ptr<IContestEventsScoringInfo>, ContestEventsScoringResultCode>>
    GetContestEventsScoringInfo(QString contestId, CancellationToken token = {}) override;
    // Picks a page of the standings by number under a filter; the overload below takes a profile
    // id in place of both the filter and the page.
    Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
    GetContestStandingsInfo(QString seasonType, int season, QString contestId,
                            ContestStandingsInfoFilterType filter, int page, int pageCount,
                            CancellationToken token = {}) override;
    Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
    GetContestStandingsInfo(QString seasonType, int season, QString contestId, QString profileId,
                            int pageCount, CancellationToken token = {}) override;
    // An empty optional can be told apart from an empty map, so a look-up without an answer need
    // not look like one that found no cards.
    Task<ContestResult<std::optional<CardMap>, CardsInfoResultCode>>
    GetCardsInfo(QStringList cardIdList, bool allowCaching, CancellationToken token = {}) override;
    // Uses the common response code directly, so its result needs no conversion to a contest enum.
    Task<ContestResult<int, GeneralResponseCode>>
    GetClaimableContestsInfo(CancellationToken token = {}) override;
    // Shares ClaimRewardResultCode with ClaimReward, the enum that has NOT_ENOUGH_SCORE, and needs
    // the id of the entry besides the milestone.
    Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
    ClaimMilestoneReward(Ptr<IMilestoneInfo> milestone, QString contestInstanceId) override;

    // The select lists of the queries.
    static const ValueList& GetUpcomingContestsDetailedInfoSelectFields();
    // These lists are built once and returned by const reference; a query that needs different
    // fields must copy the list or have one of its own.
    static const ValueList& IsContestJoinedSelectFields();
    static const ValueList& GetUpcomingContestPrizesInfoSelectFields();
    static const ValueList& GetJoinedContestPrizesInfoSelectFields();
    static const ValueList& GetJoinedContestsInfoSelectFields();
    static const ValueList& GetJoinedContestsDetailedInfoSelectFields();
    static const ValueList& GetJoinedContestsFullInfoSelectFields();
    static const ValueList& GetJoinedContestsSimpleInfoSelectFields();
    static const ValueList& GetContestGamesSelectFields();
    static const ValueList& GetContestGamesStatisticsSelectFields();
    static const ValueList& GetJoinedContestScheduleInfoSelectFields();
    static const ValueList& GetContestScoringInfoSelectFields();
    static const ValueList& GetContestEventsScoringInfoSelectFields();

private:
    using CardsResult = ContestResult<std::optional<CardMap>, CardsInfoResultCode>;
    using GameMaps = std::pair<std::optional<GameMap>, std::optional<GameStatMap>>;
    using GameMapsResult = ContestResult<std::optional<GameMaps>, ContestGamesResultCode>;
    using FullInstance = JoinedContestsFullResponseDTO::ContestInstance;
    using SimpleInfo = std::shared_ptr<SimpleJoinedContestsResponseDTO>;

    // One waiting card look-up. It owns its list of ids, since it can outlive the call that made
    // it.
    struct GetCardsRequestData {
        QStringList CardIdList;
        bool AllowCaching = true;
        // Each look-up keeps its own token, so that one caller's cancellation can be told from
        // that of the others in its group.
        CancellationToken Token;
    };
    using CardRequestStack = RequestStack<GetCardsRequestData, CardsResult>;

    /// The ids still to fetch, worked out anew on every read, since other look-ups fill the cache meanwhile.
    QStringList CardIDsToDownload(const GetCardsRequestData& request);
    CardMap CachedCards(const QStringList& ids);
    Task<CardsResult> FetchCardsInfo(QStringList cardIdList, bool allowCaching, CancellationToken token);
    // Takes the whole group and a single closing call for it, unlike AnswerAlone, which has one
    // request and that request's own callback.
    Task<> ExecuteGroupedGetCardsInfoRequestsAsync(CardRequestStack::Group requests,
                                                   CardRequestStack::Close onCompleted);
    Task<> AnswerAlone(GetCardsRequestData request, CardRequestStack::Callback callback);

    // Ignores an empty contest id and a missing profile, and starts the set afresh when the
    // profile differs from the one it was kept for.
    void MarkContestAsJoined(const QString& contestId);

    Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
    GetUpcomingContestPrizesInfo(QString contestId, CancellationToken token);
    Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
    GetJoinedContestPrizesInfo(QString contestId, CancellationToken token);

    // Has the result code of both the detailed and the full look-up of joined contests, so neither
    // needs to convert it.
    Task<ContestResult<QList<std::shared_ptr<FullInstance>>, DetailedJoinedContestsResultCode>>
    GetJoinedContestsInstances(QStringList contestIdList, CancellationToken token);
    // Answers with JoinedContestsResultCode; a caller with another result type must convert it by
    // name, as equal numbers can differ in meaning. For example, 6 is FORBIDDEN here and
    // NOT_JOINED in ContestScoringResultCode.
    Task<ContestResult<SimpleInfo, JoinedContestsResultCode>>
    GetJoinedContestsSimpleInfo(QStringList contestIdList, CancellationToken token);

    // Looks games up by their own ids, whereas the statistics look-up below takes external game
    // keys. Both are plain string lists, so the compiler won't notice when one is passed for the
    // other.
    Task<ContestResult<std::optional<QList<GameRecord>>, ContestGamesResultCode>>
    FetchContestGames(QStringList gameIdList, CancellationToken token);
    Task<ContestResult<std::optional<QList<GameStatRecord>>, ContestGamesResultCode>>
    GetContestGamesStatisticsInfo(QStringList externalGameKeyList, CancellationToken token);
    // Takes one list of ids per contest, the shape that RememberGameIds returns, and yields the
    // games without statistics.
    Task<ContestResult<std::optional<GameMap>, ContestGamesResultCode>>
    GetContestGamesInfoMap(QList<QStringList> gameIds);
    // Yields games and statistics as a pair of separate optionals, so one can be present while the
    // other is missing.
    Task<GameMapsResult> GetContestGamesInfoMaps(QList<QStringList> gameIds, CancellationToken token);
    /// The game ids of each contest, which the cache keeps for the next query of them.
    template <class TDefinitions>
    QList<QStringList> RememberGameIds(const TDefinitions& definitions) {
        // Holds one list per non-null definition, in their order. For a null, then "a" with games
        // g1 and g2, then a definition with no id and no games, the result is [[g1, g2], []] and
        // only "a" is cached. Positions therefore need not match those in `definitions`.
        QList<QStringList> needed;
        for (const auto& definition : definitions) {
            if (!definition) {
                continue;
            }
            // A contest without game ids still adds an empty list, which IncludesIds treats as
            // asking for nothing.
            needed.append(definition->game_ids.value_or(QStringList()));
            // Without an id there is no key to cache under; such contests would otherwise
            // overwrite one another at the empty key. Their games still count as needed.
            if (!definition->id.isEmpty()) {
                contestGameIdCache.Add(definition->id, definition->game_ids.value_or(QStringList()));
            }
        }
        return needed;
    }
    /// The games that a query's contests need: those fetched beside the query when they cover them, else
    /// fetched now. A failed early fetch counts only when the contests still have all its games.
    Task<GameMapsResult> NeededGames(std::optional<GameMapsResult> preloaded, QList<QStringList> cached,
                                     QList<QStringList> needed, CancellationToken token);
    // Only declared here, like the two templates below, so code that instantiates it must also see
    // the definition or link to an explicit instantiation. `pick` is a caller's callable whose
    // type is deduced.
    template <class TResponse, class TPick>
    Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
    FetchPrizeTable(QString endpoint, SimpleRequest request, CancellationToken token, TPick pick);

    // The token has no default on purpose of overload choice: with a string in fourth place, seven
    // arguments select this form, while the public form for a profile takes six at most.
    template <class TRequest>
    Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
    GetContestStandingsInfo(QString seasonType, int season, QString contestId, QString endpoint,
                            int pageCount, TRequest request, CancellationToken token);
    template <class TRequest>
    Task<ContestResult<std::shared_ptr<ContestStandingsDTO>, ContestStandingsResultCode>>
    GetContestLeaderboard(QString seasonType, int season, QString contestId, QString endpoint,
                          TRequest request, CancellationToken token);

    /// The debug log of a call that worked, with the time it took and the time spent on its records.
    static void LogSuccessResult(const QString& methodName, double startTime, double responseTime);

    // Shared by grouped and single look-ups, so its contents can change while a task is suspended;
    // what is still missing must be asked again after each wait.
    Cache<QString, CollectibleModelPtr> cardInfoCache{600, 100, 10};
    CardRequestStack getCardsInfoRequestStack;
    // Filled by RememberGameIds, which also stores an empty list for a contest without games. An
    // entry is the state at the last query and may lag behind the contest, so games fetched from
    // it have to be checked against the fresh ids.
    Cache<QString, QStringList> contestGameIdCache{std::nullopt, 100, 10};
    Cache<QString, QString> externalGameKeyCache{std::nullopt, 1000, 50};
    // Holds what has been marked so far, not a full list: a contest that is absent is not known to
    // be joined, which doesn't prove that it isn't.
    QSet<QString> joinedContestsSet;
    // The profile for which joinedContestsSet was filled. Compare it with the current profile
    // before relying on the set, because the two change together only in MarkContestAsJoined.
    QString joinedContestsSetProfileId;
};

} // namespace Vexlin::Contests

namespace Vexlin::ServiceLocator {

/// The app's contests client, made on first use.
Contests::IContestsService& ContestsService();

} // namespace Vexlin::ServiceLocator
