/*
 * Builds a catalogue in order of need: the brand supplies the clubs, sets print their players,
 * packs gather printed cards, and archives come last.
 */
#include "sandbox/catalogue/Catalogue.h"

#include "sandbox/catalogue/Seeding.h"

#include <algorithm>

namespace Vexlin::Sandbox {

Catalogue BuildCatalogue(const QString& edition, int cardCount) {
    Catalogue catalogue;
    catalogue.brand = BrandOf(edition);
    Seeding::AddClubs(catalogue);
    Seeding::AddSets(catalogue);
    Seeding::AddPrizes(catalogue);
    Seeding::AddArchive(catalogue, std::min(cardCount, Catalogue::MaxCardCount));
    return catalogue;
}

} // namespace Vexlin::Sandbox
