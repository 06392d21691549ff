/*
 * Claims contest and milestone rewards, counts what can be claimed, and loads scoring and
 * standings for a contest. The coroutines follow one pattern: send the request, check the token
 * where there is one, turn a failed answer into a result code, and catch exceptions so that the
 * caller gets a result and not a throw. Scoring builds its view object on a worker once the answer
 * has been checked. Standings join two requests, the joined contest entry and a leaderboard page,
 * and the two overloads at the end differ only in how they choose that page.
 */
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {

using namespace Support;

namespace {

using ClaimResult = ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>;

// A successful answer without data gives null, so a caller can receive SUCCESS with no reward
// object and must check the pointer.
Ptr<IClaimContestRewardResponse> ClaimAnswer(const std::shared_ptr<ClaimRewardResponseDTO>& data) {
    return data ? std::make_shared<ClaimContestRewardResponse>(data->redemption_response) : nullptr;
}

} // namespace

// There is no token, so the caller cannot cancel a claim once it has been posted.
Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
ContestsService::ClaimReward(QString contestId) {
    try {
        const double start = Now();
        ClaimRewardRequestDTO request;
        request.id = contestId;
        const auto answer =
            co_await Drovel::Post<std::shared_ptr<ClaimRewardResponseDTO>>(CLAIM_ENDPOINT, request);
        if (answer) {
            LogSuccessResult("ClaimReward", start, Now());
            co_return ClaimResult{ClaimAnswer(answer.Data), ClaimRewardResultCode::SUCCESS, QString()};
        }
        // The code from CodeOf stays unless ErrorCode is one of those below. Three separate
        // reasons, not scored, not finished and not claimable, reach the caller as the one code
        // NOT_CLAIMABLE; only the error text, which includes answer.Error, can still tell them
        // apart.
        ClaimRewardResultCode code = CodeOf<ClaimRewardResultCode>(answer);
        switch (answer.ErrorCode.value_or(0)) {
        case ContestErrorCodes::ERROR_CODE_CONTEST_NOT_SCORED:
        case ContestErrorCodes::ERROR_CODE_CONTEST_NOT_FINISHED:
        case ContestErrorCodes::ERROR_CODE_CONTEST_NOT_CLAIMABLE:
            code = ClaimRewardResultCode::NOT_CLAIMABLE;
            break;
        case ContestErrorCodes::ERROR_CODE_CONTEST_CLAIMED:
            code = ClaimRewardResultCode::ALREADY_CLAIMED;
            break;
        default:
            break;
        }
        co_return ClaimResult{nullptr, code, Format("Failed to claim contest prize: {0}", answer.Error)};
    } catch (...) {
        co_return ClaimResult{nullptr, ClaimRewardResultCode::UNKNOWN_ERROR,
                              LogFault("Failed to claim contest prize: {0}")};
    }
}

Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
ContestsService::ClaimMilestoneReward(Ptr<IMilestoneInfo> milestone, QString contestInstanceId) {
    try {
        // Checked inside the try, so a null milestone is logged and answered with UNKNOWN_ERROR
        // like other faults, and the call to Id() below is not reached.
        if (!milestone) {
            throw std::invalid_argument("No milestone to claim");
        }
        const double start = Now();
        ClaimMilestoneRewardRequestDTO request;
        request.contest_instance_id = contestInstanceId;
        request.contest_milestone_id = milestone->Id();
        const auto answer =
            co_await Drovel::Post<std::shared_ptr<ClaimRewardResponseDTO>>(CLAIM_MILESTONE_ENDPOINT, request);
        if (answer) {
            LogSuccessResult("ClaimMilestoneReward", start, Now());
            co_return ClaimResult{ClaimAnswer(answer.Data), ClaimRewardResultCode::SUCCESS, QString()};
        }
        ClaimRewardResultCode code = CodeOf<ClaimRewardResultCode>(answer);
        // An absent ErrorCode compares unequal to both constants, so the code from CodeOf then
        // stands.
        if (answer.ErrorCode == ContestErrorCodes::ERROR_CODE_MILESTONE_ALREADY_CLAIMED) {
            code = ClaimRewardResultCode::ALREADY_CLAIMED;
        } else if (answer.ErrorCode == ContestErrorCodes::ERROR_CODE_MILESTONE_NOT_ENOUGH_SCORE) {
            code = ClaimRewardResultCode::NOT_ENOUGH_SCORE;
        }
        co_return ClaimResult{nullptr, code, Format("Failed to claim milestone reward: {0}", answer.Error)};
    } catch (...) {
        co_return ClaimResult{nullptr, ClaimRewardResultCode::UNKNOWN_ERROR,
                              LogFault("Failed to claim milestone prize: {0}")};
    }
}

// The number is 0 after a cancellation or a failure as well as when there is nothing to claim, so
// callers must read the code before they trust the count.
Task<ContestResult<int, GeneralResponseCode>>
ContestsService::GetClaimableContestsInfo(CancellationToken token) {
    using Result = ContestResult<int, GeneralResponseCode>;
    try {
        const double start = Now();
        const auto answer =
            co_await Drovel::Get<std::shared_ptr<CountResponse>>(CLAIMABLE_COUNT_ENDPOINT, {}, token);
        const double responseTime = Now();
        // Tested before the answer, because a cancelled request may also come back as a failed one
        // and would then be reported as an error.
        if (token.IsCancelled()) {
            co_return Result{0, GeneralResponseCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{0, answer.Code, "Failed to get claimable contests: " + answer.Error};
        }
        LogSuccessResult("GetClaimableContestsInfo", start, responseTime);
        // An answer without data counts as no claimable contests, not as a failure.
        co_return Result{answer.Data ? answer.Data->Count : 0, GeneralResponseCode::SUCCESS, QString("")};
    } catch (...) {
        co_return Result{0, GeneralResponseCode::UNKNOWN_ERROR,
                         LogFault("Failed to get claimable contests: {0}")};
    }
}

// Gets both counts with a single request. The first of the pair is claimable_count and the second
// new_contests, so 2 claimable and 5 new contests give {2, 5}. The pair is {0, 0} on failure and
// cancellation too, which only the code tells apart from a true zero.
Task<ContestResult<std::pair<int, int>, ClaimableAndNewContestsResultCode>>
ContestsService::GetClaimableAndNewContestsOnly(CancellationToken token) {
    using Result = ContestResult<std::pair<int, int>, ClaimableAndNewContestsResultCode>;
    try {
        const double start = Now();
        const auto answer =
            co_await Drovel::Get<std::shared_ptr<ContestsActivityResponse>>(ACTIVITY_ENDPOINT, {}, token);
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{{0, 0}, ClaimableAndNewContestsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{{0, 0},
                             CodeOf<ClaimableAndNewContestsResultCode>(answer),
                             Format("Failed to get claimable and new contests: {0}", answer.Error)};
        }
        LogSuccessResult("GetClaimableAndNewContestsOnly", start, responseTime);
        const auto counts = answer.Data ? std::pair(answer.Data->claimable_count, answer.Data->new_contests)
                                        : std::pair(0, 0);
        co_return Result{counts, ClaimableAndNewContestsResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{{0, 0},
                         ClaimableAndNewContestsResultCode::UNKNOWN_ERROR,
                         LogFault("Failed to get claimable and new contests: {0}")};
    }
}

// Loads the instances of one contest, makes sure that each has its scoring events, and then builds
// the info from the first instance whose contest state is accepted. The info is null with every
// code other than SUCCESS.
Task<ContestResult<Ptr<IContestScoringInfo>, ContestScoringResultCode>>
ContestsService::GetContestScoringInfo(QString contestId, CancellationToken token) {
    using Result = ContestResult<Ptr<IContestScoringInfo>, ContestScoringResultCode>;
    using Instance = ContestScoringResponseDTO::ContestInstance;
    constexpr auto failure = "Failed to get contest scoring: {0}";
    // Stops before a request is made; an empty id would otherwise go out as the filter value.
    if (contestId.isEmpty()) {
        co_return Result{nullptr, ContestScoringResultCode::UNKNOWN_ERROR, "The contest id can not be null"};
    }
    try {
        const double start = Now();
        const SimpleRequest request =
            Select(GetContestScoringInfoSelectFields(), ValueMap{{"contest_definition_id", contestId}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<ContestScoringResponseDTO>>(
            FIND_INSTANCES_ENDPOINT, request, token);
        // Taken as soon as the answer is in, so the time that the worker needs later is not part
        // of it.
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{nullptr, ContestScoringResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{nullptr, CodeOf<ContestScoringResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        const auto& data = Required(answer.Data);
        if (!data.contest_instances) {
            throw std::runtime_error("The answer has no contest instances");
        }
        // Gives each instance its events in contest_instance_scores before the worker sees it. A
        // list with entries stays as it is; a null or empty one is replaced by
        // scores->scoring_events. A null instance, or one with neither source, fails the whole
        // request, even if another instance would have been the one picked.
        for (const auto& instance : *data.contest_instances) {
            if (!instance) {
                throw std::runtime_error("A contest instance is missing");
            }
            if (!instance->contest_instance_scores || instance->contest_instance_scores->isEmpty()) {
                if (!instance->scores) {
                    throw std::runtime_error("A contest instance has neither events nor scores");
                }
                instance->contest_instance_scores = instance->scores->scoring_events;
            }
        }
        // The worker gets its own copy of the list, but the elements still point to the same
        // instances. The changes to them must therefore be finished before the worker starts, as
        // they are above.
        const QList<std::shared_ptr<Instance>> instances = *data.contest_instances;
        const Result built = co_await RunOnWorker([instances]() -> Result {
            // The first match wins. If the first instance has no definition, the second is outside
            // the range and the third is inside it, the third is returned. With no match the code
            // is NOT_EXISTS.
            for (const auto& instance : instances) {
                if (instance->contest_definition &&
                    IsContestStateInRange(instance->contest_definition->status, ContestState::ENROLLING,
                                          ContestState::FINAL)) {
                    return {std::make_shared<ContestScoringInfo>(instance), ContestScoringResultCode::SUCCESS,
                            QString("")};
                }
            }
            return {nullptr, ContestScoringResultCode::NOT_EXISTS,
                    "The contests you are trying to get do not exist or you have not joined it"};
        });
        // Asked again, since the token may have been cancelled while the worker was running.
        if (token.IsCancelled()) {
            co_return Result{nullptr, ContestScoringResultCode::CANCELLED, QString()};
        }
        LogSuccessResult("GetContestScoringInfo", start, responseTime);
        co_return built;
    } catch (...) {
        co_return Result{nullptr, ContestScoringResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

Task<ContestResult<Ptr<IContestEventsScoringInfo>, ContestEventsScoringResultCode>>
ContestsService::GetContestEventsScoringInfo(QString contestId, CancellationToken token) {
    using Result = ContestResult<Ptr<IContestEventsScoringInfo>, ContestEventsScoringResultCode>;
    constexpr auto failure = "Failed to get contest scoring rubric: {0}";
    try {
        const double start = Now();
        const SimpleRequest request =
            Select(GetContestEventsScoringInfoSelectFields(), ValueMap{{"id", contestId}});
        const auto answer = co_await Drovel::Post<std::shared_ptr<ContestEventsScoringResponseDTO>>(
            FIND_RUBRIC_ENDPOINT, request, token);
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{nullptr, ContestEventsScoringResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{nullptr, CodeOf<ContestEventsScoringResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        LogSuccessResult("GetContestEventsScoringInfo", start, responseTime);
        // An answer without data still gives SUCCESS, with a null info that the caller has to
        // expect.
        co_return Result{answer.Data ? std::make_shared<ContestEventsScoringInfo>(*answer.Data) : nullptr,
                         ContestEventsScoringResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{nullptr, ContestEventsScoringResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// Adds the filter and the sorting that both kinds of leaderboard request share. TRequest must
// therefore have FilterFields and Sorts, and FilterFields must already point to a map. The subtype
// joins season type and season: "regular" and 2024 give "regular_2024". The paging fields are left
// as the caller set them.
template <class TRequest>
Task<ContestResult<std::shared_ptr<ContestStandingsDTO>, ContestStandingsResultCode>>
ContestsService::GetContestLeaderboard(QString seasonType, int season, QString contestId, QString endpoint,
                                       TRequest request, CancellationToken token) {
    using Result = ContestResult<std::shared_ptr<ContestStandingsDTO>, ContestStandingsResultCode>;
    constexpr auto failure = "Failed to get contest leaderboard: {0}";
    try {
        request.FilterFields->Set("type", "contest");
        request.FilterFields->Set("subtype", Format("{0}_{1}", seasonType, season));
        request.FilterFields->Set("source", contestId);
        request.Sorts = std::make_shared<ValueList>(ValueList{ValueMap{{"rank_order", true}}});
        const auto answer =
            co_await Drovel::Post<std::shared_ptr<ContestStandingsDTO>>(endpoint, request, token);
        if (token.IsCancelled()) {
            co_return Result{nullptr, ContestStandingsResultCode::CANCELLED, QString()};
        }
        if (!answer) {
            co_return Result{nullptr, CodeOf<ContestStandingsResultCode>(answer),
                             Format(failure, answer.Error)};
        }
        // Data can be null here despite SUCCESS; GetContestStandingsInfo checks for that before it
        // uses the board.
        co_return Result{answer.Data, ContestStandingsResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{nullptr, ContestStandingsResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// The two overloads below both end up here with their own endpoint and request type. The overload
// with the filter also takes seven arguments, but it has an enum in fourth place, so a QString
// there selects this template.
template <class TRequest>
Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
ContestsService::GetContestStandingsInfo(QString seasonType, int season, QString contestId, QString endpoint,
                                         int pageCount, TRequest request, CancellationToken token) {
    using Result = ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>;
    constexpr auto failure = "Failed to get contest standings: {0}";
    // Its own faults are answered too, or the standings screen would stay loading.
    try {
        const double start = Now();
        // Started ahead of the season check, so that it can run alongside the leaderboard request
        // when the caller already knows the season.
        const auto entryTask = GetJoinedContestsSimpleInfo({contestId}, token);
        // An empty season type means that the season has to come from the contest entry. The
        // leaderboard filter needs it, so in this case the requests run one after the other. The
        // season argument is overwritten together with the type.
        if (seasonType.isEmpty()) {
            const auto [entries, code, error] = co_await entryTask;
            if (code != JoinedContestsResultCode::SUCCESS) {
                co_return Result{nullptr,
                                 TryCastResponseCode(ContestStandingsResultCode::UNKNOWN_ERROR, code),
                                 Format(failure, error)};
            }
            // Relies on a SUCCESS entry having a non-empty contest_instances list, since first()
            // must not be called on an empty QList.
            const auto& first = entries->contest_instances->first();
            if (!first || !first->contest_definition) {
                throw std::runtime_error("The contest entry has no definition");
            }
            seasonType = first->contest_definition->season_type;
            season = first->contest_definition->season;
        }
        const auto boardTask = GetContestLeaderboard(seasonType, season, contestId, endpoint, request, token);
        // The entry task is already finished when the season was read from it, and then only the
        // leaderboard is left to wait for.
        if (entryTask.IsCompleted()) {
            co_await boardTask;
        } else {
            co_await WhenAll(entryTask, boardTask);
        }
        const double responseTime = Now();
        if (token.IsCancelled()) {
            co_return Result{nullptr, ContestStandingsResultCode::CANCELLED, QString()};
        }
        // Both tasks are finished now, so their results can be read without waiting. The entry is
        // judged first: if both requests failed, the caller sees the entry's error and not the
        // leaderboard's.
        const auto [entries, entryCode, entryError] = entryTask.Result();
        if (entryCode != JoinedContestsResultCode::SUCCESS) {
            co_return Result{nullptr,
                             TryCastResponseCode(ContestStandingsResultCode::UNKNOWN_ERROR, entryCode),
                             Format(failure, entryError)};
        }
        const auto [board, boardCode, boardError] = boardTask.Result();
        if (boardCode != ContestStandingsResultCode::SUCCESS) {
            co_return Result{nullptr, boardCode, Format(failure, boardError)};
        }
        const auto& first = entries->contest_instances->first();
        // Pages count from 1, so an answer with page 0 is refused with NOT_EXISTS, as is one
        // without a leaderboard.
        if (!board || !board->leaderboard || board->leaderboard->page < 1) {
            co_return Result{nullptr, ContestStandingsResultCode::NOT_EXISTS, "Invalid response pagination"};
        }
        if (!first) {
            throw std::runtime_error("The contest entry is missing");
        }
        auto standings = std::make_shared<ContestStandingsInfo>(first, board->leaderboard, pageCount);
        LogSuccessResult("GetContestStandingsInfo", start, responseTime);
        co_return Result{std::move(standings), ContestStandingsResultCode::SUCCESS, QString()};
    } catch (...) {
        co_return Result{nullptr, ContestStandingsResultCode::UNKNOWN_ERROR, LogFault(failure)};
    }
}

// Asks for a page by its number. A filter other than FOLLOWING is sent as "all". This is a plain
// function that hands on the inner task, so it can move its arguments; the template takes them by
// value and keeps them for as long as it runs.
Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
ContestsService::GetContestStandingsInfo(QString seasonType, int season, QString contestId,
                                         ContestStandingsInfoFilterType filter, int page, int pageCount,
                                         CancellationToken token) {
    ContestStandingsGotoRequestDTO request;
    request.page = page;
    // The same pageCount goes to the server here and into ContestStandingsInfo later, so the two
    // must not drift apart.
    request.page_count = pageCount;
    request.filter_type = filter == ContestStandingsInfoFilterType::FOLLOWING ? "following" : "all";
    return GetContestStandingsInfo(std::move(seasonType), season, std::move(contestId),
                                   LEADERBOARD_PAGE_ENDPOINT, pageCount, std::move(request),
                                   std::move(token));
}

// Asks for a page through a profile id. No page number is set here, so the answer has to bring it,
// and the template refuses one below 1.
Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
ContestsService::GetContestStandingsInfo(QString seasonType, int season, QString contestId, QString profileId,
                                         int pageCount, CancellationToken token) {
    ContestStandingsJumpRequestDTO request;
    request.jump_to_profile_id = profileId;
    request.page_count = pageCount;
    return GetContestStandingsInfo(std::move(seasonType), season, std::move(contestId),
                                   LEADERBOARD_JUMP_ENDPOINT, pageCount, std::move(request),
                                   std::move(token));
}

} // namespace Vexlin::Contests
