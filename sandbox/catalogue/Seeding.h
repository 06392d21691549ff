#pragma once

#include "sandbox/catalogue/Catalogue.h"

/// The steps of `BuildCatalogue`, in order. Each reads what the earlier ones added.
namespace Vexlin::Sandbox::Seeding {

/// Leagues, teams, designations and players.
void AddClubs(Catalogue& catalogue);

/// Parallels, designs, sets and their cards.
void AddSets(Catalogue& catalogue);

/// Packs, avatars and trophies.
void AddPrizes(Catalogue& catalogue);

/// Sets of earlier years, until there are `cardCount` cards.
void AddArchive(Catalogue& catalogue, int cardCount);

} // namespace Vexlin::Sandbox::Seeding
