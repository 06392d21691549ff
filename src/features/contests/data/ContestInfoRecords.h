/*
 * Defines the objects through which the contest screens see contests, entries, games, scoring and
 * standings; most answer an interface from response data held by shared pointer. ContestInfoBase
 * answers for the definition and the other contest records build on it: DetailedContestInfoOf adds
 * slots, prizes and cost, JoinedContestInfoOf adds the user's entry and overrides State(), so one
 * contest can report another state once it is entered. Template parameters pick the interface and
 * the slot filter type, which lets one implementation serve several records. Getters return stored
 * values or read the held data, with a fallback for many absent fields.
 */
#pragma once

#include "core/network/ServiceLocator.h"
#include "features/contests/data/ContestInterfaces.h"
#include "features/contests/data/ContestRecords.h"
#include "features/contests/data/ContestStates.h"

#include <stdexcept>

/// The records built from the contests service's answers. Those built on a worker compute all they keep in
/// their constructor; afterwards they are only read, on the main thread.
namespace Vexlin::Contests {

// Prizes and milestones.

class ContestPrizeInfo : public IContestPrizeInfo {
public:
    explicit ContestPrizeInfo(std::shared_ptr<const PrizeBucket> bucket);
    QString Description() const override { return {}; }
    /// An empty reward when the bucket names none.
    RedeemablePtr Reward() const override { return reward; }
    // Valid as long as this record lives, since the record shares ownership of the bucket.
    const PrizeBucket& Bucket() const { return *bucket; }

private:
    std::shared_ptr<const PrizeBucket> bucket;
    RedeemablePtr reward;
};

/// One entry per bucket, keyed by its highest place; none without buckets. A repeated place throws.
std::optional<PrizeTable> BuildPrizeTable(const PrizeBucketList& buckets);

// Keeps its own copy of the milestone and so does not depend on the list it was built from.
class MilestoneInfo : public IMilestoneInfo {
public:
    explicit MilestoneInfo(const ContestMilestone& milestone) : milestone(milestone) {}
    int ScoreThreshold() const override { return milestone.score_threshold; }
    QString ContestDefinitionId() const override { return milestone.contest_definition_id; }
    Redemption::RedeemableDataPtr Redeemable() const override { return milestone.redeemable; }
    QString Id() const override { return milestone.id; }
    int SortKey() const override { return milestone.sort_key; }

private:
    ContestMilestone milestone;
};

class ClaimDataInfo : public IClaimHistoryData {
public:
    explicit ClaimDataInfo(Redemption::RedeemableDataPtr redeemable) : redeemable(std::move(redeemable)) {}
    Redemption::RedeemableDataPtr Redeemable() const override { return redeemable; }

private:
    Redemption::RedeemableDataPtr redeemable;
};

// A snapshot of an entry's progress: the counts are copied once and have no setter, so a claim
// made later shows only in a newly built record.
class ContestMilestonesInstanceInfo : public IContestMilestoneInstanceInfo {
public:
    /// Throws for a claim without its record.
    explicit ContestMilestonesInstanceInfo(const ContestMilestonesInstance& instance);
    QString Id() const override { return id; }
    QString ContestInstanceId() const override { return contestInstanceId; }
    const StringMap<Ptr<IClaimHistoryData>>& ClaimHistory() const override { return claimHistory; }
    int ClaimableCount() const override { return claimableCount; }
    int AccruedValue() const override { return accruedValue; }

private:
    QString id;
    QString contestInstanceId;
    // Keyed by milestone id. Its values are not null, because the constructor throws for a missing
    // claim before it stores anything for it.
    StringMap<Ptr<IClaimHistoryData>> claimHistory;
    int claimableCount = 0;
    int accruedValue = 0;
};

/// The milestones of a contest and an entry's progress on them. Each part is kept once it has been built;
/// an absent or empty ladder is not kept, so a later call can still build it.
class ContestMilestonesInfo {
public:
    /// Throws for an absent milestone in the list.
    const OptionalList<IMilestoneInfo>& GetMilestones(const ContestMilestoneList& milestones);
    Ptr<IContestMilestoneInstanceInfo>
    GetMilestonesInstance(const std::shared_ptr<ContestMilestonesInstance>& instance);

private:
    // Absent until a non-empty list has been built. GetMilestones() hands out references to this
    // member, so it must not be replaced while one is in use; the code assigns it only once.
    OptionalList<IMilestoneInfo> milestones;
    Ptr<IContestMilestoneInstanceInfo> milestonesInstance;
};

// Slots.

class ContestSlotFilterInfo : public IContestSlotFilterInfo {
public:
    // The filters must not be null, as the getters dereference them; ContestSlotDetailedInfo
    // creates this object only for a slot that has some. An absent filter list and an empty one
    // both come back empty, so callers cannot tell them apart.
    explicit ContestSlotFilterInfo(std::shared_ptr<const DetailedPositionFiltersDTO> filters)
        : filters(std::move(filters)) {}
    QStringList PositionDesignationIdList() const override {
        return filters->positions.value_or(QStringList());
    }
    QStringList RarityParallelIdList() const override { return filters->parallels.value_or(QStringList()); }
    QStringList AffiliationIdList() const override { return filters->affiliations.value_or(QStringList()); }
    QStringList EligibleCardIdList() const override { return Sets(); }
    QStringList Sets() const override { return filters->sets.value_or(QStringList()); }
    QStringList Tags() const override { return filters->tags.value_or(QStringList()); }
    QList<int> Years() const override { return filters->years.value_or(QList<int>()); }

private:
    std::shared_ptr<const DetailedPositionFiltersDTO> filters;
};

/// Slot number to the card that fills it.
using AssignedCards = std::shared_ptr<const OrderedMap<int, QString>>;

// A slot of a lineup. It does not store its card but looks its number up in the map it shares with
// the other slots of the entry. TFilters is the filter type of the definition's slot, and
// TInterface lets ContestSlotDetailedInfo reuse this code for a richer interface.
template <class TFilters, class TInterface = IContestSlotInfo>
class ContestSlotInfo : public TInterface {
public:
    using EntrySlot = std::shared_ptr<const ContestEntrySlotDTO<TFilters>>;

