/*
 * Separates readers of contest data from the way it is stored, through pure virtual getters, enums
 * and aliases that parse and calculate nothing. Contest definitions widen by inheritance from
 * IContestInfo through milestones and details to the full form with its games. A user's entries
 * and the scoring view build on IStandingInfo and hand out their contest by reference; the
 * milestone and full entries narrow that return type. A reference obtained from a getter lives no
 * longer than its record, so keep the owner alive while using it; elements held through a shared
 * pointer may outlive the list they came from.
 */
#pragma once

#include "core/config/CurrencyType.h"
#include "engine/records/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "features/redemption/data/Redeemable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Vexlin::Collectibles {
// A forward declaration is enough to name the type inside a shared pointer. Code that reads the
// model must include its full definition.
class CollectibleModel;
}

/// What the contest screens read of the contests the service hands them. Every record is a snapshot of one
/// answer and never changes.
namespace Vexlin::Contests {

// UNKNOWN comes first, so a value-initialised state is UNKNOWN. The values are not a pure
// timeline: CANCELLED is 9 and FINAL is 7, so a test such as "at least FINAL" would also accept
// cancelled contests.
enum class ContestState {
    UNKNOWN,
    DRAFT,
    PENDING,
    ENROLLING,
    IN_PROGRESS,
    SCORING,
    RANKING,
    FINAL,
    CLAIMABLE,
    CANCELLED
};

// The state of one game, apart from that of the contest it counts towards. Only LIVE and FINISHED
// go with a score.
enum class ContestGameState { UNKNOWN, PENDING, LIVE, FINISHED, CANCELLED };

// There is no UNKNOWN here: the zero value is UNLIMITED, so a value-initialised type reads as
// unlimited swapping.
enum class ContestCardsSwappingType { UNLIMITED, LIMITED, QUICKPLAY };

enum class ContestRewardState { UNKNOWN, PENDING, CLAIMABLE, CLAIMED };

using RedeemablePtr = std::shared_ptr<const Redemption::Redeemable>;
using CollectibleModelPtr = std::shared_ptr<Collectibles::CollectibleModel>;

// The const sits on the record, not on the pointer: a holder may point it elsewhere but cannot
// change the shared record through it. A pointer to a derived interface converts to one for its
// base, but a list of such pointers does not convert to a list of base pointers.
template <class T>
using Ptr = std::shared_ptr<const T>;
/// A list that an answer may leave out, which is not the same as an empty one.
template <class T>
using OptionalList = std::optional<QList<Ptr<T>>>;

// Prizes and milestones.

class IContestPrizeInfo {
public:
    // Needed wherever an implementation is deleted through an interface pointer, which is
    // undefined behaviour without a virtual destructor. Interfaces that derive from another one
    // here inherit it.
    virtual ~IContestPrizeInfo() = default;
    virtual QString Description() const = 0;
    virtual RedeemablePtr Reward() const = 0;
};

/// Place (a band's highest) to the band's prize, in the server's order.
using PrizeTable = OrderedMap<int, Ptr<IContestPrizeInfo>>;

// Belongs to the contest definition and is the same for everyone who enters. A user's own progress
// is in IContestMilestoneInstanceInfo, which names an entry instead.
class IMilestoneInfo {
public:
    virtual ~IMilestoneInfo() = default;
    virtual int ScoreThreshold() const = 0;
    virtual QString ContestDefinitionId() const = 0;
    virtual Redemption::RedeemableDataPtr Redeemable() const = 0;
    virtual QString Id() const = 0;
    virtual int SortKey() const = 0;
};

// Carries only what was redeemed. What tells one claim from another is its key in ClaimHistory, so
// keep the key when passing a claim on.
class IClaimHistoryData {
public:
    virtual ~IClaimHistoryData() = default;
    virtual Redemption::RedeemableDataPtr Redeemable() const = 0;
};

class IContestMilestoneInstanceInfo {
public:
    virtual ~IContestMilestoneInstanceInfo() = default;
    virtual QString Id() const = 0;
    virtual QString ContestInstanceId() const = 0;
    // Unlike the optional lists, this map cannot say that it was left out: a missing history and
    // an empty one look alike.
    virtual const StringMap<Ptr<IClaimHistoryData>>& ClaimHistory() const = 0;
    virtual int ClaimableCount() const = 0;
    virtual int AccruedValue() const = 0;
};

// Lineup slots.

class IContestSlotFilterInfo {
public:
    virtual ~IContestSlotFilterInfo() = default;
    // The getters of this filter return plain lists, while the wire filters are optional. A reader
    // therefore cannot tell an omitted filter from an empty one.
    virtual QStringList PositionDesignationIdList() const = 0;
    virtual QStringList RarityParallelIdList() const = 0;
    virtual QStringList AffiliationIdList() const = 0;
    /// The server lists the eligible card ids under "sets", so this and `Sets` are the same list.
    virtual QStringList EligibleCardIdList() const = 0;
    virtual QStringList Sets() const = 0;
    virtual QStringList Tags() const = 0;
    virtual QList<int> Years() const = 0;
};

class IContestSlotInfo {
public:
    virtual ~IContestSlotInfo() = default;
    virtual int Id() const = 0;
    virtual QStringList RestrictionDesignationIdList() const = 0;
    virtual QString AssignedCardId() const = 0;
    // Ask this rather than inferring it from an empty card id or a null model, since the three are
    // separate getters.
    virtual bool IsAssigned() const = 0;
    // The model is not const, unlike the other records handed out here, so a change made through
    // this pointer is seen by everyone who shares the model.
    virtual CollectibleModelPtr AssignedCardCollectibleModel() const = 0;
};

class IContestSlotDetailedInfo : public IContestSlotInfo {
public:
    virtual Ptr<IContestSlotFilterInfo> FilterInfo() const = 0;
};

// Contests.

class IContestCardsSwappingInfo {
public:
    virtual ~IContestCardsSwappingInfo() = default;
    virtual ContestCardsSwappingType CardsSwappingType() const = 0;
    // Test for a value before reading it: an empty limit and a limit of 0 are different answers.
    virtual std::optional<int> CardSwapLimit() const = 0;
    virtual int CardSwapCount() const = 0;
};

class IContestInfo : public IContestCardsSwappingInfo {
public:
    virtual QString Id() const = 0;
    virtual ContestState State() const = 0;
    virtual bool Claimable() const = 0;
    /// The start; the largest date when the answer has none.
    virtual DateTime Time() const = 0;
    virtual DateTime GamesStartTime() const = 0;
    // Empty when unknown, whereas Time falls back to the largest date. Comparing the two without
    // checking this one first would mix both conventions.
    virtual std::optional<DateTime> FinishTime() const = 0;
    virtual QString PrizeImage() const = 0;
    virtual RedeemablePtr Prize() const = 0;
    virtual QString ShortDescription() const = 0;
    virtual QString Title() const = 0;
    virtual int PlayerCount() const = 0;
    virtual QString SeasonType() const = 0;
    virtual int Season() const = 0;
    /// Read anew each time, against the device's clock.
    virtual bool IsStarted() const = 0;
};

class IMilestoneContestInfo : public IContestInfo {
public:
    virtual bool MilestoneEnabled() const = 0;
    // Has three cases: no list, an empty list and a filled one. MilestoneEnabled is a separate
    // answer, so a list on its own does not show that milestones are switched on.
    virtual const OptionalList<IMilestoneInfo>& ContestMilestones() const = 0;
};

/// Currency to amount, gems first.
using ContestCost = OrderedMap<CurrencyType, int>;

class IContestDetailedInfo : public IMilestoneContestInfo {
public:
    virtual const OptionalList<IContestSlotDetailedInfo>& LineupSlots() const = 0;
    virtual std::optional<int> CardInstanceLimit() const = 0;
    virtual std::optional<float> MaxCardBoost() const = 0;
    /// None for a free contest.
    virtual const std::optional<ContestCost>& Cost() const = 0;
    virtual QString Description() const = 0;
    virtual QStringList GameIds() const = 0;
    virtual const std::optional<PrizeTable>& Prizes() const = 0;
};

// Both scores start at 0, so 0 to 0 is a real result. A missing score is expressed by the empty
// optional that Score returns.
struct ContestGameScore {
    int HomeTeam = 0;
    int VisitingTeam = 0;
};

class IContestGameInfo {
public:
    virtual ~IContestGameInfo() = default;
    virtual QString Id() const = 0;
    virtual ContestGameState State() const = 0;
    virtual DateTime Time() const = 0;
    virtual QString HomeTeamName() const = 0;
    virtual QString VisitingTeamName() const = 0;
    virtual QString HomeTeamLogo() const = 0;
    virtual QString VisitingTeamLogo() const = 0;
    virtual QString HomeTeamKey() const = 0;
    virtual QString VisitingTeamKey() const = 0;
    /// Only for a live or finished game with both scores.
    virtual std::optional<ContestGameScore> Score() const = 0;
};

class IContestFullInfo : public IContestDetailedInfo {
public:
    virtual const OptionalList<IContestGameInfo>& Games() const = 0;
};

// Joined contests.

class IStandingInfo {
public:
    virtual ~IStandingInfo() = default;
    /// None before the contest starts, and without a place.
    virtual std::optional<int> Rank() const = 0;
    // Empty means no score, which a screen should keep apart from a score of 0.
    virtual std::optional<double> Score() const = 0;
};

// InstanceId names this entry, while ContestDefinition().Id() names the contest. Requests that
// save a lineup or claim a milestone take the entry's id. Since the definition is a reference, an
// implementation must have one to return even if the answer held none.
class IJoinedContestInfo : public IStandingInfo {
public:
    virtual const IContestInfo& ContestDefinition() const = 0;
    virtual QString InstanceId() const = 0;
    virtual const OptionalList<IContestSlotInfo>& LineupSlots() const = 0;
    virtual ContestRewardState RewardState() const = 0;
    virtual RedeemablePtr MyReward() const = 0;
    virtual bool IsLineupEditable() const = 0;
    virtual bool IsCharged() const = 0;
};

class IJoinedMilestoneContestInfo : public IJoinedContestInfo {
public:
    // Narrows the return type, so a caller holding this interface reaches the milestones without a
    // cast. It compiles only because IMilestoneContestInfo is defined above and derives from
    // IContestInfo.
    const IMilestoneContestInfo& ContestDefinition() const override = 0;
    virtual Ptr<IContestMilestoneInstanceInfo> MilestonesInstance() const = 0;
};

class IJoinedContestDetailedInfo : public IJoinedContestInfo {
public:
    /// The slots with their card filters; `LineupSlots` holds the same slots without them.
    virtual const OptionalList<IContestSlotDetailedInfo>& DetailedLineupSlots() const = 0;
    virtual std::optional<int> CardInstanceLimit() const = 0;
    virtual std::optional<float> MaxCardBoost() const = 0;
    /// The contest's id when it has a comment feed.
    virtual QString FeedSourceId() const = 0;
};

// Derives straight from IJoinedContestInfo, so it cannot be passed where
// IJoinedMilestoneContestInfo is expected, although it also offers the milestone progress. The
// getter's name differs too.
class IJoinedContestFullInfo : public IJoinedContestInfo {
public:
    const IContestFullInfo& ContestDefinition() const override = 0;
    virtual Ptr<IContestMilestoneInstanceInfo> ContestMilestoneInstance() const = 0;
};

// The payload is returned by reference and belongs to the page, so copy it or keep the page if the
// data is needed longer.
template <class T>
class IPagedData {
public:
    virtual ~IPagedData() = default;
    virtual int Page() const = 0;
    virtual int PageCount() const = 0;
    virtual const T& Data() const = 0;
};

// Claims.

class IClaimContestRewardResponse {
public:
    virtual ~IClaimContestRewardResponse() = default;
    virtual std::shared_ptr<const Redemption::RedemptionResponseData> Redemption() const = 0;
};

// Scoring.

class IContestEventInfo {
public:
    virtual ~IContestEventInfo() = default;
    virtual DateTime Time() const = 0;
    virtual float Points() const = 0;
    virtual float TotalPoints() const = 0;
    virtual QString Description() const = 0;
    virtual QString PlayerName() const = 0;
    virtual QString PlayerTypeKey() const = 0;
    virtual QString EventTypeKey() const = 0;
};

class IContestScoringInfo : public IStandingInfo {
public:
    virtual const OptionalList<IContestEventInfo>& Events() const = 0;
    virtual QString EventsScoringId() const = 0;
    virtual const IContestInfo& ContestInfo() const = 0;
    virtual ContestRewardState RewardState() const = 0;
};

/// Player type to event type to points.
using EventsScoringMap = StringMap<StringMap<float>>;

// Points are found in two steps, first by player type and then by event type. Either key may be
// missing, as may the whole map, so check each step.
class IContestEventsScoringInfo {
public:
    virtual ~IContestEventsScoringInfo() = default;
    virtual const std::optional<EventsScoringMap>& EventsScoring() const = 0;
};

// Standings.

class IUserStandingInfo : public IStandingInfo {
public:
    virtual QString ProfileId() const = 0;
    virtual QString UserName() const = 0;
    virtual QString AvatarId() const = 0;
};

class IStandingsInfo {
public:
    virtual ~IStandingsInfo() = default;
    virtual int Page() const = 0;
    /// The page size asked for.
    virtual int PageCount() const = 0;
    virtual int PlayerCount() const = 0;
    // Separate from Standings, because the user need not be on the page shown. It has a rank and a
    // score but no name or avatar.
    virtual const IStandingInfo& MyStanding() const = 0;
    // A plain list, so a page without players and an answer without entries both appear as an
    // empty list.
    virtual const QList<Ptr<IUserStandingInfo>>& Standings() const = 0;
};

class IContestStandingsInfo {
public:
    virtual ~IContestStandingsInfo() = default;
    virtual const IContestInfo& ContestInfo() const = 0;
    virtual ContestRewardState RewardState() const = 0;
    virtual const IStandingsInfo& StandingsInfo() const = 0;
};

} // namespace Vexlin::Contests
