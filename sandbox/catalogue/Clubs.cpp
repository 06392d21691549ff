#include "sandbox/catalogue/Dice.h"
#include "sandbox/catalogue/Seeding.h"

#include <algorithm>
#include <array>

namespace Vexlin::Sandbox::Seeding {
namespace {

constexpr std::array FirstNames{"Arlo", "Mateo",   "Idris",   "Soren", "Kenji",  "Tobias", "Rafa", "Emeka",
                                "Luka", "Caspian", "Niko",    "Dario", "Anders", "Malik",  "Theo", "Joaquin",
                                "Ravi", "Elias",   "Bastian", "Omari", "Finn",   "Ilya",   "Renzo"};

constexpr std::array LastNameStems{"Var", "Kel", "Dun", "Mor", "Tal", "Bren", "Hal", "Ros", "Cal"};
constexpr std::array LastNameEndings{"esko", "drick", "avane", "quist", "onde", "imar", "wyck", "etto"};
constexpr int PlayerCount = LastNameStems.size() * LastNameEndings.size();

constexpr std::array Reputations{
    "reads the game two passes ahead of everyone else",
    "saves the best football for the last ten minutes",
    "came up through the academy and never thought of leaving",
    "is first on the training ground and last to go home",
    "has turned more than one derby with a single touch",
    "plays every match as though it were a final",
};

/// A position, with the shirts worn in it and the most that a season brings.
struct Role {
    const char* designationId;
    std::array<int, 2> numbers;
    int maxGoals;
    int maxAssists;
};

constexpr std::array Squad{
    Role{"forward", {9, 19}, 28, 10}, Role{"midfielder", {10, 8}, 14, 18}, Role{"goalkeeper", {1, 13}, 0, 2},
    Role{"defender", {4, 5}, 5, 7},   Role{"forward", {7, 11}, 21, 14},    Role{"midfielder", {6, 14}, 9, 15},
};

void AddTeams(Catalogue& catalogue) {
    catalogue.leagues.Add({"meridian", "Meridian League", "mrl", 0x3D7BFF});
    catalogue.leagues.Add({"coastal", "Coastal Championship", "ccs", 0x14B8A6});

    const std::vector<Team> teams{
        {"comets", "meridian", "Aldmere", "Comets", 0x1F5BE0, 0xFFD23F, Emblem::Star, Kit::Sash},
        {"embers", "meridian", "Cinderfall", "Embers", 0xD9262E, 0xFFC15E, Emblem::Flame, Kit::Plain},
        {"tides", "coastal", "Port Sorrel", "Tides", 0x089BAA, 0xF2FBFC, Emblem::Waves, Kit::Hoops},
        {"regents", "meridian", "Highcastle", "Regents", 0x6A2BD0, 0xF5C84C, Emblem::Crown, Kit::Chevron},
        {"wardens", "meridian", "Fernhollow", "Wardens", 0x138A4B, 0xF1F7E8, Emblem::Pine, Kit::Stripes},
        {"suns", "coastal", "Solvara", "Suns", 0xF26A12, 0xFFF1D0, Emblem::Sun, Kit::Halves},
        {"voltage", "meridian", "Brassgate", "Voltage", 0x2B3350, 0xD4FF3A, Emblem::Bolt, Kit::Chevron},
        {"swifts", "coastal", "Marrow Bay", "Swifts", 0xDB2777, 0xFFE4F0, Emblem::Wings, Kit::Sash},
        {"summit", "meridian", "Norvik", "Summit", 0x2C95E8, 0xFFFFFF, Emblem::Peaks, Kit::Stripes},
        {"sentinels", "coastal", "Greywatch", "Sentinels", 0x8C1538, 0x9AD7F5, Emblem::Tower, Kit::Halves},
        {"anchors", "coastal", "Saltreach", "Anchors", 0x14357F, 0xFF6B57, Emblem::Anchor, Kit::Hoops},
        {"nocturne", "coastal", "Duskhaven", "Nocturne", 0x3B2A96, 0x5EEAD4, Emblem::Moon, Kit::Plain},
    };
    for (const Team& team : teams) {
        catalogue.teams.Add(team);
    }
}

/// Players are dealt to the teams in turn, so any twelve in a row are one from each team.
Player InventPlayer(const Catalogue& catalogue, int index) {
    const int teamCount = static_cast<int>(catalogue.teams.size());
    const Team& team = catalogue.teams[index % teamCount];
    const Role& role = Squad[(index / teamCount + index % teamCount) % Squad.size()];

    Player player;
    player.id = QString("player-%1").arg(index + 1);
    player.firstName = FirstNames[index % FirstNames.size()];
    // The two lists have coprime lengths, so no name comes twice.
    player.lastName = QString(LastNameStems[index % LastNameStems.size()]) +
                      LastNameEndings[index % LastNameEndings.size()];
    player.teamId = team.id;
    player.designationId = role.designationId;

    Dice dice(player.id);
    player.number = dice.Pick(role.numbers);
    player.games = dice.Roll(22, 38);
    player.goals = dice.Roll(role.maxGoals / 3, role.maxGoals);
    player.assists = dice.Roll(role.maxAssists / 3, role.maxAssists);
    player.points = 6 * player.games + 10 * player.goals + 6 * player.assists;
    player.biography = QString("%1 %2. The %3 has worn number %4 for %5 since %6.")
                           .arg(player.lastName, dice.Pick(Reputations), player.designationId)
                           .arg(player.number)
                           .arg(team.location)
                           .arg(Catalogue::Year - dice.Roll(2, 9));
    return player;
}

void AddPlayers(Catalogue& catalogue) {
    std::vector<Player> players;
    for (int index = 0; index < PlayerCount; ++index) {
        players.push_back(InventPlayer(catalogue, index));
    }
    for (Player player : players) {
        const auto isAhead = [&](const Player& other) { return other.points > player.points; };
        player.ranking = 1 + static_cast<int>(std::ranges::count_if(players, isAhead));
        catalogue.players.Add(player);
    }
}

} // namespace

void AddClubs(Catalogue& catalogue) {
    AddTeams(catalogue);
    catalogue.designations.Add({"goalkeeper", "Goalkeeper", "GK"});
    catalogue.designations.Add({"defender", "Defender", "DF"});
    catalogue.designations.Add({"midfielder", "Midfielder", "MF"});
    catalogue.designations.Add({"forward", "Forward", "FW"});
    AddPlayers(catalogue);
}

} // namespace Vexlin::Sandbox::Seeding