    // The id is declared first and is therefore read from the parameter before the last
    // initialiser moves the parameter away. With entrySlot declared ahead of it, the id would be 0
    // for each slot. A null slot gets id 0 as well.
    ContestSlotInfo(EntrySlot entrySlot, AssignedCards assignedCards)
        : id(entrySlot ? entrySlot->number : 0), assignedCards(std::move(assignedCards)),
          entrySlot(std::move(entrySlot)) {}
    // For entries that know only how many slots they have. Without an entrySlot there are no
    // restrictions to report.
    ContestSlotInfo(int slotId, AssignedCards assignedCards)
        : id(slotId), assignedCards(std::move(assignedCards)) {}

    int Id() const override { return id; }
    // Changes the card too, because the lookup uses the current id: with 1 to A and 2 to B,
    // SetId(2) on slot 1 makes AssignedCardId() return B.
    void SetId(int value) { id = value; }
    QStringList RestrictionDesignationIdList() const override {
        return entrySlot && entrySlot->filters ? entrySlot->filters->positions.value_or(QStringList())
                                               : QStringList();
    }
    // Empty when there is no map or the map lacks this slot.
    QString AssignedCardId() const override {
        if (!assignedCards) {
            return {};
        }
        const QString* card = assignedCards->Find(id);
        return card ? *card : QString();
    }
    // An empty card id in the map counts as unassigned, just like a missing one.
    bool IsAssigned() const override { return !AssignedCardId().isEmpty(); }
    CollectibleModelPtr AssignedCardCollectibleModel() const override { return nullptr; }

protected:
    int id = 0;
    AssignedCards assignedCards;
    EntrySlot entrySlot;
};

class ContestSlotDetailedInfo : public ContestSlotInfo<DetailedPositionFiltersDTO, IContestSlotDetailedInfo> {
public:
    ContestSlotDetailedInfo(EntrySlot entrySlot, AssignedCards assignedCards);
    Ptr<IContestSlotFilterInfo> FilterInfo() const override { return filterInfo; }

private:
    Ptr<IContestSlotFilterInfo> filterInfo;
};

// Contests.

/// What every contest record reads of its definition.
template <class TInterface>
class ContestInfoBase : public TInterface {
public:
    // A null definition is replaced by a blank one, so the getters can read baseDefinition without
    // a check. The state is parsed from baseDefinition and not from the parameter, which may have
    // been moved from, so definitionState must stay declared after it.
    explicit ContestInfoBase(std::shared_ptr<const ContestDefinitionDTO> definition)
        : baseDefinition(definition ? std::move(definition) : std::make_shared<ContestDefinitionDTO>()),
          definitionState(ContestStates::Parse(baseDefinition->status)) {}

