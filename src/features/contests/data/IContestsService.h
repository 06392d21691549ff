#pragma once

#include "core/network/GeneralResponseCode.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/contests/data/ContestInterfaces.h"
#include "features/contests/data/ContestResultCodes.h"

#include <tuple>
#include <utility>

namespace Vexlin::Contests {

enum class JoinedContestsInfoFilterType { ALL, IN_PROGRESS, COMPLETED };
enum class JoinedContestsInfoSortType { NEWEST, OLDEST };
enum class ContestStandingsInfoFilterType { ALL, FOLLOWING };

/// Every operation ends with its value, its own result code and, on failure, a text.
template <class T, class TCode>
using ContestResult = std::tuple<T, TCode, QString>;

using ContestList = QList<Ptr<IContestDetailedInfo>>;
using JoinedContestPage = IPagedData<std::optional<QList<Ptr<IJoinedMilestoneContestInfo>>>>;
/// Slot number to the card id and model that the user placed there.
using AssignedCardMap = OrderedMap<int, std::pair<QString, CollectibleModelPtr>>;
/// Slot number to card id; an empty id is an empty slot.
using LineupMap = OrderedMap<int, QString>;
using CardMap = StringMap<CollectibleModelPtr>;
using GameInfoMap = StringMap<Ptr<IContestGameInfo>>;

/// The contests, statistics and leaderboards back end, as every contest screen reaches it. No failure
/// crosses it as an exception.
class IContestsService {
public:
    virtual ~IContestsService() = default;

    /// The open contests, and those the user is in.
    virtual Task<std::tuple<ContestList, ContestList, DetailedUpcomingContestsResultCode, QString>>
    GetUpcomingContestsDetailedInfo(CancellationToken token = {}) = 0;
    virtual Task<ContestResult<QList<Ptr<IContestFullInfo>>, FullUpcomingContestsResultCode>>
    GetUpcomingContestsFullInfo(QStringList contestIdList, CancellationToken token = {}) = 0;
    /// (claimable entries, new contests).
    virtual Task<ContestResult<std::pair<int, int>, ClaimableAndNewContestsResultCode>>
    GetClaimableAndNewContestsOnly(CancellationToken token = {}) = 0;
    virtual Task<ContestResult<std::optional<GameInfoMap>, ContestGamesResultCode>>
    GetContestGamesInfo(QStringList gameIds, CancellationToken token = {}) = 0;
    /// The cost is the caller's to show; it is not sent.
    virtual Task<ContestResult<bool, JoinContestResultCode>> JoinContest(QString contestId,
                                                                         std::optional<ContestCost> cost) = 0;
    virtual Task<ContestResult<bool, IsContestJoinedResultCode>>
    IsContestJoined(QString contestId, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<QList<Ptr<IJoinedContestInfo>>, JoinedContestsResultCode>>
    GetJoinedContestsInfo(JoinedContestsInfoFilterType filterType, JoinedContestsInfoSortType sortType,
                          std::optional<QList<int>> seasonsFilter, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<Ptr<JoinedContestPage>, JoinedContestsResultCode>>
    GetJoinedContestsInfo(int page, int pageCount, JoinedContestsInfoFilterType filterType,
                          JoinedContestsInfoSortType sortType, std::optional<QList<int>> seasonsFilter,
                          CancellationToken token = {}) = 0;
    virtual Task<ContestResult<QList<Ptr<IJoinedContestDetailedInfo>>, DetailedJoinedContestsResultCode>>
    GetJoinedContestsDetailedInfo(QStringList contestIdList, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<QList<Ptr<IJoinedContestFullInfo>>, DetailedJoinedContestsResultCode>>
    GetJoinedContestsFullInfo(QStringList contestIdList, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<bool, AssignLineupSlotsResultCode>>
    AssignLineupSlots(QString contestInstanceId, AssignedCardMap assignedCardIdList, LineupMap lineup) = 0;
    /// `contestId` is the entry's id.
    virtual Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
    ClaimReward(QString contestId) = 0;
    virtual Task<ContestResult<std::optional<PrizeTable>, ContestPrizesResultCode>>
    GetContestPrizesInfo(QString contestId, bool joined, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<OptionalList<IContestGameInfo>, JoinedContestScheduleResultCode>>
    GetJoinedContestScheduleInfo(QString contestId, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<Ptr<IContestScoringInfo>, ContestScoringResultCode>>
    GetContestScoringInfo(QString contestId, CancellationToken token = {}) = 0;
    /// `contestId` is the rubric id that the scoring names.
    virtual Task<ContestResult<Ptr<IContestEventsScoringInfo>, ContestEventsScoringResultCode>>
    GetContestEventsScoringInfo(QString contestId, CancellationToken token = {}) = 0;
    /// One page; an empty season type takes the season from the user's entry.
    virtual Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
    GetContestStandingsInfo(QString seasonType, int season, QString contestId,
                            ContestStandingsInfoFilterType filter, int page, int pageCount,
                            CancellationToken token = {}) = 0;
    /// The page that holds the profile.
    virtual Task<ContestResult<Ptr<IContestStandingsInfo>, ContestStandingsResultCode>>
    GetContestStandingsInfo(QString seasonType, int season, QString contestId, QString profileId,
                            int pageCount, CancellationToken token = {}) = 0;
    /// The look-ups of one frame share one request.
    virtual Task<ContestResult<std::optional<CardMap>, CardsInfoResultCode>>
    GetCardsInfo(QStringList cardIdList, bool allowCaching, CancellationToken token = {}) = 0;
    virtual Task<ContestResult<int, GeneralResponseCode>>
    GetClaimableContestsInfo(CancellationToken token = {}) = 0;
    virtual Task<ContestResult<Ptr<IClaimContestRewardResponse>, ClaimRewardResultCode>>
    ClaimMilestoneReward(Ptr<IMilestoneInfo> milestone, QString contestInstanceId) = 0;
};

} // namespace Vexlin::Contests
