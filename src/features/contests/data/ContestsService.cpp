/*
 * Supplies the field lists that the contest queries select, along with the id comparison, the
 * debug log, the record of joined contests and the app-wide instance. The lists are put together
 * from shared blocks on the first call and then returned by reference, so a change to a block
 * reaches each list built from it. Fields of a contest sit at the top level when contests are
 * queried directly, and under "contest_definition" when they are reached through a joined
 * instance.
 */
#include "features/contests/data/ContestsService.h"

#include "core/utility/DebugManager.h"
#include "features/contests/data/ContestsServiceSupport.h"

namespace Vexlin::Contests {
namespace {

// The contest fields shared by the detailed, joined and scoring lists. The function-local lists
// copy this block on their first call, so they must not be asked for before this file's globals
// are initialised.
const ValueList BaseDefinitionFields{"id",
                                     "display_name",
                                     "status",
                                     "season_type",
                                     "season",
                                     "max_swap_count",
                                     "num_participants",
                                     "max_participants",
                                     "contest_start",
                                     "games_start",
                                     "top_prize"};

// The fields of the profile's own entry, which stay at the top level beside the nested contest.
const ValueList InstanceFields{"id",         "contest_definition_id",
                               "place",      "claimed",
                               "swap_count", "total",
                               "claimable",  "completed",
                               "is_final",   "redeemable"};

// Appends the parts in the order given and drops no duplicates, so a field named in two parts
// would be selected twice.
ValueList Joined(std::initializer_list<ValueList> parts) {
    ValueList fields;
    for (const ValueList& part : parts) {
        fields.append(part);
    }
    return fields;
}

// Nests the given contest fields in a map under "contest_definition" and leaves the entry's fields
// flat around it. Contest fields passed here must not be repeated at the top level, where they
// would be asked of the entry.
ValueList JoinedInstanceFields(const ValueList& definitionFields) {
    return Joined({{"scores", ValueMap{{"contest_definition", definitionFields}}, "current_lineup",
                    "initialized", "contest_milestone_instance"},
                   InstanceFields});
}

} // namespace

ContestsService::ContestsService() = default;

const ValueList& ContestsService::GetUpcomingContestsDetailedInfoSelectFields() {
    static const ValueList fields =
        Joined({{"description", "entry_cost", "game_ids", "contest_entry_slots", "card_instance_limit",
                 "max_boost", "milestone_enabled", "prize_buckets"},
                BaseDefinitionFields});
    return fields;
}

const ValueList& ContestsService::IsContestJoinedSelectFields() {
    static const ValueList fields{"id", "contest_definition_id"};
    return fields;
}

const ValueList& ContestsService::GetUpcomingContestPrizesInfoSelectFields() {
    static const ValueList fields{"id", "status", "prize_buckets"};
    return fields;
}

// Names "contest_definition" without a list of its fields, unlike the lists that nest a ValueMap
// under that key.
const ValueList& ContestsService::GetJoinedContestPrizesInfoSelectFields() {
    static const ValueList fields{"id", "contest_definition_id", "contest_definition"};
    return fields;
}

const ValueList& ContestsService::GetJoinedContestsInfoSelectFields() {
    static const ValueList fields =
        JoinedInstanceFields(Joined({{"milestone_enabled"}, BaseDefinitionFields}));
    return fields;
}

const ValueList& ContestsService::GetJoinedContestsDetailedInfoSelectFields() {
    static const ValueList fields = JoinedInstanceFields(Joined(
        {{"contest_entry_slots", "card_instance_limit", "max_boost", "enable_feed", "milestone_enabled"},
         BaseDefinitionFields}));
    return fields;
}

const ValueList& ContestsService::GetJoinedContestsFullInfoSelectFields() {
    // Reuses the upcoming contests' list as the nested part, so a field added there is also
    // requested for joined contests.
    static const ValueList fields = JoinedInstanceFields(GetUpcomingContestsDetailedInfoSelectFields());
    return fields;
}

// Omits the lineup, "initialized" and the milestone instance that JoinedInstanceFields adds.
const ValueList& ContestsService::GetJoinedContestsSimpleInfoSelectFields() {
    static const ValueList fields =
        Joined({{"scores", ValueMap{{"contest_definition", BaseDefinitionFields}}}, InstanceFields});
    return fields;
}

// "external_game_key" appears both here and in the statistics list, which makes it the key by
// which a game and its scores can be matched. Dropping it from either list would break that link.
const ValueList& ContestsService::GetContestGamesSelectFields() {
    static const ValueList fields{"id",
                                  "start_time",
                                  "status",
                                  "away_name",
                                  "away_external_team_key",
                                  "home_name",
                                  "home_external_team_key",
                                  "external_game_key"};
    return fields;
}

const ValueList& ContestsService::GetContestGamesStatisticsSelectFields() {
    static const ValueList fields{"external_game_key", "home_score", "away_score", "status"};
    return fields;
}

const ValueList& ContestsService::GetJoinedContestScheduleInfoSelectFields() {
    static const ValueList fields{"id", "contest_definition_id", "contest_definition"};
    return fields;
}

// Selects "scoring_rubric_id" inside the contest; the rubric itself has a list of its own in
// GetContestEventsScoringInfoSelectFields.
const ValueList& ContestsService::GetContestScoringInfoSelectFields() {
    static const ValueList fields =
        Joined({{ValueMap{{"contest_definition", Joined({{"scoring_rubric_id"}, BaseDefinitionFields})}},
                 ValueMap{{"contest_instance_scores",
                           ValueList{"event_time", "base_points", "total_points", "player_name", "type"}}},
                 "scores"},
                InstanceFields});
    return fields;
}

const ValueList& ContestsService::GetContestEventsScoringInfoSelectFields() {
    static const ValueList fields{"id", "rubric"};
    return fields;
}

// Compares the ids as one flat set, whatever contest they came from: a source of [[a, b], [c]]
// includes [[c], [a]] but not [[a, d]].
bool ContestsService::IncludesIds(const QList<QStringList>& sourceIds, const QList<QStringList>& nestedIds) {
    const auto allEmpty = [](const QList<QStringList>& lists) {
        return std::ranges::all_of(lists, [](const QStringList& ids) { return ids.isEmpty(); });
    };
    // Must come before the check of the nested ids: with nothing on either side the answer is
    // false, not true.
    if (sourceIds.isEmpty() || allEmpty(sourceIds)) {
        return false;
    }
    // Lists that hold no ids ask for nothing, so a source with at least one id covers them.
    if (nestedIds.isEmpty() || allEmpty(nestedIds)) {
        return true;
    }
    QSet<QString> source;
    for (const QStringList& ids : sourceIds) {
        source.unite(QSet<QString>(ids.cbegin(), ids.cend()));
    }
    for (const QStringList& ids : nestedIds) {
        for (const QString& id : ids) {
            if (!source.contains(id)) {
                return false;
            }
        }
    }
    return true;
}

// Takes its times in seconds and measures the work on the records up to the moment of this call,
// so it belongs after that work.
void ContestsService::LogSuccessResult(const QString& methodName, double startTime, double responseTime) {
    if (!DebugManager::IsDebugMode()) {
        return;
    }
    const double now = Support::Now();
    // With a start of 10.0, a response at 10.25 and now at 10.26, the log shows 0.250 + 0.010;
    // below one millisecond the second figure is left out.
    if (now - responseTime >= 0.001) {
        VELog::Log(Format("{0} successfully executed {1} ({2:0.000}sec. + {3:0.000}sec.)", "ContestsService",
                          methodName, responseTime - startTime, now - responseTime));
    } else {
        VELog::Log(Format("{0} successfully executed {1} ({2:0.000}sec.)", "ContestsService", methodName,
                          responseTime - startTime));
    }
}

void ContestsService::MarkContestAsJoined(const QString& contestId) {
    const QString profileId = Support::CurrentProfileId();
    // Without this check an empty profile id would clear the set below and become its owner.
    if (contestId.isEmpty() || profileId.isEmpty()) {
        return;
    }
    // The set belongs to one profile at a time. After "a" is marked for one profile and "b" for
    // another, only "b" remains. A profile switch by itself clears nothing here until the next
    // mark, so the set has meaning only together with joinedContestsSetProfileId.
    if (joinedContestsSetProfileId != profileId) {
        joinedContestsSet.clear();
        joinedContestsSetProfileId = profileId;
    }
    joinedContestsSet.insert(contestId);
}

} // namespace Vexlin::Contests

namespace Vexlin::ServiceLocator {

Contests::IContestsService& ContestsService() {
    // Initialised once, even with concurrent first calls, and never deleted, so references to it
    // stay valid while other statics are destroyed at exit.
    static auto* const instance = new Contests::ContestsService();
    return *instance;
}

} // namespace Vexlin::ServiceLocator
