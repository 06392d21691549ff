/*
 * Gives the shape of what is sent to and received from the contest services, with almost no logic
 * of its own. Common parts sit in base structs, and many answers nest their own ContestDefinition
 * or ContestInstance with just the fields that call needs, so types of the same name in different
 * answers are not interchangeable. A reader typically goes from an optional list to an entry and
 * on to its contest definition. Nearly every step is an optional or a shared pointer and has to be
 * checked before the next.
 */
#pragma once

#include "core/network/records/Request.h"
#include "core/network/records/Response.h"
#include "engine/records/Record.h"
#include "engine/text/DateTime.h"
#include "features/redemption/data/Redeemable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// The wire records of the contests, statistics and leaderboards services. Keys are the field names.
namespace Vexlin::Contests {

using Redemption::RedeemableData;
using RedeemableDataRef = std::shared_ptr<RedeemableData>;

/// The base of every contest definition that an answer carries.
struct ContestDefinitionDTO {
    // Names the struct itself, and in a derived record also its base. Because a field's name
    // doubles as its wire key, renaming a field changes what is read or sent.
    RECORD(ContestDefinitionDTO);
    FIELD(QString, id);
    FIELD(QString, display_name);
    // Raw text rather than a ContestState, so it has to be mapped before it can be compared with
    // the enum.
    FIELD(QString, status);
    FIELD(QString, season_type);
    FIELD(int, season);
    // The limit belongs to the contest, while the count, swap_count, belongs to the entry. Both
    // records are needed to compare them.
    FIELD(std::optional<int>, max_swap_count);
    FIELD(int, num_participants);
    FIELD(std::optional<int>, max_participants);
    // Giving a default requires spelling out the key as well. With the largest date as default, a
    // contest without a start sorts after the dated ones instead of before them, and a present
    // value does not prove that the service sent a date.
    FIELD(std::optional<DateTime>, contest_start, "contest_start", DateTime::MaxValue());
    FIELD(std::optional<DateTime>, games_start, "games_start", DateTime::MaxValue());
    FIELD(RedeemableDataRef, top_prize);