    QString Id() const override { return baseDefinition->id; }
    QString Title() const override { return baseDefinition->display_name; }
    QString ShortDescription() const override { return {}; }
    QString PrizeImage() const override { return {}; }
    // A negative limit means none, but 0 is a real limit and is passed on.
    std::optional<int> CardSwapLimit() const override {
        const auto& limit = baseDefinition->max_swap_count;
        return limit && *limit >= 0 ? limit : std::nullopt;
    }
    int PlayerCount() const override { return baseDefinition->num_participants; }
    QString SeasonType() const override { return baseDefinition->season_type; }
    int Season() const override { return baseDefinition->season; }
    // A missing start becomes the latest possible time, so the clock test in IsStarted() does not
    // find such a contest started.
    DateTime Time() const override { return baseDefinition->contest_start.value_or(DateTime::MaxValue()); }
    DateTime GamesStartTime() const override {
        return baseDefinition->games_start.value_or(DateTime::MaxValue());
    }
    std::optional<DateTime> FinishTime() const override { return std::nullopt; }
    // No limit or -1 gives UNLIMITED, 0 gives QUICKPLAY and 3 gives LIMITED. IsLineupEditable()
    // depends on 0 being a case of its own.
    ContestCardsSwappingType CardsSwappingType() const override {
        const auto& limit = baseDefinition->max_swap_count;
        if (!limit || *limit < 0) {
            return ContestCardsSwappingType::UNLIMITED;
        }
        return *limit == 0 ? ContestCardsSwappingType::QUICKPLAY : ContestCardsSwappingType::LIMITED;
    }
    // JoinedContestInfoOf overrides this. Code that should follow the entry calls State(); code
    // that must see the contest alone reads definitionState.
    ContestState State() const override { return definitionState; }
    // The state is asked first, and through the virtual call, so an entry's own state counts. The
    // clock can still answer true while the state is ENROLLING.
    bool IsStarted() const override {
        if (this->State() > ContestState::ENROLLING) {
            return true;
        }
        // A contest counts as started from a tenth of a second before its time. For a start at
        // 12:00:00.00, the time 11:59:59.95 gives -0.05 and true, while 11:59:59.50 gives -0.5 and
        // false.
        return (ServiceLocator::DateTimeProvider().UtcNow() - Time()).TotalSeconds() >= -0.10000000149011612;
    }
    // Defaults for a contest seen without an entry; records that know of a prize or an entry
    // override them.
    bool Claimable() const override { return false; }
    RedeemablePtr Prize() const override { return nullptr; }
    int CardSwapCount() const override { return 0; }

    /// The state that the definition names, whatever an entry makes of it.
    ContestState DefinitionState() const { return definitionState; }

protected:
    std::shared_ptr<const ContestDefinitionDTO> baseDefinition;
    // Parsed once at construction. It does not move on by itself when the start passes, which is
    // why IsStarted() looks at the clock as well.
    ContestState definitionState;
};

/// The top prize, or else the first bucket's.
RedeemablePtr UpcomingPrize(const ContestPrizeDefinitionDTO& definition);

using DetailedDefinition = ContestsDetailedInfoResponseDTO::ContestDefinition;
using DetailedDefinitionPtr = std::shared_ptr<const DetailedDefinition>;

std::optional<ContestCost> BuildCost(const DetailedDefinition& definition);
OptionalList<IContestSlotDetailedInfo>
BuildDetailedSlots(const EntrySlotList<DetailedPositionFiltersDTO>& slotList,
                   const AssignedCards& assignedCards);

/// A contest open for entry, or one the user is in, with its slots, prizes, cost and milestones.
template <class TInterface = IContestDetailedInfo>
class DetailedContestInfoOf : public ContestInfoBase<TInterface> {
public:
    // The definition must not be null: the body dereferences it, although the base would accept
    // null. The base is initialised first and copies the pointer, and only then does the member
    // take the parameter by move, so both point at the same definition.
    DetailedContestInfoOf(DetailedDefinitionPtr definition, int cardSwapCount)
        : ContestInfoBase<TInterface>(definition), definition(std::move(definition)),
          cardSwapCount(cardSwapCount) {
        prize = UpcomingPrize(*this->definition);
        // There is no entry here and so no cards: with a null map each slot reports itself
        // unassigned.
        lineupSlots = BuildDetailedSlots(this->definition->contest_entry_slots, nullptr);
        cost = BuildCost(*this->definition);
        // Throws for a missing bucket or a repeated place, in which case the whole record is not
        // created.
        prizes = BuildPrizeTable(this->definition->prize_buckets);
        // The returned list is not needed. The call fills milestonesInfo now, so that
        // ContestMilestones() later finds the ladder built.
        milestonesInfo.GetMilestones(this->definition->contest_milestones);
    }

