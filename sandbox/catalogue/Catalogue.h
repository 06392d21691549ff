#pragma once

#include "sandbox/catalogue/Brands.h"
#include "sandbox/catalogue/Cards.h"
#include "sandbox/catalogue/Clubs.h"
#include "sandbox/catalogue/Prizes.h"
#include "sandbox/catalogue/Table.h"

namespace Vexlin::Sandbox {

/// Everything that can be collected in one edition, in its brand's invented world. It is the same on every
/// machine and knows nothing of who owns what. Every edition's catalogue has the same ids in the same order.
struct Catalogue {
    static constexpr int Year = 2026;
    static constexpr int MaxCardCount = 100'000;

    Brand brand;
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

/// Builds an edition's catalogue (the first edition's for one that does not exist), with some 600 cards. A
/// larger `cardCount` (at most `Catalogue::MaxCardCount`) adds archive sets until there are exactly that
/// many, and changes nothing else.
Catalogue BuildCatalogue(const QString& edition = EditionNames().front(), int cardCount = 0);

} // namespace Vexlin::Sandbox
