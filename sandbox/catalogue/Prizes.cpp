/*
 * Adds packs, avatars and trophies to a catalogue that already holds its teams, players, sets and
 * cards. A pack gathers the ids of its set's cards, one parallel at a time, and turns the weights
 * of the parallels it found into odds. Avatars are made from the teams and the first players,
 * while trophies are a fixed list.
 */
#include "sandbox/catalogue/Seeding.h"

#include <array>

namespace Vexlin::Sandbox::Seeding {
namespace {

/// How often each parallel comes up, against the others that the pack's set has.
using Weights = std::array<int, 6>;
// Places follow AddParallels, from base to prism. The 0 in Premium keeps base cards out of the
// pack altogether, rather than making them rare.
constexpr Weights Standard{640, 200, 100, 40, 15, 5};
constexpr Weights Premium{0, 400, 300, 180, 90, 30};

/// Adds a pack that holds the cards of its set, less upgraded ones and parallels without weight.
void AddPack(Catalogue& catalogue, Pack pack, const Weights& weights = Standard) {
    double total = 0;
    for (std::size_t tier = 0; tier < weights.size(); ++tier) {
        const QString& parallelId = catalogue.parallels[tier].id;
        // Comparing the sizes shows whether this parallel gave the pack a card. One that did not
        // gets no entry, and its weight stays out of `total`.
        const qsizetype before = pack.cardIds.size();
        for (const Card& card : catalogue.cards) {
            const bool upgraded = card.upgrade && card.upgrade->level > 1;
            if (weights[tier] > 0 && card.setId == pack.setId && card.parallelId == parallelId && !upgraded) {
                pack.cardIds.append(card.id);
            }
        }
        if (pack.cardIds.size() > before) {
            pack.odds.push_back({parallelId, static_cast<double>(weights[tier])});
            total += weights[tier];
        }
    }
    // Skyline has base, sapphire, gold and prism, so its total is 640 + 100 + 15 + 5 = 760, and
    // base gets 640 / 760, about 0.84. A pack without cards has no entries either, so nothing is
    // divided by 0.
    for (ParallelOdds& entry : pack.odds) {
        entry.odds /= total;
    }
    catalogue.packs.Add(std::move(pack));
}

void AddPacks(Catalogue& catalogue) {
    const auto ofSet = [&](const QString& setId, const QString& coverPlayerId, int cardCount, int coinPrice) {
        const CardSet& set = catalogue.sets.At(setId);
        return Pack{"pack-" + setId, set.name,  set.description, setId,
                    coverPlayerId,   set.color, cardCount,       coinPrice};
    };
    AddPack(catalogue, ofSet("premier", "player-1", 6, 1000));
    // Elite is a second pack on the premier set and not a set of its own, so its wording comes
    // straight from the brand instead of from `catalogue.sets`.
    const SetWording elite =
        catalogue.brand.Wording("elite", {"Elite", "Premier cards, every one of them Silver or better."});
    AddPack(catalogue,
            {"pack-elite", elite.name, elite.description, "premier", "player-4",
             TurnHue(0xB98A1E, catalogue.brand.hueShift), 5, 7500},
            Premium);
    // Each cover player is among the set's subjects: skyline prints places 48 to 59, which are
    // player-49 to player-60.
    AddPack(catalogue, ofSet("skyline", "player-56", 4, 3000));
    AddPack(catalogue, ofSet("velocity", "player-18", 4, 3000));
    AddPack(catalogue, ofSet("matchday", "player-2", 2, 5000));
    AddPack(catalogue, ofSet("ascension", "player-7", 3, 4000));
    AddPack(catalogue, ofSet("crests", {}, 3, 1500));
    AddPack(catalogue, ofSet("legacy", "player-65", 5, 2500));
}

/// Crests are free for all; portraits have to be earned, and the last few are kept secret until then.
void AddAvatars(Catalogue& catalogue) {
    constexpr std::size_t Portraits = 12;
    constexpr std::size_t ShownPortraits = 9;
    for (const Team& team : catalogue.teams) {
        // True for the first team's crest alone, since the table is still empty then.
        const bool isFirst = catalogue.avatars.size() == 0;
        catalogue.avatars.Add({"avatar-" + team.id, team.Name(), team.id, {}, isFirst, false, "disabled"});
    }
    for (std::size_t index = 0; index < Portraits; ++index) {
        const Player& player = catalogue.players[index];
        catalogue.avatars.Add({"avatar-" + player.id, player.firstName + ' ' + player.lastName, player.teamId,
                               player.id, false, true, index < ShownPortraits ? "disabled" : "unknown"});
    }
}

void AddTrophies(Catalogue& catalogue) {
    constexpr Rgb Bronze = 0xC77B45;
    constexpr Rgb Silver = 0xAEB9C9;
    constexpr Rgb Gold = 0xE9B63C;
    const std::vector<Trophy> trophies{
        {"trophy-first-pack", "First Pack", TrophyShape::Medal, Bronze, 0x1F5BE0},
        {"trophy-deal-maker", "Deal Maker", TrophyShape::Medal, Silver, 0x138A4B},
        {"trophy-ever-present", "Ever Present", TrophyShape::Medal, Gold, 0xD9262E},
        {"trophy-rising-star", "Rising Star", TrophyShape::Star, Bronze, 0x089BAA},
        {"trophy-master-crafter", "Master Crafter", TrophyShape::Star, Silver, 0xDB2777},
        {"trophy-prism-hunter", "Prism Hunter", TrophyShape::Star, Gold, 0x6A2BD0},
        {"trophy-set-builder", "Set Builder", TrophyShape::Cup, Bronze, 0xF26A12},
        {"trophy-contender", "Contender", TrophyShape::Cup, Silver, 0x1F5BE0},
        {"trophy-champion", "Champion", TrophyShape::Cup, Gold, 0xD9262E},
    };
    for (const Trophy& trophy : trophies) {
        catalogue.trophies.Add(trophy);
    }
}

} // namespace

void AddPrizes(Catalogue& catalogue) {
    AddPacks(catalogue);
    AddAvatars(catalogue);
    AddTrophies(catalogue);
}

} // namespace Vexlin::Sandbox::Seeding