    RedeemablePtr Prize() const override { return prize; }
    const OptionalList<IContestSlotDetailedInfo>& LineupSlots() const override { return lineupSlots; }
    // A limit of 5 is passed on, while 0 and -1 both come back as no limit.
    std::optional<int> CardInstanceLimit() const override {
        const auto& limit = definition->card_instance_limit;
        return limit && *limit > 0 ? limit : std::nullopt;
    }
    std::optional<float> MaxCardBoost() const override { return definition->max_boost; }
    const std::optional<ContestCost>& Cost() const override { return cost; }
    QString Description() const override { return definition->description; }
    QStringList GameIds() const override { return definition->game_ids.value_or(QStringList()); }
    const std::optional<PrizeTable>& Prizes() const override { return prizes; }
    bool MilestoneEnabled() const override { return definition->milestone_enabled.value_or(false); }
    const OptionalList<IMilestoneInfo>& ContestMilestones() const override {
        return milestonesInfo.GetMilestones(definition->contest_milestones);
    }
    bool Claimable() const override { return false; }
    // Supplied by the creator, since the count belongs to an entry and not to the definition.
    int CardSwapCount() const override { return cardSwapCount; }

protected:
    DetailedDefinitionPtr definition;
    int cardSwapCount = 0;
    RedeemablePtr prize;
    OptionalList<IContestSlotDetailedInfo> lineupSlots;
    std::optional<ContestCost> cost;
    std::optional<PrizeTable> prizes;
    // Mutable because the const getter ContestMilestones() calls the non-const GetMilestones().
    // After the constructor that call changes nothing: a built ladder is returned as it is, and an
    // absent or empty list returns before any write.
    mutable ContestMilestonesInfo milestonesInfo;
};

using DetailedContestInfo = DetailedContestInfoOf<>;

// Games.

using GameRecord = std::shared_ptr<const ContestGamesResponseDTO::Game>;
using GameStatRecord = std::shared_ptr<const ContestGamesStatisticsResponseDTO::GameStat>;
/// Game id to game, in the order the games service sent them.
using GameMap = StringMap<GameRecord>;
using GameStatMap = StringMap<GameStatRecord>;

// A game put together from two records, either of which may be null. The game record gives teams
// and time; the statistics record gives the score and, when present, the state.
class ContestGameInfo : public IContestGameInfo {
public:
    ContestGameInfo(GameRecord gameInfo, GameStatRecord gameStatInfo);

