/*
 * Answers two endpoints of the heat index: the list of tiers, and a leaderboard that ranks the
 * catalogue's players together with invented reserves. HeatPlayers builds the ranking anew for
 * each request, sorted by points, and PlayerLeaderboard numbers it before Query picks the records
 * to send. Both endpoints take their tiers from the shared HeatTiers table, so an entry's tier id
 * matches an id in the list of tiers.
 */
#include "sandbox/catalogue/Brands.h"
#include "sandbox/catalogue/Dice.h"
#include "sandbox/contests/ContestLeaderboards.h"
#include "sandbox/contests/HeatTiers.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

#include <algorithm>
#include <iterator>

namespace Vexlin::Sandbox {
namespace {

// The bounds count down while sort_order counts up: of four tiers the hottest gets 3 to 4 and
// sort_order 0, the last 0 to 1 and sort_order 3. Braced lists are evaluated from left to right,
// so the bounds must stay above the line that raises order.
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

/// The squads' fringe players, whom no card shows: the heat index ranks every player of the league, and these
/// play too little to rise above the regulars.
constexpr int ReserveCount = 48;
constexpr const char* ReserveFirstNames[] = {"Jonah", "Aurelio",  "Samir", "Viggo", "Hugo", "Tariq",
                                             "Levi",  "Matthias", "Oskar", "Yusuf", "Piet", "Ciro"};
constexpr const char* ReserveLastNames[] = {"Brannock", "Ostrand", "Pellow", "Quarrie",
                                            "Sandell",  "Thorne",  "Ulvane", "Wendrick"};

/// A football reserve's name comes from the lists above; elsewhere a reserve shares the family name of the
/// regular with the same index under a first name of the brand's own that the regular does not have.
QString ReserveName(const Brand& brand, int index) {
    // The lists hold 12 and 8 names, so a pair comes back after 24 reserves: index 0 and index 24
    // share a name and differ by id.
    if (brand.sport == Sport::Football) {
        return QString("%1 %2").arg(ReserveFirstNames[index % std::size(ReserveFirstNames)],
                                    ReserveLastNames[index % std::size(ReserveLastNames)]);
    }
    // The max avoids a modulo by zero when the brand has no first names; value() then gives an
    // empty text. Both lists of name parts must have entries, as their sizes are divisors.
    const auto firstNames = static_cast<int>(brand.firstNames.size());
    return QString("%1 %2%3").arg(brand.firstNames.value((index + 7) % std::max(1, firstNames)),
                                  brand.lastNameStems[index % brand.lastNameStems.size()],
                                  brand.lastNameEndings[index % brand.lastNameEndings.size()]);
}

struct HeatPlayer {
    QString id;
    QString fullName;
    QString position;
    QString teamId;
    int points = 0;
    // Points into the constant HeatTiers table, so it stays valid while the players are moved and
    // sorted.
    const HeatTier* tier = nullptr;
};

// A regular's tier comes from the player's ranking, not from the order made here: with 100
// players, ranking 26 gives place 25, and 25 * 4 / 100 = 1 is the second tier.
std::vector<HeatPlayer> HeatPlayers(const Catalogue& catalogue) {
    const int playerCount = static_cast<int>(catalogue.players.size());
    std::vector<HeatPlayer> players;
    for (const Player& player : catalogue.players) {
        // The same tier as the player's cards carry.
        players.push_back({player.id, player.firstName + " " + player.lastName, player.designationId,
                           player.teamId, player.points, &HeatTierOf(player, playerCount)});
    }
    int lowest = 0;
    for (const HeatPlayer& player : players) {
        lowest = lowest == 0 ? player.points : std::min(lowest, player.points);
    }
    const int teamCount = static_cast<int>(catalogue.teams.size());
    const int designationCount = static_cast<int>(catalogue.designations.size());
    // The two count checks keep the modulo below from dividing by zero. A reserve scores the
    // lowest figure less a roll, but not below 0: a lowest of 120 and a roll of 15 give 105.
    for (int index = 0; teamCount > 0 && designationCount > 0 && index < ReserveCount; ++index) {
        const QString id = QString("reserve-%1").arg(index + 1);
        Dice dice(id);
        players.push_back({id, ReserveName(catalogue.brand, index),
                           catalogue.designations[index % designationCount].id,
                           catalogue.teams[index % teamCount].id, std::max(0, lowest - dice.Roll(1, 40)),
                           &HeatTiers[HeatTierCount - 1]});
    }
    // Equal points keep the catalogue's order.
    std::vector<std::pair<int, HeatPlayer>> ordered;
    // The place before sorting is kept beside each player because std::ranges::sort is not stable;
    // it serves as the second sort key.
    for (HeatPlayer& player : players) {
        ordered.emplace_back(static_cast<int>(ordered.size()), std::move(player));
    }
    std::ranges::sort(ordered, [](const auto& left, const auto& right) {
        return left.second.points != right.second.points ? left.second.points > right.second.points
                                                         : left.first < right.first;
    });
    players.clear();
    for (auto& [order, player] : ordered) {
        players.push_back(std::move(player));
    }
    return players;
}

/// The players ranked by their season's points, each with the tier that ranking gives.
Json PlayerLeaderboard(Call& call) {
    std::vector<Object> entries;
    int rank = 0;
    // Equal points still get consecutive ranks. Since the whole list is numbered first, an entry
    // on a later page keeps its rank in the league.
    for (const HeatPlayer& player : HeatPlayers(call.Catalogue())) {
        ++rank;
        const Object contestPlayer = Record({{"id", player.id},
                                             {"full_name", player.fullName},
                                             {"position", player.position},
                                             {"primary_position", player.position},
                                             {"team_id", player.teamId}});
        entries.push_back(Record(
            {{"id", "heat-" + player.id},
             {"app", TextAt(ObjectAt(call.body, "filter_fields"), "app")},
             {"score", player.points},
             {"rank", rank},
             {"rank_order", rank},
             {"type", "contest_player"},
             {"subtype", "heat_index"},
             {"source", "overall"},
             {"created_at", "2026-09-01T00:00:00Z"},
             {"modified_at", "2026-09-01T00:00:00Z"},
             {"meta", Record({{"contest_player", contestPlayer}, {"heat_index_tier", player.tier->id}})}}));
    }
    // The filter is taken out of a copy, as call.body is read again below for the page number.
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