    /// Every entry is taken.
    bool IsFull() const {
        // The presence test must come first, since reading an empty optional is undefined. With a
        // maximum of 100, 99 participants give false and 100 give true. No maximum, or a negative
        // one such as -1, never counts as full, while a maximum of 0 is full even with nobody
        // entered.
        return max_participants && *max_participants >= 0 && num_participants >= *max_participants;
    }
};

/// One user's entry in a contest.
struct ContestInstanceDTO {
    RECORD(ContestInstanceDTO);
    FIELD(QString, id);
    // The contest this entry belongs to; id above is the entry's own. Mixing them up compiles, as
    // both are strings.
    FIELD(QString, contest_definition_id);
    // A plain number that cannot be empty, whereas IStandingInfo::Rank can. Whoever fills Rank has
    // to decide when this value counts as no place.
    FIELD(int, place);
    FIELD(bool, claimed);
    FIELD(int, swap_count);
    /// Present with 0 when the answer leaves it out; only a null empties it.
    FIELD(std::optional<double>, total, "total", 0.0);
    // This flag, completed, is_final and claimed arrive as separate values, and nothing here keeps
    // them consistent with each other.
    FIELD(bool, claimable);
    FIELD(bool, completed);
    FIELD(bool, is_final);
    FIELD(RedeemableDataRef, redeemable);
};

struct ContestScoresDTO {
    RECORD(ContestScoresDTO);
    // An omitted total reads as 0, as in ContestInstanceDTO. An entry that derives from that
    // struct and also has scores therefore holds two totals, and a 0 in one may only mean that it
    // was not sent.
    FIELD(std::optional<double>, total, "total", 0.0);
};

/// The reward of a band of final places.
struct PrizeBucket {
    RECORD(PrizeBucket);
    // Both ends are needed to know how wide the band is, because PrizeTable keeps a single place
    // per band as its key.
    FIELD(int, low_place);
    FIELD(int, high_place);
    FIELD(RedeemableDataRef, redeemable);
};

using PrizeBucketList = std::optional<QList<std::shared_ptr<PrizeBucket>>>;

// The buckets add to the inherited top_prize and do not replace it; the two are separate fields.
struct ContestPrizeDefinitionDTO : ContestDefinitionDTO {
    RECORD(ContestPrizeDefinitionDTO, ContestDefinitionDTO);
    FIELD(PrizeBucketList, prize_buckets);
};

/// A score threshold of a contest that pays once it is reached.
struct ContestMilestone {
    RECORD(ContestMilestone);
    // A whole number, while an entry's total is a double. Rounding the total before comparing
    // would change the result: 49.5 is below a threshold of 50 but rounds up to it.
    FIELD(int, score_threshold);
    FIELD(QString, contest_definition_id);
    FIELD(RedeemableDataRef, redeemable);
    FIELD(QString, id);
    FIELD(int, sort_key);
};

using ContestMilestoneList = std::optional<QList<std::shared_ptr<ContestMilestone>>>;

struct ClaimData {
    RECORD(ClaimData);
    FIELD(RedeemableDataRef, redeemable);
};

/// One entry's progress along the milestones.
struct ContestMilestonesInstance {
    RECORD(ContestMilestonesInstance);
    using ClaimHistory = StringMap<std::shared_ptr<ClaimData>>;
    FIELD(QString, contest_instance_id);
    // Identifies this progress record, not the entry; the entry is named by contest_instance_id.
    FIELD(QString, id);
    FIELD(ClaimHistory, claim_history);
    FIELD(int, claimable_count);
    FIELD(int, accrued_value);
};

// The two milestone fields are repeated in the detailed definitions further down, which have other
// bases. A change to them has to be made in all three places.
struct ContestMilestonesDefinitionDTO : ContestDefinitionDTO {
    RECORD(ContestMilestonesDefinitionDTO, ContestDefinitionDTO);
    FIELD(std::optional<bool>, milestone_enabled);
    COMPUTED_FIELD(ContestMilestoneList, contest_milestones);
};

// Lineup slots.

struct PositionFiltersDTO {
    RECORD(PositionFiltersDTO);
    FIELD(std::optional<QStringList>, positions);
};

// Each filter is optional by itself, so a missing list can still be told from an empty one here, a
// difference that IContestSlotFilterInfo does not pass on.
struct DetailedPositionFiltersDTO : PositionFiltersDTO {
    RECORD(DetailedPositionFiltersDTO, PositionFiltersDTO);
    FIELD(std::optional<QStringList>, sets);
    FIELD(std::optional<QStringList>, parallels);
    FIELD(std::optional<QStringList>, affiliations);
    FIELD(std::optional<QStringList>, tags);
    FIELD(std::optional<QList<int>>, years);
};

// The filter type is a parameter, so one slot record serves both plain and detailed filters. The
// filters are held by pointer and may be null even when the slot is present.
template <class TFilters>
struct ContestEntrySlotDTO {
    RECORD(ContestEntrySlotDTO);
    FIELD(int, number);
    FIELD(std::shared_ptr<TFilters>, filters);
};

// The list may be missing, an element may be null, and an element's filters may be null: three
// checks before a filter is read.
template <class TFilters>
using EntrySlotList = std::optional<QList<std::shared_ptr<ContestEntrySlotDTO<TFilters>>>>;

// The calls for open contests.

struct ContestsDetailedInfoResponseDTO {
    // Being free is a flag of its own, next to the amounts. Gems and coins are separate fields, so
    // both can be set at once, which is why ContestCost is a map and not a single pair.
    struct EntryCost {
        RECORD(EntryCost);
        FIELD(bool, free);
        FIELD(int, gems);
        FIELD(int, coins);
    };

    struct ContestDefinition : ContestPrizeDefinitionDTO {
        RECORD(ContestDefinition, ContestPrizeDefinitionDTO);
        FIELD(QString, description);
        FIELD(std::shared_ptr<EntryCost>, entry_cost);
        // Ids only. Team names and start times come with the records of ContestGamesResponseDTO.
        FIELD(std::optional<QStringList>, game_ids);
        FIELD(EntrySlotList<DetailedPositionFiltersDTO>, contest_entry_slots);
        FIELD(std::optional<int>, card_instance_limit);
        FIELD(std::optional<float>, max_boost);
        FIELD(std::optional<bool>, milestone_enabled);
        COMPUTED_FIELD(ContestMilestoneList, contest_milestones);
    };

    struct ContestInstance : ContestInstanceDTO {
        RECORD(ContestInstance, ContestInstanceDTO);
        FIELD(std::shared_ptr<ContestDefinition>, contest_definition);
    };