    QString Id() const override { return gameInfo ? gameInfo->id : QString(); }
    ContestGameState State() const override { return state; }
    // Without a game record this is the earliest possible time, whereas a contest without a start
    // reports the latest.
    DateTime Time() const override { return gameInfo ? gameInfo->start_time : DateTime::MinValue(); }
    QString HomeTeamName() const override { return gameInfo ? gameInfo->home_name : QString(); }
    QString VisitingTeamName() const override { return gameInfo ? gameInfo->away_name : QString(); }
    QString HomeTeamLogo() const override { return {}; }
    QString VisitingTeamLogo() const override { return {}; }
    QString HomeTeamKey() const override { return gameInfo ? gameInfo->home_external_team_key : QString(); }
    QString VisitingTeamKey() const override {
        return gameInfo ? gameInfo->away_external_team_key : QString();
    }
    std::optional<ContestGameScore> Score() const override { return score; }

private:
    GameRecord gameInfo;
    GameStatRecord gameStatInfo;
    ContestGameState state = ContestGameState::UNKNOWN;
    std::optional<ContestGameScore> score;
};

/// The games of `gameIds` that the map holds, in the map's order; none without ids or games.
OptionalList<IContestGameInfo> BuildGames(const QStringList& gameIds, const std::optional<GameMap>& games,
                                          const std::optional<GameStatMap>& stats);

class FullContestInfo : public DetailedContestInfoOf<IContestFullInfo> {
public:
    FullContestInfo(DetailedDefinitionPtr definition, const std::optional<GameMap>& gamesInfo,
                    const std::optional<GameStatMap>& gameStatInfo, int cardSwapCount);
    const OptionalList<IContestGameInfo>& Games() const override { return games; }

private:
    OptionalList<IContestGameInfo> games;
};

// Joined contests.

/// The assigned cards of an entry: the first card met for a slot keeps it. Throws for an entry that has
/// slots but no lineup record.
AssignedCards BuildAssignedCards(const JoinedContestInstance& instance, bool hasEntrySlots);

/// What an entry adds to its contest: lineup, standing, reward and whether it may change.
template <class TFilters, class TContest, class TJoined>
class JoinedContestInfoOf : public ContestInfoBase<TContest>, public TJoined {
public:
    // The instance must not be null. The card map has to be built before the slots, because each
    // slot copies the pointer when it is made. A non-empty slot list wins over the count;
    // otherwise a num_entry_slots of 3 gives the ids 1, 2 and 3, and with neither lineupSlots
    // stays absent. An entry with slots but no lineup record makes the constructor throw.
    JoinedContestInfoOf(std::shared_ptr<const JoinedContestInstance> instance,
                        std::shared_ptr<const ContestDefinitionDTO> definition,
                        std::shared_ptr<const ContestScoresDTO> scores, EntrySlotList<TFilters> slotList)
        : ContestInfoBase<TContest>(std::move(definition)), instance(std::move(instance)),
          scores(std::move(scores)), slotList(std::move(slotList)) {
        const bool hasEntrySlots = this->slotList && !this->slotList->isEmpty();
        assignedCards = BuildAssignedCards(*this->instance, hasEntrySlots);
        if (hasEntrySlots) {
            QList<Ptr<IContestSlotInfo>> built;
            for (const auto& slot : *this->slotList) {
                built.append(std::make_shared<ContestSlotInfo<TFilters>>(slot, assignedCards));
            }
            lineupSlots = built;
        } else if (this->instance->num_entry_slots > 0) {
            QList<Ptr<IContestSlotInfo>> built;
            for (int number = 1; number <= this->instance->num_entry_slots; ++number) {
                built.append(std::make_shared<ContestSlotInfo<TFilters>>(number, assignedCards));
            }
            lineupSlots = built;
        }
        if (this->instance->redeemable) {
            myReward = std::make_shared<Redemption::Redeemable>(this->instance->redeemable, std::nullopt);
        }
    }

