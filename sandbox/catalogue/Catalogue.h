#pragma once

#include "sandbox/catalogue/Cards.h"
#include "sandbox/catalogue/Clubs.h"
#include "sandbox/catalogue/Prizes.h"
#include "sandbox/catalogue/Table.h"

namespace Vexlin::Sandbox {

/// Everything that can be collected, in an invented world of football. It is the same on every machine and
/// knows nothing of who owns what.
struct Catalogue {
    static constexpr int Year = 2026;
    static constexpr int MaxCardCount = 100'000;

    Table<League> leagues;
    Table<Team> teams;
    Table<Designation> designations;
    Table<Player> players;
    Table<Parallel> parallels; ///< The commonest first.
    Table<Design> designs;
    Table<CardSet> sets;
    Table<Card> cards;
    Table<Pack> packs;
    Table<Avatar> avatars;
    Table<Trophy> trophies;
};

/// Builds the catalogue, with some 600 cards. A larger `cardCount` (at most `Catalogue::MaxCardCount`) adds
/// archive sets until there are exactly that many, and changes nothing else.
Catalogue BuildCatalogue(int cardCount = 0);

} // namespace Vexlin::Sandbox
