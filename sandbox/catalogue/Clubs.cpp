#include "sandbox/catalogue/Dice.h"
#include "sandbox/catalogue/Seeding.h"

#include <algorithm>
#include <array>

namespace Vexlin::Sandbox::Seeding {
namespace {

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

/// Colours, emblems and kits that every brand deals to its teams, turned by the brand's hue.
struct TeamLook {
    Rgb color;
    Rgb secondColor;
    Emblem emblem;
    Kit kit;
};

constexpr std::array Looks{
    TeamLook{0x1F5BE0, 0xFFD23F, Emblem::Star, Kit::Sash},
    TeamLook{0xD9262E, 0xFFC15E, Emblem::Flame, Kit::Plain},
    TeamLook{0x089BAA, 0xF2FBFC, Emblem::Waves, Kit::Hoops},
    TeamLook{0x6A2BD0, 0xF5C84C, Emblem::Crown, Kit::Chevron},
    TeamLook{0x138A4B, 0xF1F7E8, Emblem::Pine, Kit::Stripes},
    TeamLook{0xF26A12, 0xFFF1D0, Emblem::Sun, Kit::Halves},
    TeamLook{0x2B3350, 0xD4FF3A, Emblem::Bolt, Kit::Chevron},
    TeamLook{0xDB2777, 0xFFE4F0, Emblem::Wings, Kit::Sash},
    TeamLook{0x2C95E8, 0xFFFFFF, Emblem::Peaks, Kit::Stripes},
    TeamLook{0x8C1538, 0x9AD7F5, Emblem::Tower, Kit::Halves},
    TeamLook{0x14357F, 0xFF6B57, Emblem::Anchor, Kit::Hoops},
    TeamLook{0x3B2A96, 0x5EEAD4, Emblem::Moon, Kit::Plain},
};

/// Which league each team plays in, in the order of the brand's teams.
constexpr std::array<int, 12> Divisions{0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 1};

void AddTeams(Catalogue& catalogue) {
    const Brand& brand = catalogue.brand;
    for (const League& league : brand.leagues) {
        catalogue.leagues.Add(league);
    }
    for (std::size_t index = 0; index < brand.teams.size(); ++index) {
        // Brands deal the looks from different places, so that the same colour is not always the first.
        const TeamLook& look = Looks[(index + static_cast<std::size_t>(brand.hueShift) / 30) % Looks.size()];
        const Brand::TeamName& name = brand.teams[index];
        catalogue.teams.Add({QString(name.alias).toLower().remove(' '), brand.leagues[Divisions[index]].id,
                             name.location, name.alias, TurnHue(look.color, brand.hueShift),
                             TurnHue(look.secondColor, brand.hueShift), look.emblem, look.kit});
    }
    if (const auto& club = brand.signingClub) {
        catalogue.teams.Add({QString(club->name.alias).toLower().remove(' '), brand.leagues[0].id,
                             club->name.location, club->name.alias, club->color, club->secondColor,
                             club->emblem, club->kit, true});
    }
}

/// The club a player is dealt to: in turn among the twelve, unless a signing club took them.
const Team& TeamOf(const Catalogue& catalogue, int index) {
    const auto& club = catalogue.brand.signingClub;
    if (club && std::ranges::find(club->players, index) != club->players.end()) {
        return catalogue.teams[catalogue.brand.teams.size()];
    }
    return catalogue.teams[static_cast<std::size_t>(index) % catalogue.brand.teams.size()];
}

/// Players are dealt to the twelve teams in turn, so any twelve in a row are one from each (but for those
/// whom a signing club took).
Player InventPlayer(const Catalogue& catalogue, int index) {
    const int teamCount = static_cast<int>(catalogue.brand.teams.size());
    const Team& team = TeamOf(catalogue, index);
    const Role& role = Squad[(index / teamCount + index % teamCount) % Squad.size()];

    Player player;
    player.id = QString("player-%1").arg(index + 1);
    const Brand& brand = catalogue.brand;
    player.firstName = brand.firstNames[index % brand.firstNames.size()];
    // The two lists have coprime lengths, so no name comes twice.
    player.lastName = brand.lastNameStems[index % brand.lastNameStems.size()] +
                      brand.lastNameEndings[index % brand.lastNameEndings.size()];
    player.teamId = team.id;
    player.designationId = role.designationId;

    Dice dice(player.id);
    player.number = dice.Pick(role.numbers);
    player.games = dice.Roll(22, 38);
    player.goals = dice.Roll(role.maxGoals / 3, role.maxGoals);
    player.assists = dice.Roll(role.maxAssists / 3, role.maxAssists);
    player.points = 6 * player.games + 10 * player.goals + 6 * player.assists;
    player.biography = QString(brand.biography)
                           .arg(player.lastName, dice.Pick(brand.reputations),
                                catalogue.designations.At(player.designationId).name.toLower())
                           .arg(player.number)
                           .arg(team.Home())
                           .arg(Catalogue::Year - dice.Roll(2, 9));
    return player;
}

void AddPlayers(Catalogue& catalogue) {
    std::vector<Player> players;
    const int playerCount =
        static_cast<int>(catalogue.brand.lastNameStems.size() * catalogue.brand.lastNameEndings.size());
    for (int index = 0; index < playerCount; ++index) {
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
    for (const Designation& designation : catalogue.brand.designations) {
        catalogue.designations.Add(designation);
    }
    AddPlayers(catalogue);
}

} // namespace Vexlin::Sandbox::Seeding