    // CLAIMABLE comes from the entry and takes the place of the definition's state. It needs a
    // final entry plus a claimable reward or at least one claimable milestone: claimable false
    // with a claimable_count of 2 is CLAIMABLE, with a count of 0 the definition's state is
    // returned.
    ContestState State() const override {
        const auto& milestones = instance->contest_milestone_instance;
        if (instance->is_final && (instance->claimable || (milestones && milestones->claimable_count > 0))) {
            return ContestState::CLAIMABLE;
        }
        return this->definitionState;
    }
    // Tests definitionState and not State(): for an entry with something to collect State()
    // answers CLAIMABLE instead of FINAL, and the reward would then be reported as PENDING.
    ContestRewardState RewardState() const override {
        if (this->definitionState != ContestState::FINAL || !instance->is_final) {
            return ContestRewardState::PENDING;
        }
        return instance->claimed ? ContestRewardState::CLAIMED : ContestRewardState::CLAIMABLE;
    }
    // A place of 0 means unranked. The comparison relies on the order of the ContestState
    // enumerators, as do Score() and IsLineupEditable(), so inserting or moving a state affects
    // all three.
    std::optional<int> Rank() const override {
        return State() > ContestState::ENROLLING && instance->place > 0 ? std::optional(instance->place)
                                                                        : std::nullopt;
    }
    // Nothing is shown up to and including ENROLLING. After that the entry's total is preferred,
    // then the one in scores, which may itself be null or empty.
    std::optional<double> Score() const override {
        if (State() <= ContestState::ENROLLING) {
            return std::nullopt;
        }
        if (instance->total) {
            return instance->total;
        }
        return scores ? scores->total : std::nullopt;
    }
    int CardSwapCount() const override { return instance->swap_count; }
    bool Claimable() const override { return instance->claimable; }
    // Null for an entry; the reward that the entry itself carries is in MyReward().
    RedeemablePtr Prize() const override { return nullptr; }
    RedeemablePtr MyReward() const override { return myReward; }
    QString InstanceId() const override { return instance->id; }
    const OptionalList<IContestSlotInfo>& LineupSlots() const override { return lineupSlots; }
    // Before the start this is false whatever the entry holds. Afterwards one sign of use is
    // enough: the initialized flag, a filled slot or a swap.
    bool IsCharged() const override {
        if (!this->IsStarted()) {
            return false;
        }
        return instance->initialized || AnyAssigned() || instance->swap_count > 0;
    }
    // Two sets of rules: quickplay goes by the start and by whether the lineup has been filled,
    // the other types by the swap limit and the state.
    bool IsLineupEditable() const override {
        // Has to come before the limit test. Quickplay means a limit of 0, so swap_count >= 0
        // would hold below and lock the lineup even before the start.
        if (this->CardsSwappingType() == ContestCardsSwappingType::QUICKPLAY) {
            if (!this->IsStarted()) {
                return true;
            }
            // After the start a quickplay lineup can still be filled for the first time, as long
            // as the contest has not gone past IN_PROGRESS; one assigned card closes it. Missing
            // slots are tested here because AnyAssigned() is false for them too, which would
            // otherwise read as an open lineup.
            if (State() > ContestState::IN_PROGRESS || !lineupSlots) {
                return false;
            }
            return !AnyAssigned();
        }
        // With a limit of 3, counts of 0 to 2 leave the lineup open and the third swap closes it.
        // Without a limit only the state below decides.
        const std::optional<int> limit = this->CardSwapLimit();
        if (limit && instance->swap_count >= *limit) {
            return false;
        }
        return State() < ContestState::SCORING;
    }

protected:
    bool AnyAssigned() const {
        return lineupSlots &&
               std::ranges::any_of(*lineupSlots, [](const auto& slot) { return slot->IsAssigned(); });
    }

