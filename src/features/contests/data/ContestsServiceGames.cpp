/*
 * Loads games and their statistics and joins them into view objects for contests.
 * GetContestGamesInfoMaps is the centre: it fetches games by id and statistics by external game
 * key and matches the two by that key; GetContestGamesInfo and GetJoinedContestScheduleInfo build
 * on it. Two caches speed up later calls: externalGameKeyCache lets statistics be requested
 * alongside the games, and contestGameIdCache lets a schedule start on its games before the
 * contest entry has arrived. The view objects are built on a worker, after which the token is
 * checked once more.
 */
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {

using namespace Support;

namespace {

// Finished games count as well: the question is whether a game's statistics are wanted, not
// whether it is running now. The comparison is exact, so "Finished" or an empty status gives
// false.
bool IsPlaying(const QString& status) {
    return status == "in_progress" || status == "finished";
}

} // namespace

// With an empty gameIdList the id filter is left out, and the request is not narrowed to
// particular games. GetContestGamesInfoMap returns before this call when it has no ids, so it does
// not run into that case.
Task<ContestResult<std::optional<QList<GameRecord>>, ContestGamesResultCode>>
ContestsService::FetchContestGames(QStringList gameIdList, CancellationToken token) {
    using Result = ContestResult<std::optional<QList<GameRecord>>, ContestGamesResultCode>;
    constexpr auto failure = "Failed to get contest games: {0}";
    try {
        SortedRequest request;
        request.SelectFields = std::make_shared<ValueList>(GetContestGamesSelectFields());
        if (!gameIdList.isEmpty()) {
            request.FilterFields->Set("id", ToValueList(gameIdList));
        }
        // The id is there as well as the start time, so that games starting at the same moment
        // have a settled order.
        request.Sorts = std::make_shared<ValueList>(ValueList{ValueMap{{"start_time", true}, {"id", true}}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<ContestGamesResponseDTO>>(
            FIND_GAMES_ENDPOINT, request, token);
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{std::nullopt, CodeOf<ContestGamesResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        // Stays without a value when the answer has no game list, which is different from a list
        // with no games in it. Both come with SUCCESS.
        std::optional<QList<GameRecord>> games;
        if (answer.Data && answer.Data->games) {
            games = QList<GameRecord>(answer.Data->games->cbegin(), answer.Data->games->cend());
        }
        co_return Result{games, ContestGamesResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{std::nullopt, ContestGamesResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// Looks statistics up by external game key, not by game id. An empty list is a normal case:
// GetContestGamesInfoMaps passes one when no game is in progress or finished, and gets SUCCESS
// without a request being made.
Task<ContestResult<std::optional<QList<GameStatRecord>>, ContestGamesResultCode>>
ContestsService::GetContestGamesStatisticsInfo(QStringList externalGameKeyList, CancellationToken token) {
    using Result = ContestResult<std::optional<QList<GameStatRecord>>, ContestGamesResultCode>;
    constexpr auto failure = "Failed to get contest games scores: {0}";
    if (externalGameKeyList.isEmpty()) {
        co_return Result{std::nullopt, ContestGamesResultCode::SUCCESS, QString()};
    }
    try {
        const SimpleRequest request =
            Select(GetContestGamesStatisticsSelectFields(),
                   ValueMap{{"external_game_key", ToValueList(externalGameKeyList)}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<ContestGamesStatisticsResponseDTO>>(
            GAME_STATS_ENDPOINT, request, token);
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{std::nullopt, CodeOf<ContestGamesResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        std::optional<QList<GameStatRecord>> stats;
        if (answer.Data && answer.Data->game_stats) {
            stats = QList<GameStatRecord>(answer.Data->game_stats->cbegin(), answer.Data->game_stats->cend());
        }
        co_return Result{stats, ContestGamesResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{std::nullopt, ContestGamesResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// Merges the id groups into one request and returns the games by id. The groups [a, b] and [b, "",
// c] are requested as a, b, c. Finding no games is SUCCESS without a map, so callers must test the
// optional and not just the code.
Task<ContestResult<std::optional<GameMap>, ContestGamesResultCode>>
ContestsService::GetContestGamesInfoMap(QList<QStringList> gameIds) {
    using Result = ContestResult<std::optional<GameMap>, ContestGamesResultCode>;
    QStringList flat;
    for (const QStringList& ids : gameIds) {
        for (const QString& id : ids) {
            if (!id.isEmpty() && !flat.contains(id)) {
                flat.append(id);
            }
        }
    }
    if (flat.isEmpty()) {
        co_return Result{std::nullopt, ContestGamesResultCode::SUCCESS, QString()};
    }
    // The empty token means that a cancelled caller does not cut this fetch short.
    // GetContestGamesInfoMaps looks at its own token after this has returned.
    const auto [games, code, error] = co_await FetchContestGames(flat, {});
    if (code != ContestGamesResultCode::SUCCESS) {
        co_return Result{std::nullopt, code, error};
    }
    if (!games || games->isEmpty()) {
        co_return Result{std::nullopt, ContestGamesResultCode::SUCCESS, QString()};
    }
    GameMap map;
    for (const auto& game : *games) {
        if (game && !game->id.isEmpty()) {
            map.TryAdd(game->id, game);
        }
    }
    co_return Result{map, ContestGamesResultCode::SUCCESS, QString()};
}

// Returns two maps, games and statistics, both keyed by game id. Either can be absent in a SUCCESS
// result: the first when no games were found, the second when no game in progress or finished has
// matching statistics.
Task<ContestsService::GameMapsResult> ContestsService::GetContestGamesInfoMaps(QList<QStringList> gameIds,
                                                                               CancellationToken token) {
    constexpr auto gamesFailure = "Failed to get upcoming contest games info: {0}";
    constexpr auto statsFailure = "Failed to get upcoming contest games scores info: {0}";
    // Only an empty outer list is answered here. Groups that hold nothing but empty ids go on and
    // still end in SUCCESS with neither map, because both fetches return early on empty input.
    if (gameIds.isEmpty()) {
        if (token.IsCancelled()) {
            co_return GameMapsResult{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        co_return GameMapsResult{GameMaps{}, ContestGamesResultCode::SUCCESS, QString()};
    }
    // When every game's key is known, the statistics need not wait for the games.
    QStringList knownKeys;
    // One id missing from the cache is enough to give up on the early request, since the
    // statistics would then cover only some of the games. If "g1" is cached with key "k1" and "g2"
    // with an empty key, knownKeys is just "k1" and both requests run together. If "g2" is not
    // cached at all, the statistics wait for the games.
    bool prescanFailed = false;
    QStringList seen;
    for (const QStringList& ids : gameIds) {
        for (const QString& id : ids) {
            if (prescanFailed || id.isEmpty() || seen.contains(id)) {
                continue;
            }
            seen.append(id);
            const auto key = externalGameKeyCache.TryGetValue(id);
            if (!key) {
                prescanFailed = true;
                knownKeys.clear();
            } else if (!key->isEmpty()) {
                knownKeys.append(*key);
            }
        }
    }
    // Started before the branch, as both paths need the games.
    const auto gamesTask = GetContestGamesInfoMap(gameIds);
    std::optional<GameMap> games;
    std::optional<QList<GameStatRecord>> stats;
    // Also taken when all cached keys are empty: the keys are then read from the freshly fetched
    // games.
    if (prescanFailed || knownKeys.isEmpty()) {
        const auto [fetchedGames, gamesCode, gamesError] = co_await gamesTask;
        if (token.IsCancelled()) {
            co_return GameMapsResult{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        if (gamesCode != ContestGamesResultCode::SUCCESS) {
            co_return GameMapsResult{std::nullopt, gamesCode, Format(gamesFailure, gamesError)};
        }
        games = fetchedGames;
        // The status is known on this path, so only the keys of games in progress or finished are
        // requested, each of them once.
        QStringList keys;
        if (games) {
            for (const auto& [id, game] : *games) {
                if (game && !game->external_game_key.isEmpty() && IsPlaying(game->status) &&
                    !keys.contains(game->external_game_key)) {
                    keys.append(game->external_game_key);
                }
            }
        }
        const auto [fetchedStats, statsCode, statsError] =
            co_await GetContestGamesStatisticsInfo(keys, token);
        if (token.IsCancelled()) {
            co_return GameMapsResult{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        if (statsCode != ContestGamesResultCode::SUCCESS) {
            co_return GameMapsResult{std::nullopt, statsCode, Format(statsFailure, statsError)};
        }
        stats = fetchedStats;
    } else {
        // The status is not known yet, so this asks for every known key. Statistics of games that
        // have not started are dropped when the maps are joined below.
        const auto statsTask = GetContestGamesStatisticsInfo(knownKeys, token);
        co_await WhenAll(gamesTask, statsTask);
        if (token.IsCancelled()) {
            co_return GameMapsResult{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        // If both requests failed, the error of the games is the one reported, as on the other
        // path.
        const auto [fetchedGames, gamesCode, gamesError] = gamesTask.Result();
        if (gamesCode != ContestGamesResultCode::SUCCESS) {
            co_return GameMapsResult{std::nullopt, gamesCode, Format(gamesFailure, gamesError)};
        }
        const auto [fetchedStats, statsCode, statsError] = statsTask.Result();
        if (statsCode != ContestGamesResultCode::SUCCESS) {
            co_return GameMapsResult{std::nullopt, statsCode, Format(statsFailure, statsError)};
        }
        games = fetchedGames;
        stats = fetchedStats;
    }
    // Statistics carry the external key and not the game id, so they are indexed by key first and
    // moved over to game ids in the next loop.
    StringMap<GameStatRecord> statsByKey;
    for (const auto& stat : stats.value_or(QList<GameStatRecord>())) {
        if (stat && !stat->external_game_key.isEmpty()) {
            statsByKey.TryAdd(stat->external_game_key, stat);
        }
    }
    std::optional<GameStatMap> statMap;
    if (games) {
        for (const auto& [id, game] : *games) {
            if (!game || id.isEmpty()) {
                continue;
            }
            // An empty key is stored too. The next prescan then knows that the game was seen
            // without a key and carries on, whereas an id missing from the cache would make it
            // fail.
            externalGameKeyCache.Add(id, game->external_game_key);
            const GameStatRecord* stat =
                game->external_game_key.isEmpty() ? nullptr : statsByKey.Find(game->external_game_key);
            if (stat && IsPlaying(game->status)) {
                // Created at the first match, so the map stays absent, and not merely empty, when
                // nothing matches.
                if (!statMap) {
                    statMap.emplace();
                }
                statMap->TryAdd(id, *stat);
            }
        }
    }
    if (token.IsCancelled()) {
        co_return GameMapsResult{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
    }
    co_return GameMapsResult{GameMaps{games, statMap}, ContestGamesResultCode::SUCCESS, QString()};
}

// Decides whether games loaded early from cached ids can stand in for the ids that the contest
// entry has now named. A preload is reused as a whole or not at all; what it lacks is not fetched
// separately.
Task<ContestsService::GameMapsResult> ContestsService::NeededGames(std::optional<GameMapsResult> preloaded,
                                                                   QList<QStringList> cached,
                                                                   QList<QStringList> needed,
                                                                   CancellationToken token) {
    if (preloaded) {
        const auto& [maps, code, error] = *preloaded;
        // If needed includes all the ids that have just failed, a new request would ask for the
        // same ones again, so the failure is passed on. If cached had ids that are no longer
        // needed, they may have been the cause, and the fetch below gets its chance.
        if (code != ContestGamesResultCode::SUCCESS && IncludesIds(needed, cached)) {
            co_return *preloaded;
        }
        // A preload of a and b covers a need for a alone, and the extra game stays in the maps. It
        // does not cover a, b and c: then all three are fetched, not just c.
        if (code == ContestGamesResultCode::SUCCESS && IncludesIds(cached, needed)) {
            co_return GameMapsResult{maps.value_or(GameMaps{}), ContestGamesResultCode::SUCCESS, QString()};
        }
    }
    if (std::ranges::any_of(needed, [](const QStringList& ids) { return !ids.isEmpty(); })) {
        co_return co_await GetContestGamesInfoMaps(needed, token);
    }
    // A contest that names no games is no error, and even a failed preload does not turn it into
    // one.
    co_return GameMapsResult{GameMaps{}, ContestGamesResultCode::SUCCESS, QString()};
}

Task<ContestResult<std::optional<GameInfoMap>, ContestGamesResultCode>>
ContestsService::GetContestGamesInfo(QStringList gameIds, CancellationToken token) {
    using Result = ContestResult<std::optional<GameInfoMap>, ContestGamesResultCode>;
    // An empty list is an error here, unlike in GetContestGamesInfoMaps, which answers it with an
    // empty success.
    if (gameIds.isEmpty()) {
        co_return Result{std::nullopt, ContestGamesResultCode::UNKNOWN_ERROR,
                         "The games list cannot be empty"};
    }
    try {
        const double start = Now();
        const auto [maps, code, error] = co_await GetContestGamesInfoMaps({gameIds}, token);
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        if (code != ContestGamesResultCode::SUCCESS) {
            // The error already has its "Failed to get upcoming contest games" wording from
            // GetContestGamesInfoMaps, so it is not wrapped again.
            co_return Result{std::nullopt, code, error};
        }
        const std::optional<GameMap> games = maps ? maps->first : std::nullopt;
        const std::optional<GameStatMap> stats = maps ? maps->second : std::nullopt;
        const double responseTime = Now();
        const Result built = co_await RunOnWorker([games, stats, gameIds]() -> Result {
            GameInfoMap found;
            if (games) {
                for (const auto& [id, game] : *games) {
                    if (gameIds.contains(id)) {
                        const GameStatRecord* stat = stats ? stats->Find(id) : nullptr;
                        found.Set(id, std::make_shared<ContestGameInfo>(game, stat ? *stat : nullptr));
                    }
                }
            }
            // A single hit is enough for SUCCESS: if one of three requested games is found, the
            // map holds one entry and the caller has to notice the other two. NOT_EXISTS means
            // that none was found.
            if (!found.IsEmpty()) {
                return {found, ContestGamesResultCode::SUCCESS, QString("")};
            }
            return {std::nullopt, ContestGamesResultCode::NOT_EXISTS,
                    gameIds.size() == 1 ? QString("The contest game you are trying to get do not exist")
                                        : QString("Some contest games you are trying to get does not exist")};
        });
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, ContestGamesResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetContestGamesInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{std::nullopt, ContestGamesResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to get contest games info: {0}")};
    }
}

// Loads the contest entry and the games it names. The first call for a contest has no cached game
// ids, so its requests run one after the other; it stores the ids, and the next call can start the
// games together with the entry. The entry still decides which games are needed.
Task<ContestResult<OptionalList<IContestGameInfo>, JoinedContestScheduleResultCode>>
ContestsService::GetJoinedContestScheduleInfo(QString contestId, CancellationToken token) {
    using Result = ContestResult<OptionalList<IContestGameInfo>, JoinedContestScheduleResultCode>;
    using Instance = JoinedContestScheduleInfoResponseDTO::ContestInstance;
    constexpr auto failure = "Failed to get upcoming contest schedule: {0}";
    if (contestId.isEmpty()) {
        co_return Result{std::nullopt, JoinedContestScheduleResultCode::UNKNOWN_ERROR,
                         "The contest id cannot be null"};
    }
    try {
        const double start = Now();
        const SimpleRequest request =
            Select(GetJoinedContestScheduleInfoSelectFields(),
                   ValueMap{{"profile_id", CurrentProfileId()}, {"contest_definition_id", contestId}});
        const auto entriesTask = Drovel::Post<std::shared_ptr<JoinedContestScheduleInfoResponseDTO>>(
            FIND_INSTANCE_ENDPOINT, request, token);
        QList<QStringList> cachedGameIds;
        if (const auto cached = contestGameIdCache.TryGetValue(contestId);
            cached && std::ranges::any_of(*cached, [](const QString& id) { return !id.isEmpty(); })) {
            cachedGameIds.append(*cached);
        }
        // Stays an empty task when there are no cached ids. It then tests false further down, and
        // NeededGames is told that there was no preload.
        Task<GameMapsResult> preload;
        if (!cachedGameIds.isEmpty()) {
            preload = GetContestGamesInfoMaps(cachedGameIds, token);
            co_await WhenAll(entriesTask, preload);
        } else {
            co_await entriesTask;
        }
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, JoinedContestScheduleResultCode::CANCELLED, QString()};
        }
        const auto answer = entriesTask.Result();
        // A failure of the entry request is reported straight away. A failed preload is judged
        // only by NeededGames, because the cached ids it used may be out of date.
        if (!answer) {
            co_return Result{std::nullopt, CodeOf<JoinedContestScheduleResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        const auto data = answer.Data;
        const auto instances = data ? data->contest_instances : std::nullopt;
        QList<QStringList> gameIds;
        for (const auto& instance : instances.value_or(QList<std::shared_ptr<Instance>>())) {
            if (!instance || !instance->contest_definition) {
                continue;
            }
            const QStringList ids = instance->contest_definition->game_ids.value_or(QStringList());
            // Groups without a real id are neither requested nor cached. The ids are stored under
            // the definition's own id, where a later call looks them up by its contestId.
            if (std::ranges::any_of(ids, [](const QString& id) { return !id.isEmpty(); })) {
                gameIds.append(ids);
                contestGameIdCache.Add(instance->contest_definition->id, ids);
            }
        }
        const auto [maps, gamesCode, gamesError] = co_await NeededGames(
            preload ? std::optional(preload.Result()) : std::nullopt, cachedGameIds, gameIds, token);
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, JoinedContestScheduleResultCode::CANCELLED, QString()};
        }
        if (gamesCode != ContestGamesResultCode::SUCCESS) {
            co_return Result{std::nullopt,
                             TryCastResponseCode(JoinedContestScheduleResultCode::UNKNOWN_ERROR, gamesCode),
                             Format(failure, gamesError)};
        }
        // Taken once the games are in as well, so it covers the entry and the games but not the
        // worker.
        const double responseTime = Now();
        const std::optional<GameMap> games = maps ? maps->first : std::nullopt;
        const std::optional<GameStatMap> stats = maps ? maps->second : std::nullopt;
        const Result built = co_await RunOnWorker([instances, games, stats]() -> Result {
            if (!instances) {
                return {std::nullopt, JoinedContestScheduleResultCode::SUCCESS, QString("")};
            }
            // Only the first instance in range supplies the schedule, although the ids of all
            // instances were gathered above. Without a match the result is SUCCESS with no games,
            // where GetContestScoringInfo answers NOT_EXISTS.
            for (const auto& instance : *instances) {
                if (instance && instance->contest_definition &&
                    IsContestStateInRange(instance->contest_definition->status, ContestState::ENROLLING,
                                          ContestState::FINAL)) {
                    const JoinedContestScheduleInfo schedule(instance->contest_definition, games, stats);
                    return {schedule.Games(), JoinedContestScheduleResultCode::SUCCESS, QString("")};
                }
            }
            return {std::nullopt, JoinedContestScheduleResultCode::SUCCESS, QString("")};
        });
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, JoinedContestScheduleResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetJoinedContestScheduleInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{std::nullopt, JoinedContestScheduleResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to get contest schedule: {0}")};
    }
}

} // namespace Vexlin::Contests
