/*
 * Fetches the contests a user can still enter, loads their full details and prizes, and checks or
 * performs joining. The requests go out through Drovel, and a refused answer or an exception while
 * one is handled comes back as a result code with a text in the returned tuple. The detailed fetch
 * stores game ids by contest in contestGameIdCache, and the full fetch reads them to load games
 * alongside its own request. The join check consults joinedContestsSet before it asks the server,
 * and both a confirmed check and a successful join go through MarkContestAsJoined. Model building
 * for the two list fetches runs on a worker.
 */
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {

using namespace Support;

namespace {

using Definition = ContestsDetailedInfoResponseDTO::ContestDefinition;

// Returns the hits only, so the result can be shorter than contestIds and does not tell which
// contest a list came from. With ids A, B and C and only B cached with two games, it is one list
// of two game ids.
QList<QStringList> CachedGameIds(Cache<QString, QStringList>& cache, const QStringList& contestIds) {
    QList<QStringList> cached;
    for (const QString& id : contestIds) {
        // An empty list counts as a miss: the detailed fetch stores one for a definition that came
        // without game ids, and there is nothing to preload for it.
        if (const auto gameIds = cache.TryGetValue(id); gameIds && !gameIds->isEmpty()) {
            cached.append(*gameIds);
        }
    }
    return cached;
}

// Every count but 1, zero included, takes the second text.
QString Plural(qsizetype count, const char* one, const char* many) {
    return count == 1 ? QString(one) : QString(many);
}

} // namespace

// Gets both lists from one answer: the open contests from its definitions, the joined ones from
// its instances. Both lists are empty under every code but SUCCESS, so a caller has to read the
// code to tell a failure from a user with no contests.
Task<std::tuple<ContestList, ContestList, DetailedUpcomingContestsResultCode, QString>>
ContestsService::GetUpcomingContestsDetailedInfo(CancellationToken token) {
    using Result = std::tuple<ContestList, ContestList, DetailedUpcomingContestsResultCode, QString>;
    try {
        const double start = Now();
        // The request spans ENROLLING to FINAL, wider than the open list, which the worker narrows
        // to ENROLLING to IN_PROGRESS.
        const SimpleRequest request = Select(
            GetUpcomingContestsDetailedInfoSelectFields(),
            ValueMap{
                {"status", ToValueList(GetContestStateRange(ContestState::ENROLLING, ContestState::FINAL))}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<ContestsDetailedInfoResponseDTO>>(
            ELIGIBLE_DEFINITIONS_ENDPOINT, request, token);
        // Cancellation is tested before the answer, so a cancelled call reports CANCELLED even
        // when the answer also holds an error.
        if (token.IsCancelled()) {
            co_return Result{{}, {}, DetailedUpcomingContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            // An unregistered profile is recognised by the error's text, whatever its case. This
            // test has to win over CodeOf, which gives the code for all other errors.
            const auto code = !answer.Error.isEmpty() &&
                                      answer.Error.contains(UNREGISTERED_PROFILE_MESSAGE, Qt::CaseInsensitive)
                                  ? DetailedUpcomingContestsResultCode::UNREGISTERED
                                  : CodeOf<DetailedUpcomingContestsResultCode>(answer);
            co_return Result{{}, {}, code, Format("Failed to get upcoming contests: {0}", answer.Error)};
        }
        // Taken before the models are built, so the worker's time is not counted as response time.
        const double responseTime = Now();
        const auto data = answer.Data;
        Required(data);
        // Game ids are stored here and not in the worker, whose lambda captures only data and so
        // touches no member of the service. Full and finished contests are stored too, as the
        // filter comes later.
        for (const auto& definition :
             data->contest_definitions.value_or(QList<std::shared_ptr<Definition>>())) {
            if (definition && !definition->id.isEmpty()) {
                contestGameIdCache.Add(definition->id, definition->game_ids.value_or(QStringList()));
            }
        }
        // The lambda holds its own shared pointer to the answer, which keeps it alive for as long
        // as the worker reads it.
        auto [open, joined] = co_await RunOnWorker([data] {
            ContestList open;
            ContestList joined;
            for (const auto& definition :
                 data->contest_definitions.value_or(QList<std::shared_ptr<Definition>>())) {
                // A contest that is full, or in a state outside this range such as SCORING, is
                // left out of the open list without an error.
                if (definition && !definition->IsFull() &&
                    IsContestStateInRange(definition->status, ContestState::ENROLLING,
                                          ContestState::IN_PROGRESS)) {
                    open.append(std::make_shared<DetailedContestInfo>(definition, 0));
                }
            }
            // No test of state or room here: a contest the user is in stays listed when it is full
            // or has moved past IN_PROGRESS. Instances without a definition are skipped, as the
            // model is built from it.
            for (const auto& instance : data->contest_instances.value_or(
                     QList<std::shared_ptr<ContestsDetailedInfoResponseDTO::ContestInstance>>())) {
                if (instance && instance->contest_definition) {
                    joined.append(std::make_shared<DetailedContestInfo>(instance->contest_definition, 0));
                }
            }
            return std::pair(open, joined);
        });
        // The token is tested again because it can be cancelled while the worker runs; the lists
        // just built are then dropped.
        if (token.IsCancelled()) {
            co_return Result{{}, {}, DetailedUpcomingContestsResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetUpcomingContestsDetailedInfo", start, responseTime);
        co_return Result{open, joined, DetailedUpcomingContestsResultCode::SUCCESS, QString("")};
    } catch (...) {
        co_return Result{{},
                         {},
                         DetailedUpcomingContestsResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to get upcoming contest detailed info: {0}")};
    }
}

// All or nothing: either one record for each id asked for, or no records and a code that says why.
// Failures are tested in the order of empty list, cancellation, contests request, games request
// and finally the contests' own state, so the first that applies hides the later ones.
Task<ContestResult<QList<Ptr<IContestFullInfo>>, FullUpcomingContestsResultCode>>
ContestsService::GetUpcomingContestsFullInfo(QStringList contestIdList, CancellationToken token) {
    using Result = ContestResult<QList<Ptr<IContestFullInfo>>, FullUpcomingContestsResultCode>;
    constexpr auto failure = "Failed to get upcoming contest full info: {0}";
    if (contestIdList.isEmpty()) {
        co_return Result{
            {}, FullUpcomingContestsResultCode::UNKNOWN_ERROR, "The contest list cannot be empty"};
    }
    try {
        const double start = Now();
        const SimpleRequest request = Select(
            GetUpcomingContestsDetailedInfoSelectFields(),
            ValueMap{
                {"id", ToValueList(contestIdList)},
                {"status", ToValueList(GetContestStateRange(ContestState::ENROLLING, ContestState::FINAL))}});
        // Kept as a task instead of being awaited at once, so that WhenAll can wait for it
        // together with the games preload.
        const auto contests = Drovel::Post<std::shared_ptr<ContestsDetailedInfoResponseDTO>>(
            ELIGIBLE_DEFINITIONS_ENDPOINT, request, token);
        const QList<QStringList> cached = CachedGameIds(contestGameIdCache, contestIdList);
        // Stays empty when nothing is cached. The test of preload further down relies on that to
        // pass nullopt to NeededGames instead of a result.
        Task<GameMapsResult> preload;
        // One hit is enough to preload: with three contests asked for and one cached, that one's
        // games are requested early.
        if (!cached.isEmpty()) {
            preload = GetContestGamesInfoMaps(cached, token);
            co_await WhenAll(contests, preload);
        } else {
            co_await contests;
        }
        if (token.IsCancelled()) {
            co_return Result{{}, FullUpcomingContestsResultCode::CANCELLED, QString()};
        }
        // Result is read only here, after one of the two branches above has awaited the task.
        const auto answer = contests.Result();
        if (!answer) {
            co_return Result{
                {}, CodeOf<FullUpcomingContestsResultCode>(answer), Format(failure, answer.Error)};
        }
        const auto data = answer.Data;
        Required(data);
        // The games that count are those of the definitions just received. The cached ids only
        // served to start early and may cover fewer contests.
        const QList<QStringList> needed =
            RememberGameIds(data->contest_definitions.value_or(QList<std::shared_ptr<Definition>>()));
        const auto [maps, gamesCode, gamesError] = co_await NeededGames(
            preload ? std::optional(preload.Result()) : std::nullopt, cached, needed, token);
        if (token.IsCancelled()) {
            co_return Result{{}, FullUpcomingContestsResultCode::CANCELLED, QString()};
        }
        // A failed games fetch fails the whole call, even though the contests themselves arrived.
        if (gamesCode != ContestGamesResultCode::SUCCESS) {
            co_return Result{{},
                             TryCastResponseCode(FullUpcomingContestsResultCode::UNKNOWN_ERROR, gamesCode),
                             Format(failure, gamesError)};
        }
        // Taken after the games are in, so here the response time covers both fetches.
        const double responseTime = Now();
        // Counts the ids as passed, duplicates included, and the number of records must equal it
        // below. The ids should therefore be distinct.
        const qsizetype requested = contestIdList.size();
        const std::optional<GameMap> games = maps ? maps->first : std::nullopt;
        const std::optional<GameStatMap> stats = maps ? maps->second : std::nullopt;
        // The order of the tests picks the code when several apply. If one of two contests is full
        // and the other is FINAL, the result is ALREADY_FILLED. A single full or ended contest
        // refuses the whole list, including those that could still be entered.
        const Result built = co_await RunOnWorker([data, games, stats, requested]() -> Result {
            const auto definitions = data->contest_definitions;
            if (definitions) {
                const auto present = [](const auto& definition) { return definition != nullptr; };
                if (std::ranges::any_of(*definitions,
                                        [&](const auto& d) { return present(d) && d->IsFull(); })) {
                    return {{},
                            FullUpcomingContestsResultCode::ALREADY_FILLED,
                            Plural(requested, "The contests you are trying to get are already filled",
                                   "Some contest you are trying to get are already filled")};
                }
                if (std::ranges::any_of(*definitions, [&](const auto& d) {
                        return present(d) &&
                               IsContestStateInRange(d->status, ContestState::SCORING, ContestState::FINAL);
                    })) {
                    return {{},
                            FullUpcomingContestsResultCode::ALREADY_FINISHED,
                            Plural(requested, "The contests you are trying to get has already ended",
                                   "Some contest you are trying to get have already ended")};
                }
                QList<Ptr<IContestFullInfo>> records;
                // Null definitions and states outside the range add no record, so they surface as
                // a shortfall in the count below.
                for (const auto& definition : *definitions) {
                    if (definition && IsContestStateInRange(definition->status, ContestState::ENROLLING,
                                                            ContestState::IN_PROGRESS)) {
                        records.append(std::make_shared<FullContestInfo>(definition, games, stats, 0));
                    }
                }
                // With three ids asked for and two usable definitions received, 2 is not 3 and the
                // call ends in NOT_EXISTS instead of returning a partial list.
                if (records.size() == requested) {
                    return {records, FullUpcomingContestsResultCode::SUCCESS, QString("")};
                }
            }
            // Reached on a shortfall and also when the answer has no definition list at all.
            return {{},
                    FullUpcomingContestsResultCode::NOT_EXISTS,
                    Plural(requested, "The contests you are trying to get do not exist",
                           "Some contest you are trying to get does not exist")};
        });
        if (token.IsCancelled()) {
            co_return Result{{}, FullUpcomingContestsResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetUpcomingContestsFullInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{{}, FullUpcomingContestsResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// A yes can come from memory, but a no always follows a request: absence from the set does not
// prove that the user is not in the contest. The value is also false on failure and cancellation,
// so it means "not joined" only together with SUCCESS.
Task<ContestResult<bool, IsContestJoinedResultCode>>
ContestsService::IsContestJoined(QString contestId, CancellationToken token) {
    using Result = ContestResult<bool, IsContestJoinedResultCode>;
    const QString profileId = CurrentProfileId();
    // The set is valid for one profile only. After a switch from profile A to B its ids are
    // ignored until joinedContestsSetProfileId matches B, otherwise A's contests would pass as
    // joined by B. An empty profile id never matches.
    if (!contestId.isEmpty() && !profileId.isEmpty() && joinedContestsSetProfileId == profileId &&
        joinedContestsSet.contains(contestId)) {
        co_return Result{true, IsContestJoinedResultCode::SUCCESS, QString()};
    }
    try {
        const double start = Now();
        const SimpleRequest request =
            Select(IsContestJoinedSelectFields(),
                   ValueMap{{"profile_id", profileId}, {"contest_definition_id", contestId}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<IsContestJoinedResponseDTO>>(
            FIND_INSTANCE_ENDPOINT, request, token);
        if (token.IsCancelled()) {
            co_return Result{false, IsContestJoinedResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{false, CodeOf<IsContestJoinedResultCode>(answer),
                             Format("Failed to check if contest joined: {0}", answer.Error)};
        }
        const auto& data = Required(answer.Data);
        // A missing list and an empty one both mean not joined, which is a SUCCESS with the value
        // false.
        const bool joined = data.contest_instances && !data.contest_instances->isEmpty();
        // Only a yes is remembered, since a no can change as soon as the user joins.
        if (joined) {
            MarkContestAsJoined(contestId);
        }
        LogSuccessResult("IsContestJoined", start, Now());
        co_return Result{joined, IsContestJoinedResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{false, IsContestJoinedResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to check if contest joined: {0}")};
    }
}

// Takes no token, so a join that was sent is followed to its answer and recorded even if the
// caller has lost interest. The cost is left unnamed because it plays no part in the request.
Task<ContestResult<bool, JoinContestResultCode>> ContestsService::JoinContest(QString contestId,
                                                                              std::optional<ContestCost>) {
    using Result = ContestResult<bool, JoinContestResultCode>;
    try {
        const double start = Now();
        JoinContestRequestDTO request;
        request.contest_definition_id = contestId;
        const auto answer =
            co_await Drovel::Post<std::shared_ptr<UpcomingContestsInfoResponseDTO>>(JOIN_ENDPOINT, request);
        if (answer) {
            MarkContestAsJoined(contestId);
            LogSuccessResult("JoinContest", start, Now());
            co_return Result{true, JoinContestResultCode::SUCCESS, QString()};
        }
        // CodeOf gives the general code, and the switch replaces it only for the four refusals
        // that have a contest code of their own. Any other error code keeps the general one.
        JoinContestResultCode code = CodeOf<JoinContestResultCode>(answer);
        switch (answer.ErrorCode.value_or(0)) {
        case ContestErrorCodes::ERROR_CODE_PROFILE_CANT_JOIN_CURRENCY:
            code = JoinContestResultCode::NOT_ENOUGH_CURRENCY;
            break;
        case ContestErrorCodes::ERROR_CODE_CONTEST_MAX_ENTRIES:
            code = JoinContestResultCode::ALREADY_FILLED;
            break;
        case ContestErrorCodes::ERROR_CODE_PROFILE_CANT_JOIN_ALREADY_JOINED:
            code = JoinContestResultCode::ALREADY_JOINED;
            break;
        case ContestErrorCodes::ERROR_CODE_CONTEST_ALREADY_FINISHED:
            code = JoinContestResultCode::ALREADY_FINISHED;
            break;
        default:
            break;
        }
        co_return Result{false, code, Format("Failed to join contest: {0}", answer.Error)};
    } catch (...) {
        co_return Result{false, JoinContestResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to join contest: {0}")};
    }
}

// Not a coroutine: it hands on the chosen task. The joined route looks the contest up through the
// user's entry and accepts states up to FINAL, the other stops at IN_PROGRESS, so a wrong flag can
// give NOT_EXISTS for a contest that has prizes.
Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
ContestsService::GetContestPrizesInfo(QString contestId, bool joined, CancellationToken token) {
    return joined ? GetJoinedContestPrizesInfo(std::move(contestId), std::move(token))
                  : GetUpcomingContestPrizesInfo(std::move(contestId), std::move(token));
}

// The part common to both prize routes. TResponse is the shape of the answer, and pick chooses the
// definition from it or returns null, which becomes NOT_EXISTS. The parameters are taken by value
// because the callers return the task at once, and references to their locals would dangle when
// the coroutine resumes.
template <class TResponse, class TPick>
Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
ContestsService::FetchPrizeTable(QString endpoint, SimpleRequest request, CancellationToken token,
                                 TPick pick) {
    using Result = ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>;
    constexpr auto failure = "Failed to get contest prizes: {0}";
    try {
        const double start = Now();
        const auto answer = co_await Drovel::Post<std::shared_ptr<TResponse>>(endpoint, request, token);
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{std::nullopt, ContestPrizesResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{std::nullopt, CodeOf<ContestPrizesResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        // pick runs inside the try, so an exception from it ends as UNKNOWN_ERROR like any other.
        const std::shared_ptr<ContestPrizesInfoResponseDTO::ContestDefinition> definition =
            pick(Required(answer.Data));
        if (!definition) {
            co_return Result{std::nullopt, ContestPrizesResultCode::NOT_EXISTS,
                             "The contests you are trying to get do not exist"};
        }
        auto table = BuildPrizeTable(definition->prize_buckets);
        LogSuccessResult("GetContestPrizesInfo", start, responseTime);
        co_return Result{std::move(table), ContestPrizesResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{std::nullopt, ContestPrizesResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
ContestsService::GetUpcomingContestPrizesInfo(QString contestId, CancellationToken token) {
    const SimpleRequest request = Select(
        GetUpcomingContestPrizesInfoSelectFields(),
        ValueMap{{"id", contestId},
                 {"status",
                  ToValueList(GetContestStateRange(ContestState::ENROLLING, ContestState::IN_PROGRESS))}});
    return FetchPrizeTable<ContestPrizesInfoResponseDTO>(
        ELIGIBLE_DEFINITIONS_ENDPOINT, request, std::move(token),
        [](const ContestPrizesInfoResponseDTO& data)
            -> std::shared_ptr<ContestPrizesInfoResponseDTO::ContestDefinition> {
            // The state is tested again on the answer, and the first match wins. A definition that
            // comes back as SCORING is passed over, and with no other the result is NOT_EXISTS.
            for (const auto& definition : data.contest_definitions.value_or(
                     QList<std::shared_ptr<ContestPrizesInfoResponseDTO::ContestDefinition>>())) {
                if (definition && IsContestStateInRange(definition->status, ContestState::ENROLLING,
                                                        ContestState::IN_PROGRESS)) {
                    return definition;
                }
            }
            return nullptr;
        });
}

// contestId is the definition's id here too, not the id of the user's entry; the profile id
// narrows the search to that user.
Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
ContestsService::GetJoinedContestPrizesInfo(QString contestId, CancellationToken token) {
    const SimpleRequest request =
        Select(GetJoinedContestPrizesInfoSelectFields(),
               ValueMap{{"profile_id", CurrentProfileId()}, {"contest_definition_id", contestId}});
    return FetchPrizeTable<JoinedContestPrizesInfoResponseDTO>(
        FIND_INSTANCES_ENDPOINT, request, std::move(token),
        [](const JoinedContestPrizesInfoResponseDTO& data)
            -> std::shared_ptr<ContestPrizesInfoResponseDTO::ContestDefinition> {
            // The request carries no status, so this is the only test of the state. The range runs
            // to FINAL, which keeps the prizes of an ended contest within reach of those who took
            // part.
            for (const auto& instance : data.contest_instances.value_or(
                     QList<std::shared_ptr<JoinedContestPrizesInfoResponseDTO::ContestInstance>>())) {
                if (instance && instance->contest_definition &&
                    IsContestStateInRange(instance->contest_definition->status, ContestState::ENROLLING,
                                          ContestState::FINAL)) {
                    return instance->contest_definition;
                }
            }
            return nullptr;
        });
}

} // namespace Vexlin::Contests