    // The nested types stand above the fields because the fields name them. One answer can carry
    // both open contests and the user's entries, and either list may be missing without the other.
    RECORD(ContestsDetailedInfoResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestDefinition>>>, contest_definitions);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Uses the prize definition directly, so entry cost, slots and description are not available from
// this answer.
struct UpcomingContestsInfoResponseDTO {
    RECORD(UpcomingContestsInfoResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestPrizeDefinitionDTO>>>, contest_definitions);
};

struct ContestsActivityResponse {
    RECORD(ContestsActivityResponse);
    FIELD(int, claimable_count);
    FIELD(int, new_contests);
};

// The entries are held by value, unlike in most answers here, so there are no null elements to
// skip. They carry ids alone and do not derive from ContestInstanceDTO.
struct IsContestJoinedResponseDTO {
    struct ContestInstance {
        RECORD(ContestInstance);
        FIELD(QString, id);
        FIELD(QString, contest_definition_id);
    };

    RECORD(IsContestJoinedResponseDTO);
    FIELD(std::optional<QList<ContestInstance>>, contest_instances);
};

// Names the contest, not an entry. The lineup's keys are strings, so slot 3 travels under the key
// "3".
struct JoinContestRequestDTO {
    RECORD(JoinContestRequestDTO);
    FIELD(QString, contest_definition_id);
    /// Slot number to card id.
    FIELD(StringMap<QString>, lineup);
};

// Prizes.

struct ContestPrizesInfoResponseDTO {
    // Does not derive from ContestDefinitionDTO: it has no dates or participant counts, and it
    // cannot be passed to code that expects that base.
    struct ContestDefinition {
        RECORD(ContestDefinition);
        FIELD(QString, id);
        FIELD(QString, status);
        FIELD(PrizeBucketList, prize_buckets);
    };

    RECORD(ContestPrizesInfoResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestDefinition>>>, contest_definitions);
};

// Borrows the definition of the answer above, so that struct has to stay declared first, and a
// field added there shows up here too.
struct JoinedContestPrizesInfoResponseDTO {
    struct ContestInstance {
        RECORD(ContestInstance);
        FIELD(QString, id);
        FIELD(QString, contest_definition_id);
        FIELD(std::shared_ptr<ContestPrizesInfoResponseDTO::ContestDefinition>, contest_definition);
    };

    RECORD(JoinedContestPrizesInfoResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Joined contests.

/// The part of an entry that every joined answer shares.
struct JoinedContestInstance : ContestInstanceDTO {
    // One player may fill several slots, with one card or with several. For example, card "a" with
    // [1, 4] fills slots 1 and 4.
    struct PlayerDefinition {
        RECORD(PlayerDefinition);
        /// Card id to the slots it fills.
        FIELD(std::optional<StringMap<QList<int>>>, definition_ids);
    };

    // Slots are the innermost values, not keys. To find the card in slot 4, go through every
    // player, then every card, and look for 4 in its list. The lineup, each player and each
    // player's card map can all be missing on the way.
    struct Lineup {
        RECORD(Lineup);
        /// Player key to the player's cards.
        FIELD(std::optional<StringMap<std::shared_ptr<PlayerDefinition>>>, lineup);
    };

    RECORD(JoinedContestInstance, ContestInstanceDTO);
    FIELD(std::shared_ptr<Lineup>, current_lineup);
    COMPUTED_FIELD(int, num_entry_slots);
    FIELD(bool, initialized);
    // Null when the answer has no milestone progress for the entry, so check it before reading the
    // counts.
    FIELD(std::shared_ptr<ContestMilestonesInstance>, contest_milestone_instance);
};

struct JoinedContestsResponseDTO {
    struct ContestInstance : JoinedContestInstance {
        RECORD(ContestInstance, JoinedContestInstance);
        FIELD(std::shared_ptr<ContestScoresDTO>, scores);
        FIELD(std::shared_ptr<ContestMilestonesDefinitionDTO>, contest_definition);
    };

    RECORD(JoinedContestsResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

struct JoinedContestsDetailedResponseDTO {
    struct ContestDefinition : ContestDefinitionDTO {
        RECORD(ContestDefinition, ContestDefinitionDTO);
        FIELD(EntrySlotList<DetailedPositionFiltersDTO>, contest_entry_slots);
        // An omitted limit becomes 0 here, while the open contests' definition declares the same
        // field without a default. A 0 from this answer may therefore mean that no limit was sent.
        FIELD(std::optional<int>, card_instance_limit, "card_instance_limit", 0);
        FIELD(std::optional<float>, max_boost);
        // Decides whether the entry has a comment feed; IJoinedContestDetailedInfo::FeedSourceId
        // gives the contest's id only in that case.
        FIELD(bool, enable_feed);
        FIELD(std::optional<bool>, milestone_enabled);
        COMPUTED_FIELD(ContestMilestoneList, contest_milestones);
    };

    struct ContestInstance : JoinedContestInstance {
        RECORD(ContestInstance, JoinedContestInstance);
        FIELD(std::shared_ptr<ContestScoresDTO>, scores);
        FIELD(std::shared_ptr<ContestDefinition>, contest_definition);
    };

    RECORD(JoinedContestsDetailedResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Shares the definition with the open contests call, which brings prizes, cost and game ids to an
// entry. A change to that definition affects both answers.
struct JoinedContestsFullResponseDTO {
    struct ContestInstance : JoinedContestInstance {
        RECORD(ContestInstance, JoinedContestInstance);
        FIELD(std::shared_ptr<ContestScoresDTO>, scores);
        FIELD(std::shared_ptr<ContestsDetailedInfoResponseDTO::ContestDefinition>, contest_definition);
    };

    RECORD(JoinedContestsFullResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Built on ContestInstanceDTO rather than JoinedContestInstance, so there is no lineup and no
// milestone progress to read.
struct SimpleJoinedContestsResponseDTO {
    struct ContestInstance : ContestInstanceDTO {
        RECORD(ContestInstance, ContestInstanceDTO);
        FIELD(std::shared_ptr<ContestScoresDTO>, scores);
        FIELD(std::shared_ptr<ContestDefinitionDTO>, contest_definition);
    };

    RECORD(SimpleJoinedContestsResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Saving a lineup.

struct AssignLineupSlotsRequestDTO {
    // Has the same card map as the player record of a received lineup, but adds a name and a
    // position. It is a different type, so a received lineup must be converted before it can be
    // sent back.
    struct PlayerDefinition {
        RECORD(PlayerDefinition);
        FIELD(QString, name);
        FIELD(QString, position);
        /// Card id to the slots it fills.
        FIELD(StringMap<QList<int>>, definition_ids);
    };

    RECORD(AssignLineupSlotsRequestDTO);
    FIELD(QString, contest_instance_id);
    /// Player key to the player's cards.
    FIELD(StringMap<PlayerDefinition>, lineup);
};

// Claims.

struct ClaimRewardRequestDTO {
    RECORD(ClaimRewardRequestDTO);
    FIELD(QString, id);
};

// Needs two ids because a milestone belongs to the contest and is shared by its entries; the
// milestone's id alone would not say whose progress is being claimed.
struct ClaimMilestoneRewardRequestDTO {
    RECORD(ClaimMilestoneRewardRequestDTO);
    FIELD(QString, contest_instance_id);
    FIELD(QString, contest_milestone_id);
};

struct ClaimRewardResponseDTO {
    RECORD(ClaimRewardResponseDTO);
    // May be null even when the response itself has arrived, so check it before showing a reward.
    FIELD(std::shared_ptr<Redemption::RedemptionResponseData>, redemption_response);
};

// Games and statistics.

struct ContestGamesResponseDTO {
    struct Game {
        RECORD(Game);
        FIELD(QString, id);
        // Not optional, so a missing time can only be recognised by comparing with the largest
        // date. Such games sort last.
        FIELD(DateTime, start_time, "start_time", DateTime::MaxValue());
        FIELD(QString, status);
        FIELD(QString, away_name);
        FIELD(QString, away_external_team_key);
        FIELD(QString, home_name);
        FIELD(QString, home_external_team_key);
        // The link to the statistics: GameStat has this key but no game id, so scores must be
        // matched by it and not by id.
        FIELD(QString, external_game_key);
    };

    RECORD(ContestGamesResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<Game>>>, games);
};

struct ContestGamesStatisticsResponseDTO {
    struct GameStat {
        RECORD(GameStat);
        FIELD(QString, external_game_key);
        // The two scores are optional separately. With 3 for the home team and nothing for the
        // visitors there is no score to show, rather than 3 to 0.
        FIELD(std::optional<int>, home_score);
        FIELD(std::optional<int>, away_score);
        FIELD(QString, status);
    };

    RECORD(ContestGamesStatisticsResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<GameStat>>>, game_stats);
};

// The schedule.

struct JoinedContestScheduleInfoResponseDTO {
    // A reduced definition that keeps the game ids, from which an entry's games can be looked up.
    struct ContestDefinition {
        RECORD(ContestDefinition);
        FIELD(QString, id);
        FIELD(QString, status);
        FIELD(std::optional<QStringList>, game_ids);
    };

    struct ContestInstance {
        RECORD(ContestInstance);
        FIELD(QString, id);
        FIELD(QString, contest_definition_id);
        FIELD(std::shared_ptr<ContestDefinition>, contest_definition);
    };

    RECORD(JoinedContestScheduleInfoResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

// Scoring.

struct ContestScoringResponseDTO {
    struct ScoringEvent {
        RECORD(ScoringEvent);
        FIELD(DateTime, event_time, "event_time", DateTime::MaxValue());
        // Points are floats, while an entry's total is a double. Compare them with a tolerance:
        // 0.1 stored as a float and then widened does not equal 0.1 as a double.
        FIELD(float, base_points);
        FIELD(float, total_points);
        FIELD(QString, player_name);
        FIELD(QString, type);
    };

    using ScoringEvents = std::optional<QList<std::shared_ptr<ScoringEvent>>>;

    struct ContestDefinition : ContestDefinitionDTO {
        RECORD(ContestDefinition, ContestDefinitionDTO);
        // Names the rubric by id only; the points per event type are in the rubric of
        // ContestEventsScoringResponseDTO.
        FIELD(QString, scoring_rubric_id);
    };

    struct Scores : ContestScoresDTO {
        RECORD(Scores, ContestScoresDTO);
        FIELD(ScoringEvents, scoring_events);
    };

    struct ContestInstance : ContestInstanceDTO {
        RECORD(ContestInstance, ContestInstanceDTO);
        FIELD(std::shared_ptr<ContestDefinition>, contest_definition);
        // Events can arrive here or inside scores, in lists of the same type. Either may be
        // missing without the other, so check both before concluding that there are none.
        FIELD(ScoringEvents, contest_instance_scores);
        FIELD(std::shared_ptr<Scores>, scores);
    };

    RECORD(ContestScoringResponseDTO);
    FIELD(std::optional<QList<std::shared_ptr<ContestInstance>>>, contest_instances);
};

struct ContestEventsScoringResponseDTO {
    struct ScoringRubric {
        RECORD(ScoringRubric);
        FIELD(QString, id);
        /// Player type to event type to points.
        FIELD(std::optional<StringMap<StringMap<float>>>, rubric);
    };

    RECORD(ContestEventsScoringResponseDTO);
    // Both this pointer and the map inside the rubric may be empty, so a present rubric does not
    // guarantee any points.
    FIELD(std::shared_ptr<ScoringRubric>, scoring_rubric);
};

// Standings.

struct ContestStandingsGotoRequestDTO : SortedRequest {
    RECORD(ContestStandingsGotoRequestDTO, SortedRequest);
    // Starts at 1, so a request built without choosing a page asks for page 1, not page 0.
    FIELD(int, page, "page", 1);
    // The number of entries per page, not the number of pages.
    FIELD(int, page_count);
    FIELD(QString, filter_type);
};

// Sends a profile instead of a page number, so the caller learns which page it got from the
// leaderboard's page field.
struct ContestStandingsJumpRequestDTO : SortedRequest {
    RECORD(ContestStandingsJumpRequestDTO, SortedRequest);
    FIELD(QString, jump_to_profile_id);
    FIELD(int, page_count);
};

struct ContestStandingsDTO {
    struct Entry {
        struct User {
            RECORD(User);
            FIELD(QString, user_name);
        };
        struct Customization {
            RECORD(Customization);
            FIELD(QString, avatar);
        };
        // The name and the avatar hang on two separate pointers. Check each one, as an entry may
        // have a name without an avatar or the reverse.
        struct Profile {
            RECORD(Profile);
            FIELD(std::shared_ptr<User>, user);
            FIELD(std::shared_ptr<Customization>, customization_instance);
        };

        RECORD(Entry);
        FIELD(std::optional<int>, rank);
        // Stands on the entry itself, so a player can still be identified when the profile is
        // null.
        FIELD(QString, profile_id);
        FIELD(std::optional<double>, score);
        FIELD(std::shared_ptr<Profile>, profile);
    };

    struct Leaderboard {
        RECORD(Leaderboard);
        FIELD(std::optional<QList<std::shared_ptr<Entry>>>, entries);
        FIELD(int, page);
        // The answer does not repeat the page size, so the number of pages has to be worked out
        // with the size requested: 95 entries at 20 per page make 5 pages, the last holding 15.
        FIELD(int, total_count);
    };

    RECORD(ContestStandingsDTO);
    FIELD(std::shared_ptr<Leaderboard>, leaderboard);
};

} // namespace Vexlin::Contests
