/*
 * Answers queries about the contests a user has joined, each by posting to the same find-instances
 * endpoint with its own select list and turning the answer into a result code, an error text and a
 * payload. The paged query filters and sorts through the request, and its list overload unwraps
 * that page. The queries by id accept an answer only if as many usable instances came back as ids
 * were asked for. The full query builds on the raw instance query and joins in game maps. Faults
 * caught inside a query become UNKNOWN_ERROR results, and cancellation is checked again after the
 * waits.
 */
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {

using namespace Support;

namespace {

// Serves both failed answers and caught exceptions. An error "timeout" in place of {0} gives
// "Failed to get joined contests: timeout".
constexpr auto JoinedFailure = "Failed to get joined contests: {0}";

// Works for the instance types of the different responses. The null tests come first, so an
// instance that is null or has no definition counts as out of range instead of being dereferenced.
template <class TInstance>
bool InRange(const TInstance& instance, ContestState from, ContestState to) {
    return instance && instance->contest_definition &&
           ContestsService::IsContestStateInRange(instance->contest_definition->status, from, to);
}

// The wording follows how many contests were asked for, not how many are absent: asking for three
// gives the plural text whether one or all three are missing.
QString NotJoinedText(qsizetype requested) {
    return requested == 1
               ? QString("The contests you are trying to get do not exist or you have not joined it")
               : QString("Some contest you are trying to get does not exist or you have not joined them");
}

// One request covers the whole id list, so callers must match the number of returned instances
// against the number of ids themselves.
SimpleRequest ByContestIds(const ValueList& selectFields, const QStringList& contestIdList) {
    return Select(selectFields, ValueMap{{"contest_definition_id", ToValueList(contestIdList)}});
}

} // namespace

Task<ContestResult<Ptr<JoinedContestPage>, JoinedContestsResultCode>>
ContestsService::GetJoinedContestsInfo(int page, int pageCount, JoinedContestsInfoFilterType filterType,
                                       JoinedContestsInfoSortType sortType,
                                       std::optional<QList<int>> seasonsFilter, CancellationToken token) {
    using Result = ContestResult<Ptr<JoinedContestPage>, JoinedContestsResultCode>;
    using PageData = std::optional<QList<Ptr<IJoinedMilestoneContestInfo>>>;
    try {
        const double start = Now();
        SortedPagedRequest request;
        request.Page = page;
        request.PageCount = pageCount;
        request.SelectFields = std::make_shared<ValueList>(GetJoinedContestsInfoSelectFields());
        ValueMap filters;
        // A completed contest that is still claimable counts as in progress. With completed=true
        // and claimable=true it matches here and not under COMPLETED; once claimable is false it
        // moves over. Other filter types add no condition on completion.
        if (filterType == JoinedContestsInfoFilterType::IN_PROGRESS) {
            filters.Set(KEY_OR, ValueList{ValueMap{{"completed", false}},
                                          ValueMap{{"completed", true}, {"claimable", true}}});
        } else if (filterType == JoinedContestsInfoFilterType::COMPLETED) {
            filters.Set("completed", true);
            filters.Set("claimable", false);
        }
        ValueMap definitionFilter{
            {"status", ToValueList(GetContestStateRange(ContestState::ENROLLING, ContestState::FINAL))}};
        // No list and an empty list both mean every season. Without the emptiness test, an empty
        // list would be sent as a season filter with nothing in it.
        if (seasonsFilter && !seasonsFilter->isEmpty()) {
            ValueList seasons;
            for (const int season : *seasonsFilter) {
                seasons.append(season);
            }
            definitionFilter.Set("season", seasons);
        }
        filters.Set("contest_definition", definitionFilter);
        request.FilterFields = std::make_shared<ValueMap>(std::move(filters));
        const bool oldest = sortType == JoinedContestsInfoSortType::OLDEST;
        // The order of the entries is the order of precedence. OLDEST sends true for the start
        // date, so true reads as ascending and false as descending: claimable contests come first,
        // then those not yet final, then by start date. The definition id comes last to give
        // contests with equal start dates a stable order in the same direction.
        request.Sorts = std::make_shared<ValueList>(ValueList{
            ValueMap{{"claimable", false}},
            ValueMap{{"is_final", true}},
            ValueMap{{"contest_definition", ValueMap{{"contest_start", oldest}}}},
            ValueMap{{"contest_definition", ValueMap{{"id", oldest}}}},
        });
        const auto answer = co_await Drovel::Post<std::shared_ptr<JoinedContestsResponseDTO>>(
            FIND_INSTANCES_ENDPOINT, request, token);
        // Taken before the conversion below, so the logged response time covers the request and
        // not the work of building records.
        const double responseTime = Now();
        // Tested before the answer's own state, so a cancelled call reports CANCELLED even when
        // the request also failed.
        if (token.IsCancelled()) {
            co_return Result{nullptr, JoinedContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{nullptr, CodeOf<JoinedContestsResultCode>(answer),
                             Format(JoinedFailure, answer.Error)};
        }
        const auto data = answer.Data;
        // The lambda captures the shared pointer by value, which keeps the response alive while
        // the worker reads it.
        const Ptr<JoinedContestPage> built =
            co_await RunOnWorker([data, page, pageCount]() -> Ptr<JoinedContestPage> {
                // Unlike the queries by id, a missing payload is no fault here: the caller gets
                // SUCCESS with a page whose data is nullopt.
                if (!data || !data->contest_instances) {
                    return std::make_shared<PagedData<PageData>>(page, pageCount, std::nullopt, std::nullopt);
                }
                QList<Ptr<IJoinedMilestoneContestInfo>> records;
                for (const auto& instance : *data->contest_instances) {
                    // A null entry stops the whole page from being built, so a gap is not passed
                    // off as a shorter page.
                    if (!instance) {
                        throw std::runtime_error("A joined contest is missing");
                    }
                    records.append(std::make_shared<JoinedContestInfo>(instance));
                }
                return std::make_shared<PagedData<PageData>>(page, pageCount, std::nullopt, records);
            });
        // The token may have been cancelled while the worker was building, so the finished page is
        // dropped in that case.
        if (token.IsCancelled()) {
            co_return Result{nullptr, JoinedContestsResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetJoinedContestsInfo", start, responseTime);
        co_return Result{built, JoinedContestsResultCode::SUCCESS, QString("")};
    } catch (...) {
        // LogFault rethrows the current exception to read its message, so it may be called only
        // inside a catch block.
        co_return Result{nullptr, JoinedContestsResultCode::UNKNOWN_ERROR, LogFault(JoinedFailure)};
    }
}

// The two leading integers select the paged overload. A failure there comes back with its code and
// error unchanged beside an empty list; a successful page without data also gives an empty list,
// but with SUCCESS.
Task<ContestResult<QList<Ptr<IJoinedContestInfo>>, JoinedContestsResultCode>>
ContestsService::GetJoinedContestsInfo(JoinedContestsInfoFilterType filterType,
                                       JoinedContestsInfoSortType sortType,
                                       std::optional<QList<int>> seasonsFilter, CancellationToken token) {
    const auto [page, code, error] =
        co_await GetJoinedContestsInfo(1, 0, filterType, sortType, seasonsFilter, token);
    QList<Ptr<IJoinedContestInfo>> records;
    if (code == JoinedContestsResultCode::SUCCESS && page && page->Data()) {
        // Lists of different pointer types do not convert into each other, so each record is
        // converted to the base interface on its own.
        for (const auto& record : *page->Data()) {
            records.append(record);
        }
    }
    co_return ContestResult<QList<Ptr<IJoinedContestInfo>>, JoinedContestsResultCode>{records, code, error};
}

Task<ContestResult<QList<Ptr<IJoinedContestDetailedInfo>>, DetailedJoinedContestsResultCode>>
ContestsService::GetJoinedContestsDetailedInfo(QStringList contestIdList, CancellationToken token) {
    using Result = ContestResult<QList<Ptr<IJoinedContestDetailedInfo>>, DetailedJoinedContestsResultCode>;
    // Must come before the request: with zero ids, an empty answer would match the count check
    // below and pass as success.
    if (contestIdList.isEmpty()) {
        co_return Result{
            {}, DetailedJoinedContestsResultCode::UNKNOWN_ERROR, "The contest list cannot be empty"};
    }
    try {
        const double start = Now();
        const auto answer = co_await Drovel::Post<std::shared_ptr<JoinedContestsDetailedResponseDTO>>(
            FIND_INSTANCES_ENDPOINT, ByContestIds(GetJoinedContestsDetailedInfoSelectFields(), contestIdList),
            token);
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{
                {}, CodeOf<DetailedJoinedContestsResultCode>(answer), Format(JoinedFailure, answer.Error)};
        }
        const auto data = answer.Data;
        // Called only for its throw on a null payload, since the worker below dereferences data
        // without a test.
        Required(data);
        const qsizetype requested = contestIdList.size();
        const Result built = co_await RunOnWorker([data, requested]() -> Result {
            QList<Ptr<IJoinedContestDetailedInfo>> records;
            // A missing instance list is read as empty, which ends in NOT_EXISTS rather than in a
            // fault.
            for (const auto& instance : data->contest_instances.value_or(
                     QList<std::shared_ptr<JoinedContestsDetailedResponseDTO::ContestInstance>>())) {
                if (InRange(instance, ContestState::ENROLLING, ContestState::FINAL)) {
                    records.append(std::make_shared<JoinedContestDetailedInfo>(instance));
                }
            }
            // All or nothing: with three ids asked for and one instance out of range, two records
            // remain, and the caller gets an empty list with NOT_EXISTS. The count is of list
            // entries, so callers should pass distinct ids.
            if (records.size() != requested) {
                return {{}, DetailedJoinedContestsResultCode::NOT_EXISTS, NotJoinedText(requested)};
            }
            return {records, DetailedJoinedContestsResultCode::SUCCESS, QString("")};
        });
        if (token.IsCancelled()) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetJoinedContestsDetailedInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{{}, DetailedJoinedContestsResultCode::UNKNOWN_ERROR, LogFault(JoinedFailure)};
    }
}

// Gives the raw instances to GetJoinedContestsFullInfo, which relies on two things: failures
// arrive as codes with finished error texts, and each instance in a successful list has a
// definition.
Task<ContestResult<QList<std::shared_ptr<ContestsService::FullInstance>>, DetailedJoinedContestsResultCode>>
ContestsService::GetJoinedContestsInstances(QStringList contestIdList, CancellationToken token) {
    using Result = ContestResult<QList<std::shared_ptr<FullInstance>>, DetailedJoinedContestsResultCode>;
    if (contestIdList.isEmpty()) {
        co_return Result{
            {}, DetailedJoinedContestsResultCode::UNKNOWN_ERROR, "The contest list cannot be empty"};
    }
    try {
        const auto answer = co_await Drovel::Post<std::shared_ptr<JoinedContestsFullResponseDTO>>(
            FIND_INSTANCES_ENDPOINT, ByContestIds(GetJoinedContestsFullInfoSelectFields(), contestIdList),
            token);
        if (token.IsCancelled()) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{
                {}, CodeOf<DetailedJoinedContestsResultCode>(answer), Format(JoinedFailure, answer.Error)};
        }
        QList<std::shared_ptr<FullInstance>> kept;
        for (const auto& instance :
             Required(answer.Data).contest_instances.value_or(QList<std::shared_ptr<FullInstance>>())) {
            if (InRange(instance, ContestState::ENROLLING, ContestState::FINAL)) {
                kept.append(instance);
            }
        }
        if (kept.size() != contestIdList.size()) {
            co_return Result{
                {}, DetailedJoinedContestsResultCode::NOT_EXISTS, NotJoinedText(contestIdList.size())};
        }
        co_return Result{kept, DetailedJoinedContestsResultCode::SUCCESS, QString("")};
    } catch (...) {
        co_return Result{{}, DetailedJoinedContestsResultCode::UNKNOWN_ERROR, LogFault(JoinedFailure)};
    }
}

Task<ContestResult<QList<Ptr<IJoinedContestFullInfo>>, DetailedJoinedContestsResultCode>>
ContestsService::GetJoinedContestsFullInfo(QStringList contestIdList, CancellationToken token) {
    using Result = ContestResult<QList<Ptr<IJoinedContestFullInfo>>, DetailedJoinedContestsResultCode>;
    constexpr auto gamesFailure = "Failed to get upcoming contest detailed info: {0}";
    // Its own faults are answered too, or the screen that waits for it would wait for good.
    try {
        const double start = Now();
        // An empty id list needs no test here, because this call answers it with UNKNOWN_ERROR,
        // which is passed on below.
        const auto instancesTask = GetJoinedContestsInstances(contestIdList, token);
        QList<QStringList> cached;
        // Contests without known game ids are skipped, so positions in cached do not line up with
        // contestIdList: three ids with only the second one known give a single entry.
        for (const QString& id : contestIdList) {
            if (const auto gameIds = contestGameIdCache.TryGetValue(id); gameIds && !gameIds->isEmpty()) {
                cached.append(*gameIds);
            }
        }
        // Stays empty when nothing is cached; the test of preload further down depends on that to
        // tell whether there is a result to read.
        Task<GameMapsResult> preload;
        // Known game ids let the games be requested without waiting for the instances, so both
        // waits overlap. Result() may be read only after this block.
        if (!cached.isEmpty()) {
            preload = GetContestGamesInfoMaps(cached, token);
            co_await WhenAll(instancesTask, preload);
        } else {
            co_await instancesTask;
        }
        const auto [instances, code, error] = instancesTask.Result();
        if (code == DetailedJoinedContestsResultCode::CANCELLED) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        // The error already carries its prefix from GetJoinedContestsInstances, so it is not
        // formatted again.
        if (code != DetailedJoinedContestsResultCode::SUCCESS) {
            co_return Result{{}, code, error};
        }
        QList<std::shared_ptr<ContestsDetailedInfoResponseDTO::ContestDefinition>> definitions;
        for (const auto& instance : instances) {
            // Safe to follow without a null test because InRange has already dropped null
            // instances and those without a definition.
            definitions.append(instance->contest_definition);
        }
        // What is needed comes from the definitions just received, while cached reflects what was
        // known before the request. NeededGames gets both lists along with the early result, if
        // there was one.
        const QList<QStringList> needed = RememberGameIds(definitions);
        const auto [maps, gamesCode, gamesError] = co_await NeededGames(
            preload ? std::optional(preload.Result()) : std::nullopt, cached, needed, token);
        if (token.IsCancelled()) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        if (gamesCode != ContestGamesResultCode::SUCCESS) {
            co_return Result{{},
                             TryCastResponseCode(DetailedJoinedContestsResultCode::UNKNOWN_ERROR, gamesCode),
                             Format(gamesFailure, gamesError)};
        }
        // Read after the games have arrived, so this span covers instances and games together,
        // unlike in the other queries.
        const double responseTime = Now();
        // Without maps, both values stay nullopt and the records are still built.
        const std::optional<GameMap> games = maps ? maps->first : std::nullopt;
        const std::optional<GameStatMap> stats = maps ? maps->second : std::nullopt;
        const qsizetype requested = contestIdList.size();
        const auto kept = instances;
        const Result built = co_await RunOnWorker([kept, games, stats, requested]() -> Result {
            QList<Ptr<IJoinedContestFullInfo>> records;
            for (const auto& instance : kept) {
                if (InRange(instance, ContestState::ENROLLING, ContestState::FINAL)) {
                    records.append(std::make_shared<JoinedContestFullInfo>(instance, games, stats));
                }
            }
            if (records.size() != requested) {
                return {{},
                        DetailedJoinedContestsResultCode::NOT_EXISTS,
                        requested == 1 ? QString("The contests you are trying to get do not exist")
                                       : QString("Some contest you are trying to get does not exist")};
            }
            return {records, DetailedJoinedContestsResultCode::SUCCESS, QString("")};
        });
        if (token.IsCancelled()) {
            co_return Result{{}, DetailedJoinedContestsResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetJoinedContestsFullInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{{}, DetailedJoinedContestsResultCode::UNKNOWN_ERROR, LogFault(JoinedFailure)};
    }
}

Task<ContestResult<ContestsService::SimpleInfo, JoinedContestsResultCode>>
ContestsService::GetJoinedContestsSimpleInfo(QStringList contestIdList, CancellationToken token) {
    using Result = ContestResult<SimpleInfo, JoinedContestsResultCode>;
    // As in the other queries by id, this keeps an empty list from matching a count of zero.
    if (contestIdList.isEmpty()) {
        co_return Result{nullptr, JoinedContestsResultCode::UNKNOWN_ERROR,
                         "The contest list cannot be empty"};
    }
    try {
        const auto answer = co_await Drovel::Post<std::shared_ptr<SimpleJoinedContestsResponseDTO>>(
            FIND_INSTANCES_ENDPOINT, ByContestIds(GetJoinedContestsSimpleInfoSelectFields(), contestIdList),
            token);
        if (token.IsCancelled()) {
            co_return Result{nullptr, JoinedContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{nullptr, CodeOf<JoinedContestsResultCode>(answer),
                             Format(JoinedFailure, answer.Error)};
        }
        const auto data = answer.Data;
        const auto instances = Required(data).contest_instances.value_or(
            QList<std::shared_ptr<SimpleJoinedContestsResponseDTO::ContestInstance>>());
        // Only counts; nothing is removed. The lower bound is PENDING here, where the other
        // queries by id use ENROLLING.
        const auto kept = std::ranges::count_if(instances, [](const auto& instance) {
            return InRange(instance, ContestState::PENDING, ContestState::FINAL);
        });
        if (kept != contestIdList.size()) {
            co_return Result{nullptr, JoinedContestsResultCode::NOT_EXISTS,
                             contestIdList.size() == 1
                                 ? QString("The contest you are trying to get do not exist")
                                 : QString("Some contest you are trying to get does not exist")};
        }
        // Hands over the response as received, so callers may also find entries in it that the
        // count above passed over.
        co_return Result{data, JoinedContestsResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{nullptr, JoinedContestsResultCode::UNKNOWN_ERROR, LogFault(JoinedFailure)};
    }
}

} // namespace Vexlin::Contests
