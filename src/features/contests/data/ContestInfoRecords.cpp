/*
 * Turns the contests service's response objects into the records declared in the header and works
 * out the values that depend on more than one response field. Free builders make prize tables,
 * costs, slots, games and slot-to-card maps out of optional response lists, and the constructors
 * call them so that getters can hand back finished values. Absent and empty lists are mostly kept
 * apart. Gaps in the data meet two answers: a missing prize bucket, milestone, claim or scoring
 * event throws std::runtime_error, while a missing detailed slot, lineup player or standings entry
 * is skipped.
 */
#include "features/contests/data/ContestInfoRecords.h"

#include "engine/text/Format.h"

namespace Vexlin::Contests {

// The bucket must not be null. The parameter has already been moved from when the reward is made,
// so the code reads this->bucket, which is ready because the header declares it before reward. A
// bucket without a redeemable gets a Redeemable around blank data, so Reward() never returns null.
ContestPrizeInfo::ContestPrizeInfo(std::shared_ptr<const PrizeBucket> bucket)
    : bucket(std::move(bucket)),
      reward(std::make_shared<Redemption::Redeemable>(
          this->bucket->redeemable ? Redemption::RedeemableDataPtr(this->bucket->redeemable)
                                   : std::make_shared<Redemption::RedeemableData>(),
          std::nullopt)) {}

// An absent list gives nullopt, an empty one a table without rows. Buckets that end at places 1, 3
// and 10 become the keys 1, 3 and 10.
std::optional<PrizeTable> BuildPrizeTable(const PrizeBucketList& buckets) {
    if (!buckets) {
        return std::nullopt;
    }
    PrizeTable table;
    for (const auto& bucket : *buckets) {
        if (!bucket) {
            throw std::runtime_error("A prize bucket is missing");
        }
        // Checked before Set, so two buckets that both end at place 3 stop the build here and
        // never compete for one key.
        if (table.Contains(bucket->high_place)) {
            throw std::runtime_error(
                Format("Two prize buckets end at place {0}", bucket->high_place).toStdString());
        }
        table.Set(bucket->high_place, std::make_shared<ContestPrizeInfo>(bucket));
    }
    return table;
}

// Id and counts are copied and each claim is wrapped in a record of its own, so the caller's
// instance is not needed afterwards.
ContestMilestonesInstanceInfo::ContestMilestonesInstanceInfo(const ContestMilestonesInstance& instance)
    : id(instance.id), contestInstanceId(instance.contest_instance_id),
      claimableCount(instance.claimable_count), accruedValue(instance.accrued_value) {
    for (const auto& [milestoneId, claim] : instance.claim_history) {
        if (!claim) {
            throw std::runtime_error(
                Format("The claim of milestone '{0}' has no record", milestoneId).toStdString());
        }
        claimHistory.Set(milestoneId, std::make_shared<ClaimDataInfo>(claim->redeemable));
    }
}

// Builds on the first call that brings a non-empty list; after that the kept list is returned
// whatever list is passed. The result is a reference to the member, so a caller whose holder is
// short-lived must copy it.
const OptionalList<IMilestoneInfo>& ContestMilestonesInfo::GetMilestones(const ContestMilestoneList& list) {
    if (milestones || !list || list->isEmpty()) {
        return milestones;
    }
    // Filled aside and moved in at the end: when a null milestone throws halfway, the member is
    // still absent and no partial ladder is kept.
    QList<Ptr<IMilestoneInfo>> built;
    for (const auto& milestone : *list) {
        if (!milestone) {
            throw std::runtime_error("A contest milestone is missing");
        }
        built.append(std::make_shared<MilestoneInfo>(*milestone));
    }
    milestones = std::move(built);
    return milestones;
}

// The first non-null instance wins, and later calls share the same record even if they pass a
// different one. Until then the answer is null.
Ptr<IContestMilestoneInstanceInfo>
ContestMilestonesInfo::GetMilestonesInstance(const std::shared_ptr<ContestMilestonesInstance>& instance) {
    if (!milestonesInstance && instance) {
        milestonesInstance = std::make_shared<ContestMilestonesInstanceInfo>(*instance);
    }
    return milestonesInstance;
}

// The parameter is empty after the move into the base, hence this->entrySlot, the base's member. A
// slot without filters leaves FilterInfo() null, so callers have to check it.
ContestSlotDetailedInfo::ContestSlotDetailedInfo(EntrySlot entrySlot, AssignedCards assignedCards)
    : ContestSlotInfo(std::move(entrySlot), std::move(assignedCards)) {
    if (this->entrySlot && this->entrySlot->filters) {
        filterInfo = std::make_shared<ContestSlotFilterInfo>(this->entrySlot->filters);
    }
}

// Null when neither source has a reward. Later buckets are not tried: if the first has no
// redeemable and the second has one, the result is still null.
RedeemablePtr UpcomingPrize(const ContestPrizeDefinitionDTO& definition) {
    if (definition.top_prize) {
        return std::make_shared<Redemption::Redeemable>(definition.top_prize, std::nullopt);
    }
    if (definition.prize_buckets && !definition.prize_buckets->isEmpty()) {
        const auto& first = definition.prize_buckets->first();
        if (first && first->redeemable) {
            return std::make_shared<Redemption::Redeemable>(first->redeemable, std::nullopt);
        }
    }
    return nullptr;
}

// Having nullopt means there is nothing to pay, and the free flag beats any amounts. A currency at
// zero or below gets no entry: 0 gems and 250 coins give a single Coins entry of 250. A returned
// cost therefore holds at least one positive amount.
std::optional<ContestCost> BuildCost(const DetailedDefinition& definition) {
    const auto& cost = definition.entry_cost;
    if (!cost || cost->free || (cost->gems <= 0 && cost->coins <= 0)) {
        return std::nullopt;
    }
    ContestCost amounts;
    if (cost->gems > 0) {
        amounts.Set(CurrencyType::Gems, cost->gems);
    }
    if (cost->coins > 0) {
        amounts.Set(CurrencyType::Coins, cost->coins);
    }
    return amounts;
}

// Null slots are left out, so an index in the result may differ from the one in slotList; a slot
// finds its card by its own number, not by its index. The card map may be null, which leaves the
// slots unassigned.
OptionalList<IContestSlotDetailedInfo>
BuildDetailedSlots(const EntrySlotList<DetailedPositionFiltersDTO>& slotList,
                   const AssignedCards& assignedCards) {
    if (!slotList) {
        return std::nullopt;
    }
    QList<Ptr<IContestSlotDetailedInfo>> built;
    for (const auto& slot : *slotList) {
        if (slot) {
            built.append(std::make_shared<ContestSlotDetailedInfo>(slot, assignedCards));
        }
    }
    return built;
}

// A statistics record decides the state whenever there is one; the game record's status is read
// only without it, and with neither the state stays UNKNOWN.
ContestGameInfo::ContestGameInfo(GameRecord gameInfo, GameStatRecord gameStatInfo)
    : gameInfo(std::move(gameInfo)), gameStatInfo(std::move(gameStatInfo)) {
    if (this->gameStatInfo) {
        state = ContestStates::ParseGame(this->gameStatInfo->status);
    } else if (this->gameInfo) {
        state = ContestStates::ParseGame(this->gameInfo->status);
    }
    // This reads the state settled just above, so it has to come second. A score needs a live or
    // finished game and both halves: 3 for the home side with nothing for the other gives no
    // score.
    const bool playing = state == ContestGameState::LIVE || state == ContestGameState::FINISHED;
    if (this->gameStatInfo && playing && this->gameStatInfo->home_score && this->gameStatInfo->away_score) {
        score = ContestGameScore{*this->gameStatInfo->home_score, *this->gameStatInfo->away_score};
    }
}

// Walks the map and not the ids, so an id listed twice yields one game and an unknown id yields
// none. With ids g2, g1, g9 and a map of g1, g2, g3 the result is g1, g2. When no id matches, the
// list is present but empty.
OptionalList<IContestGameInfo> BuildGames(const QStringList& gameIds, const std::optional<GameMap>& games,
                                          const std::optional<GameStatMap>& stats) {
    if (gameIds.isEmpty() || !games) {
        return std::nullopt;
    }
    QList<Ptr<IContestGameInfo>> built;
    for (const auto& [id, game] : *games) {
        if (gameIds.contains(id)) {
            // Statistics may be missing as a whole or just for this game. The game is listed
            // either way, and its state then comes from the game record.
            const GameStatRecord* stat = stats ? stats->Find(id) : nullptr;
            built.append(std::make_shared<ContestGameInfo>(game, stat ? *stat : nullptr));
        }
    }
    return built;
}

// The base has taken the definition by move before games is built, so the ids are read through
// this->definition. It must not be null.
FullContestInfo::FullContestInfo(DetailedDefinitionPtr definition, const std::optional<GameMap>& gamesInfo,
                                 const std::optional<GameStatMap>& gameStatInfo, int cardSwapCount)
    : DetailedContestInfoOf(std::move(definition), cardSwapCount),
      games(BuildGames(this->definition->game_ids.value_or(QStringList()), gamesInfo, gameStatInfo)) {}

// Turns the lineup round, from a card with its slots to a slot with its card. Card A in slots 1
// and 2 followed by card B in slot 2 gives 1 to A and 2 to A. A lineup that fills no slot returns
// null, not an empty map.
AssignedCards BuildAssignedCards(const JoinedContestInstance& instance, bool hasEntrySlots) {
    // Returning here, ahead of the lineup check, lets an entry without slots come without a
    // lineup. Either a slot list or a slot count of at least 1 is enough to go on.
    if (!hasEntrySlots && instance.num_entry_slots < 1) {
        return nullptr;
    }
    if (!instance.current_lineup) {
        throw std::runtime_error(
            Format("Contest entry '{0}' has slots but no lineup", instance.id).toStdString());
    }
    // A lineup record without players is an entry not filled yet and is accepted, unlike the
    // missing record above.
    const auto& players = instance.current_lineup->lineup;
    if (!players) {
        return nullptr;
    }
    auto assigned = std::make_shared<OrderedMap<int, QString>>();
    for (const auto& [key, player] : *players) {
        if (!player || !player->definition_ids) {
            continue;
        }
        for (const auto& [cardId, slotList] : *player->definition_ids) {
            for (const int slot : slotList) {
                assigned->TryAdd(slot, cardId);
            }
        }
    }
    return assigned->Count() > 0 ? assigned : nullptr;
}

// No slot list is passed to the base, so it numbers plain slots from num_entry_slots. The instance
// must not be null.
JoinedContestInfo::JoinedContestInfo(
    std::shared_ptr<const JoinedContestsResponseDTO::ContestInstance> instance)
    : JoinedContestInfoOf(instance, instance->contest_definition, instance->scores, std::nullopt) {
    // The holder lives only as long as this constructor, so the list is copied out of the
    // reference it returns. Progress is read outside the definition check because it belongs to
    // the entry.
    ContestMilestonesInfo holder;
    if (const auto& definition = instance->contest_definition) {
        milestoneEnabled = definition->milestone_enabled.value_or(false);
        milestones = holder.GetMilestones(definition->contest_milestones);
    }
    milestonesInstance = holder.GetMilestonesInstance(instance->contest_milestone_instance);
}

// The base builds the slot-to-card map first and the detailed slots reuse it, so the plain and the
// detailed view agree on each card. Without a definition the detailed slots and milestones stay
// absent.
JoinedContestDetailedInfo::JoinedContestDetailedInfo(std::shared_ptr<const Instance> instance)
    : JoinedContestInfoOf(instance, instance->contest_definition, instance->scores,
                          instance->contest_definition ? instance->contest_definition->contest_entry_slots
                                                       : std::nullopt),
      definition(instance->contest_definition) {
    if (definition) {
        detailedSlots = BuildDetailedSlots(definition->contest_entry_slots, assignedCards);
        ContestMilestonesInfo holder;
        milestones = holder.GetMilestones(definition->contest_milestones);
    }
}

// Zero or less is read as no limit, so a returned value is at least 1.
std::optional<int> JoinedContestDetailedInfo::CardInstanceLimit() const {
    const auto limit = definition ? definition->card_instance_limit : std::nullopt;
    return limit && *limit > 0 ? limit : std::nullopt;
}

std::optional<float> JoinedContestDetailedInfo::MaxCardBoost() const {
    return definition ? definition->max_boost : std::nullopt;
}

QString JoinedContestDetailedInfo::FeedSourceId() const {
    return definition && definition->enable_feed ? definition->id : QString();
}

// A flag left unset counts as disabled, and so does a missing definition.
bool JoinedContestDetailedInfo::MilestoneEnabled() const {
    return definition && definition->milestone_enabled.value_or(false);
}

// FullContestInfo dereferences its definition, so an entry without one gets a blank definition in
// its place; ContestDefinition() then has an object to return in either case.
JoinedContestFullInfo::JoinedContestFullInfo(std::shared_ptr<const Instance> instance,
                                             const std::optional<GameMap>& gamesInfo,
                                             const std::optional<GameStatMap>& gameStatInfo)
    : JoinedContestInfoOf(instance, instance->contest_definition, instance->scores,
                          instance->contest_definition ? instance->contest_definition->contest_entry_slots
                                                       : std::nullopt),
      detailedContestInfo(std::make_shared<FullContestInfo>(
          instance->contest_definition
              ? instance->contest_definition
              : std::make_shared<ContestsDetailedInfoResponseDTO::ContestDefinition>(),
          gamesInfo, gameStatInfo, instance->swap_count)) {
    ContestMilestonesInfo holder;
    milestonesInstance = holder.GetMilestonesInstance(instance->contest_milestone_instance);
}

// A null info becomes an empty id list, for which BuildGames returns nullopt.
JoinedContestScheduleInfo::JoinedContestScheduleInfo(
    std::shared_ptr<const JoinedContestScheduleInfoResponseDTO::ContestDefinition> info,
    const std::optional<GameMap>& gamesInfo, const std::optional<GameStatMap>& gameStatInfo)
    : games(BuildGames(info ? info->game_ids.value_or(QStringList()) : QStringList(), gamesInfo,
                       gameStatInfo)) {}

// The info must not be null, but its definition may be: the base then uses a blank one. An absent
// score list leaves events absent, which differs from a present list with nothing in it.
ContestScoringInfo::ContestScoringInfo(std::shared_ptr<const Instance> info)
    : ContestInfoBase(info->contest_definition), info(info) {
    if (info->contest_instance_scores) {
        QList<Ptr<IContestEventInfo>> built;
        for (const auto& event : *info->contest_instance_scores) {
            if (!event) {
                throw std::runtime_error("A scoring event is missing");
            }
            built.append(std::make_shared<ContestEventInfo>(event));
        }
        events = std::move(built);
    }
}

QString ContestScoringInfo::EventsScoringId() const {
    return info->contest_definition ? info->contest_definition->scoring_rubric_id : QString();
}

// A place below 1 means unranked. Place 4 is held back as nullopt while the contest is ENROLLING
// and shown once it is past that.
std::optional<int> ContestScoringInfo::Rank() const {
    return definitionState > ContestState::ENROLLING && info->place >= 1 ? std::optional(info->place)
                                                                         : std::nullopt;
}

// The entry's own total goes before the one inside scores; when neither is there the score is
// nullopt, not 0.
std::optional<double> ContestScoringInfo::Score() const {
    if (State() <= ContestState::ENROLLING) {
        return std::nullopt;
    }
    if (info->total) {
        return info->total;
    }
    return info->scores ? info->scores->total : std::nullopt;
}

// The reward leaves PENDING only when the contest is FINAL, the entry is final and a score list
// was sent. From there claimed alone chooses between the two outcomes.
ContestRewardState ContestScoringInfo::RewardState() const {
    if (State() == ContestState::FINAL && info->contest_instance_scores && info->is_final) {
        return info->claimed ? ContestRewardState::CLAIMED : ContestRewardState::CLAIMABLE;
    }
    return ContestRewardState::PENDING;
}

// An absent or empty rubric leaves the result absent. Entries without a player type are dropped
// after that check, so a rubric made only of them gives a map that is present but empty.
ContestEventsScoringInfo::ContestEventsScoringInfo(const ContestEventsScoringResponseDTO& response) {
    if (!response.scoring_rubric || !response.scoring_rubric->rubric ||
        response.scoring_rubric->rubric->IsEmpty()) {
        return;
    }
    EventsScoringMap map;
    for (const auto& [playerType, events] : *response.scoring_rubric->rubric) {
        if (!playerType.isEmpty()) {
            map.Set(playerType, events);
        }
    }
    eventsScoring = std::move(map);
}

// A row without a profile or user stays in the standings with an empty name.
QString UserStandingInfo::UserName() const {
    return entry->profile && entry->profile->user ? entry->profile->user->user_name : QString();
}

QString UserStandingInfo::AvatarId() const {
    return entry->profile && entry->profile->customization_instance
               ? entry->profile->customization_instance->avatar
               : QString();
}

// The leaderboard must not be null. The standing is stored and not called here, because
// ContestStandingsInfo passes itself in while it is still being constructed. Missing entries are
// skipped, so the list may be shorter than the page that was sent.
StandingsInfo::StandingsInfo(std::shared_ptr<const ContestStandingsDTO::Leaderboard> leaderboard,
                             const IStandingInfo& standingInfo, int pageCount)
    : leaderboard(std::move(leaderboard)), standingInfo(standingInfo), pageCount(pageCount) {
    for (const auto& entry :
         this->leaderboard->entries.value_or(QList<std::shared_ptr<ContestStandingsDTO::Entry>>())) {
        if (entry) {
            standings.append(std::make_shared<UserStandingInfo>(entry));
        }
    }
}

// Handing over *this this early works only because StandingsInfo just keeps the reference.
ContestStandingsInfo::ContestStandingsInfo(
    std::shared_ptr<const Instance> contestInfo,
    std::shared_ptr<const ContestStandingsDTO::Leaderboard> leaderboard, int pageCount)
    : ContestInfoBase(contestInfo->contest_definition), contestInfo(contestInfo),
      standingsInfo(std::move(leaderboard), *this, pageCount) {}

std::optional<int> ContestStandingsInfo::Rank() const {
    return definitionState > ContestState::ENROLLING && contestInfo->place >= 1
               ? std::optional(contestInfo->place)
               : std::nullopt;
}

std::optional<double> ContestStandingsInfo::Score() const {
    if (definitionState <= ContestState::ENROLLING) {
        return std::nullopt;
    }
    if (contestInfo->total) {
        return contestInfo->total;
    }
    return contestInfo->scores ? contestInfo->scores->total : std::nullopt;
}

// The entry's total takes the part that the score list has in ContestScoringInfo: a final entry of
// a FINAL contest stays PENDING while it has no total.
ContestRewardState ContestStandingsInfo::RewardState() const {
    if (State() == ContestState::FINAL && contestInfo->total && contestInfo->is_final) {
        return contestInfo->claimed ? ContestRewardState::CLAIMED : ContestRewardState::CLAIMABLE;
    }
    return ContestRewardState::PENDING;
}

} // namespace Vexlin::Contests
