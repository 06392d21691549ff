#include "sandbox/contests/ContestLeaderboards.h"
#include "sandbox/contests/HeatTiers.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

Json FindActiveTiers(Call&) {
    Array tiers;
    int order = 0;
    for (const HeatTier& tier : HeatTiers) {
        tiers.push_back(Record({{"id", tier.id},
                                {"app", "all"},
                                {"display_name", tier.name},
                                {"lower_bound", HeatTierCount - order - 1},
                                {"upper_bound", HeatTierCount - order},
                                {"heat_multiplier", tier.multiplier},
                                {"color", tier.color},
                                {"icon", tier.id},
                                {"sort_order", order++},
                                {"is_active", true},
                                {"created_at", "2026-08-01T00:00:00Z"}}));
    }
    return Record({{"contest_heat_index_tiers", tiers}});
}

/// The players ranked by their season's points, each with the tier that ranking gives.
Json PlayerLeaderboard(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    const int playerCount = static_cast<int>(catalogue.players.size());
    std::vector<Object> entries;
    for (const Player& player : catalogue.players) {
        const Object contestPlayer = Record({{"id", player.id},
                                             {"full_name", player.firstName + " " + player.lastName},
                                             {"position", player.designationId},
                                             {"primary_position", player.designationId},
                                             {"team_id", player.teamId}});
        entries.push_back(
            Record({{"id", "heat-" + player.id},
                    {"app", TextAt(ObjectAt(call.body, "filter_fields"), "app")},
                    {"score", player.points},
                    {"rank", player.ranking},
                    {"rank_order", player.ranking},
                    {"type", "contest_player"},
                    {"subtype", "heat_index"},
                    {"source", "overall"},
                    {"created_at", "2026-09-01T00:00:00Z"},
                    {"modified_at", "2026-09-01T00:00:00Z"},
                    {"meta", Record({{"contest_player", contestPlayer},
                                     {"heat_index_tier", HeatTierOf(player, playerCount).id}})}}));
    }
    std::ranges::sort(entries, {}, [](const Object& entry) { return IntAt(entry, "rank"); });
    Object query = call.body;
    query.erase("filter_fields");
    const Page page = Query(query).Run(entries);
    return Record({{"leaderboard", Record({{"entries", page.records},
                                           {"page", IntAt(call.body, "page", 1)},
                                           {"total_count", page.total}})}});
}

/// The contests' standings and the players' heat share one address, told apart by the type.
Json LeaderboardEntries(Call& call) {
    if (TextAt(ObjectAt(call.body, "filter_fields"), "type") == "contest") {
        return ContestLeaderboardPage(call);
    }
    return PlayerLeaderboard(call);
}

const Service heatIndex([](Api& api) {
    api.Post("contests://contest_heat_index_tiers/find_active", FindActiveTiers);
    api.Post("leaderboards://leaderboard_entries/get", LeaderboardEntries);
});

} // namespace
} // namespace Vexlin::Sandbox