    std::shared_ptr<const JoinedContestInstance> instance;
    std::shared_ptr<const ContestScoresDTO> scores;
    EntrySlotList<TFilters> slotList;
    // Null when no slot has a card. The plain slots share this map, and so do the detailed slots
    // of JoinedContestDetailedInfo, so it is not changed after construction.
    AssignedCards assignedCards;
    OptionalList<IContestSlotInfo> lineupSlots;
    RedeemablePtr myReward;
};

/// An entry of the joined list.
class JoinedContestInfo
    : public JoinedContestInfoOf<PositionFiltersDTO, IMilestoneContestInfo, IJoinedMilestoneContestInfo> {
public:
    explicit JoinedContestInfo(std::shared_ptr<const JoinedContestsResponseDTO::ContestInstance> instance);

    // The entry stands for its own contest: the reference lives as long as the entry, and State()
    // asked through it can answer CLAIMABLE.
    const IMilestoneContestInfo& ContestDefinition() const override { return *this; }
    bool MilestoneEnabled() const override { return milestoneEnabled; }
    const OptionalList<IMilestoneInfo>& ContestMilestones() const override { return milestones; }
    Ptr<IContestMilestoneInstanceInfo> MilestonesInstance() const override { return milestonesInstance; }

private:
    bool milestoneEnabled = false;
    OptionalList<IMilestoneInfo> milestones;
    Ptr<IContestMilestoneInstanceInfo> milestonesInstance;
};

/// An entry with its slots' card filters, for the lineup screens.
class JoinedContestDetailedInfo
    : public JoinedContestInfoOf<DetailedPositionFiltersDTO, IMilestoneContestInfo,
                                 IJoinedContestDetailedInfo> {
public:
    using Instance = JoinedContestsDetailedResponseDTO::ContestInstance;
    explicit JoinedContestDetailedInfo(std::shared_ptr<const Instance> instance);

    const IContestInfo& ContestDefinition() const override { return *this; }
    const OptionalList<IContestSlotDetailedInfo>& DetailedLineupSlots() const override {
        return detailedSlots;
    }
    std::optional<int> CardInstanceLimit() const override;
    std::optional<float> MaxCardBoost() const override;
    QString FeedSourceId() const override;
    bool MilestoneEnabled() const override;
    const OptionalList<IMilestoneInfo>& ContestMilestones() const override { return milestones; }

private:
    // May be null, so the getters that read it check it first.
    std::shared_ptr<const JoinedContestsDetailedResponseDTO::ContestDefinition> definition;
    OptionalList<IContestSlotDetailedInfo> detailedSlots;
    OptionalList<IMilestoneInfo> milestones;
};

/// An entry with its whole contest and games, for the details screen.
class JoinedContestFullInfo
    : public JoinedContestInfoOf<DetailedPositionFiltersDTO, IContestInfo, IJoinedContestFullInfo> {
public:
    using Instance = JoinedContestsFullResponseDTO::ContestInstance;
    JoinedContestFullInfo(std::shared_ptr<const Instance> instance, const std::optional<GameMap>& gamesInfo,
                          const std::optional<GameStatMap>& gameStatInfo);

    // A separate object, unlike the other joined records, which return themselves. Its State() is
    // the definition's and does not turn CLAIMABLE with the entry; ask the entry for that.
    const IContestFullInfo& ContestDefinition() const override { return *detailedContestInfo; }
    Ptr<IContestMilestoneInstanceInfo> ContestMilestoneInstance() const override {
        return milestonesInstance;
    }

private:
    std::shared_ptr<const FullContestInfo> detailedContestInfo;
    Ptr<IContestMilestoneInstanceInfo> milestonesInstance;
};

// One page of a longer result. The numbers are stored as the creator gives them and are not
// checked against each other or against the data.
template <class T>
class PagedData : public IPagedData<T> {
public:
    PagedData(int page, int pageCount, std::optional<int> totalCount, T data)
        : page(page), pageCount(pageCount), totalCount(totalCount), data(std::move(data)) {}
    int Page() const override { return page; }
    int PageCount() const override { return pageCount; }
    // Empty when the creator gave no total, which is different from a total of 0.
    std::optional<int> TotalCount() const { return totalCount; }
    const T& Data() const override { return data; }

private:
    int page;
    int pageCount;
    std::optional<int> totalCount;
    T data;
};

/// The games of a joined contest's schedule.
class JoinedContestScheduleInfo {
public:
    JoinedContestScheduleInfo(
        std::shared_ptr<const JoinedContestScheduleInfoResponseDTO::ContestDefinition> info,
        const std::optional<GameMap>& gamesInfo, const std::optional<GameStatMap>& gameStatInfo);
    const OptionalList<IContestGameInfo>& Games() const { return games; }

private:
    OptionalList<IContestGameInfo> games;
};

// Claims.

class ClaimContestRewardResponse : public IClaimContestRewardResponse {
public:
    explicit ClaimContestRewardResponse(std::shared_ptr<const Redemption::RedemptionResponseData> redemption)
        : redemption(std::move(redemption)) {}
    std::shared_ptr<const Redemption::RedemptionResponseData> Redemption() const override {
        return redemption;
    }

private:
    std::shared_ptr<const Redemption::RedemptionResponseData> redemption;
};

// Scoring.

class ContestEventInfo : public IContestEventInfo {
public:
    // The event must not be null, as the getters read it directly; ContestScoringInfo throws for a
    // missing event before it gets here.
    explicit ContestEventInfo(std::shared_ptr<const ContestScoringResponseDTO::ScoringEvent> event)
        : event(std::move(event)) {}
    DateTime Time() const override { return event->event_time; }
    float Points() const override { return event->base_points; }
    float TotalPoints() const override { return event->total_points; }
    QString Description() const override { return {}; }
    QString PlayerName() const override { return event->player_name; }
    QString PlayerTypeKey() const override { return {}; }
    QString EventTypeKey() const override { return event->type; }

private:
    std::shared_ptr<const ContestScoringResponseDTO::ScoringEvent> event;
};

// Contest and scoring in one object, so ContestInfo() returns the object itself. State() is not
// overridden and stays the definition's even when there is a reward to claim; Claimable() and
// RewardState() tell that.
class ContestScoringInfo : public ContestInfoBase<IContestInfo>, public IContestScoringInfo {
public:
    using Instance = ContestScoringResponseDTO::ContestInstance;
    explicit ContestScoringInfo(std::shared_ptr<const Instance> info);

    // Read from the entry, because the definition may be missing and the blank one used in its
    // place does not carry the contest's id.
    QString Id() const override { return info->contest_definition_id; }
    bool Claimable() const override { return info->claimable; }
    int CardSwapCount() const override { return info->swap_count; }
    bool MilestoneEnabled() const { return false; }
    const IContestInfo& ContestInfo() const override { return *this; }
    QString EventsScoringId() const override;
    const OptionalList<IContestEventInfo>& Events() const override { return events; }
    std::optional<int> Rank() const override;
    std::optional<double> Score() const override;
    ContestRewardState RewardState() const override;

private:
    std::shared_ptr<const Instance> info;
    // Absent when the answer carried no list; an entry with no events yet has an empty one.
    OptionalList<IContestEventInfo> events;
};

class ContestEventsScoringInfo : public IContestEventsScoringInfo {
public:
    explicit ContestEventsScoringInfo(const ContestEventsScoringResponseDTO& response);
    const std::optional<EventsScoringMap>& EventsScoring() const override { return eventsScoring; }

private:
    std::optional<EventsScoringMap> eventsScoring;
};

// Standings.

class UserStandingInfo : public IUserStandingInfo {
public:
    // The entry must not be null. Its profile may be, which UserName() and AvatarId() allow for.
    explicit UserStandingInfo(std::shared_ptr<const ContestStandingsDTO::Entry> entry)
        : entry(std::move(entry)) {}
    std::optional<int> Rank() const override { return entry->rank; }
    std::optional<double> Score() const override { return entry->score; }
    QString ProfileId() const override { return entry->profile_id; }
    QString UserName() const override;
    QString AvatarId() const override;

private:
    std::shared_ptr<const ContestStandingsDTO::Entry> entry;
};

// A page of the leaderboard together with the user's own standing, which it borrows and does not
// own.
class StandingsInfo : public IStandingsInfo {
public:
    StandingsInfo(std::shared_ptr<const ContestStandingsDTO::Leaderboard> leaderboard,
                  const IStandingInfo& standingInfo, int pageCount);
    // Page and player count come from the leaderboard, while the page count is worked out by the
    // creator and handed in. PlayerCount() covers the whole leaderboard, not the rows in
    // Standings().
    int Page() const override { return leaderboard->page; }
    int PageCount() const override { return pageCount; }
    int PlayerCount() const override { return leaderboard->total_count; }
    const IStandingInfo& MyStanding() const override { return standingInfo; }
    const QList<Ptr<IUserStandingInfo>>& Standings() const override { return standings; }

private:
    std::shared_ptr<const ContestStandingsDTO::Leaderboard> leaderboard;
    // In ContestStandingsInfo this refers to the very object that contains this one, so it is
    // valid only while that object stays alive and in place.
    const IStandingInfo& standingInfo;
    int pageCount;
    QList<Ptr<IUserStandingInfo>> standings;
};

// Contest, standings and the user's own standing in one object, with standingsInfo pointing back
// at it. Share it by pointer and do not copy it: the copy's MyStanding() would still refer to the
// object it was copied from.
class ContestStandingsInfo : public ContestInfoBase<IContestInfo>,
                             public IContestStandingsInfo,
                             public IStandingInfo {
public:
    using Instance = SimpleJoinedContestsResponseDTO::ContestInstance;
    ContestStandingsInfo(std::shared_ptr<const Instance> contestInfo,
                         std::shared_ptr<const ContestStandingsDTO::Leaderboard> leaderboard, int pageCount);

    // The entry's contest id is used so that the id is right even without a definition.
    QString Id() const override { return contestInfo->contest_definition_id; }
    bool Claimable() const override { return contestInfo->claimable; }
    int CardSwapCount() const override { return contestInfo->swap_count; }
    const IContestInfo& ContestInfo() const override { return *this; }
    const IStandingsInfo& StandingsInfo() const override { return standingsInfo; }
    std::optional<int> Rank() const override;
    std::optional<double> Score() const override;
    ContestRewardState RewardState() const override;

private:
    std::shared_ptr<const Instance> contestInfo;
    // The word class is needed because the method StandingsInfo() hides the type of the same name
    // in this scope.
    class StandingsInfo standingsInfo;
};

} // namespace Vexlin::Contests
