/*
 * Fills a catalogue's parallels, designs and sets, and has a SetPrinter print the cards of each
 * set wave by wave. AddSets makes the regular sets; AddArchive then pads the catalogue with more,
 * up to a wanted card count. The honours set is printed first, because its cards form one shared
 * list of awards, from which later waves take the front one. The order of the calls therefore
 * decides which award completing a wave earns, as well as the order of the cards.
 */
#include "sandbox/catalogue/Seeding.h"
#include "sandbox/catalogue/SetPrinter.h"

namespace Vexlin::Sandbox::Seeding {
namespace {

constexpr int Year = Catalogue::Year;

// The order matters beyond this table: AddPack pairs the parallel at each place with the weight at
// the same place, so a new or moved parallel needs its weight placed to match.
void AddParallels(Catalogue& catalogue) {
    catalogue.parallels.Add({"base", "Base", "BS", 0xE8ECF2, Finish::Paper, 0, 1.0, 0, false});
    catalogue.parallels.Add({"silver", "Silver", "SV", 0xAEB9C9, Finish::Chrome, 5000, 1.2, 0.5, false});
    catalogue.parallels.Add(
        {"sapphire", "Sapphire", "SP", 0x2F8CFF, Finish::CrackedIce, 1500, 1.5, 1, false});
    catalogue.parallels.Add({"ruby", "Ruby", "RB", 0xE8203F, Finish::Lava, 750, 2.0, 2, true});
    catalogue.parallels.Add({"gold", "Gold", "GD", 0xE9B63C, Finish::Gold, 250, 2.5, 4, true});
    catalogue.parallels.Add({"prism", "Prism", "PR", 0xB06BFF, Finish::Prism, 100, 3.0, 8, true});
}

void AddDesigns(Catalogue& catalogue) {
    catalogue.designs.Add({"design-plain", "Plain", Design::PlainKey});
    catalogue.designs.Add({"design-parallax", "Parallax", Design::ParallaxKey});
    catalogue.designs.Add({"design-tilt", "Tilt", Design::TiltKey});
    catalogue.designs.Add({"design-video", "Video", Design::VideoKey});
    catalogue.designs.Add({"design-back", "Back", Design::PlainKey, true});
}

QStringList AllParallels(const Catalogue& catalogue) {
    QStringList ids;
    for (const Parallel& parallel : catalogue.parallels) {
        ids.append(parallel.id);
    }
    return ids;
}

void AddSingleWaveSet(Catalogue& catalogue, SetPlan plan, Subjects subjects, const QStringList& parallelIds,
                      const QString& awardCardId = {}) {
    SetPrinter printer(catalogue, std::move(plan));
    printer.PrintWave("Wave 1", subjects, parallelIds, awardCardId);
    printer.Finish();
}

/// Returns the award cards, for the other sets to hand out.
QStringList AddHonours(Catalogue& catalogue) {
    const CardSet set{"honours", "Honours",   "Never sold: earned by completing a set.",
                      Year,      Motif::Rays, 0xC9972B};
    // No store offers them, so they count as sold out from the start, and nothing marks them for sale.
    AddSingleWaveSet(catalogue, {.set = set, .availability = "sold_out", .awards = true}, {60, 7}, {"gold"});
    // The plan took a copy of `set`, whose own waves stay empty, so the ids are read back from the
    // catalogue. Seven cards are planned because the functions below call `takeFirst` seven times:
    // two for premier, three for the moving sets and two for the classic ones. Another wave with
    // an award needs another card here, since `takeFirst` must not meet an empty list.
    return catalogue.sets.At(set.id).waves.front().variants.front().cardIds;
}

void AddPremier(Catalogue& catalogue, QStringList& awards) {
    const CardSet set{"premier", "Premier",     "The season's flagship. Every card scores in contests.",
                      Year,      Motif::Shards, 0x1F5BE0};
    SetPrinter printer(catalogue, {.set = set, .scoring = true});
    printer.PrintWave("Series 1", {0, 24}, AllParallels(catalogue), awards.takeFirst());
    printer.PrintWave("Series 2", {24, 24}, AllParallels(catalogue), awards.takeFirst());
    printer.Finish();
}

void AddMovingSets(Catalogue& catalogue, QStringList& awards) {
    const CardSet skyline{
        "skyline", "Skyline",      "Stars above their cities, in layers that move as you tilt.",
        Year,      Motif::Skyline, 0x7A35D8};
    AddSingleWaveSet(catalogue, {.set = skyline, .designId = "design-parallax"}, {48, 12},
                     {"base", "sapphire", "gold", "prism"}, awards.takeFirst());

    const CardSet velocity{
        "velocity", "Velocity",     "The quickest in the game. Tilt a card to see them go.",
        Year,       Motif::Streaks, 0xE0312B};
    AddSingleWaveSet(catalogue, {.set = velocity, .designId = "design-tilt"}, {12, 12},
                     {"base", "silver", "ruby", "prism"}, awards.takeFirst());

    const CardSet matchday{"matchday", "Matchday",         "Big nights under the lights, on video.",
                           Year,       Motif::Floodlights, 0x0B9C8C};
    AddSingleWaveSet(catalogue, {.set = matchday, .designId = "design-video"}, {0, 8},
                     {"base", "ruby", "gold"}, awards.takeFirst());
}

void AddClassicSets(Catalogue& catalogue, QStringList& awards) {
    // AddTeams puts a signing club after the brand's twelve teams, so places 0 to 11 leave it out
    // and the set is equally long in every edition.
    const CardSet crests{"crests", "Crests", "The badges of all twelve clubs.", Year, Motif::Rays, 0x15803D};
    AddSingleWaveSet(catalogue, {.set = crests, .teamCards = true}, {0, 12}, AllParallels(catalogue),
                     awards.takeFirst());

    const CardSet legacy{"legacy", "Legacy",        "Last season's favourites. Sold out: trade for them.",
                         Year - 1, Motif::Halftone, 0xB4531A};
    AddSingleWaveSet(catalogue, {.set = legacy, .availability = "sold_out"}, {60, 12},
                     AllParallels(catalogue), awards.takeFirst());

    const CardSet horizon{"horizon", "Horizon", "Tomorrow's stars.", Year, Motif::Rings, 0x0E87C9, true};
    AddSingleWaveSet(catalogue, {.set = horizon, .availability = "coming_soon"}, {54, 6}, {"base"});
}

/// Prints the first wave; the second came later, so its cards are printed after every other set's.
SetPrinter StartAscension(Catalogue& catalogue) {
    CardSet set{"ascension", "Ascension",     "Upgrade each card twice and make it your own.",
                Year,        Motif::Chevrons, 0xD0267F};
    // Level 1 is the base card, so the steps begin at 2. Rarities follow the places, 3000 for the
    // third, so reordering traits means renumbering them.
    set.upgradeLevels = {
        {2,
         "Aura",
         {{"layer-verdant", "Verdant", 0x34D399, 1000},
          {"layer-frost", "Frost", 0x7DD3FC, 2000},
          {"layer-blaze", "Blaze", 0xFB6A3C, 3000}}},
        {3,
         "Mark",
         {{"layer-steel", "Steel", 0xCBD5E1, 1000},
          {"layer-royal", "Royal", 0xA78BFA, 2000},
          {"layer-radiant", "Radiant", 0xFDE047, 3000, true}}},
    };
    SetPrinter printer(catalogue, {.set = set});
    printer.PrintUpgradeableWave("Wave 1", {3, 4});
    // The printer goes back without a call to Finish, which is left to AddSets once the last wave
    // is printed.
    return printer;
}

} // namespace

void AddSets(Catalogue& catalogue) {
    AddParallels(catalogue);
    AddDesigns(catalogue);
    QStringList awards = AddHonours(catalogue);
    AddPremier(catalogue, awards);
    AddMovingSets(catalogue, awards);
    SetPrinter ascension = StartAscension(catalogue);
    AddClassicSets(catalogue, awards);
    // Wave 1 took four subjects from place 3, so this one goes on at 3 + 4 = 7.
    ascension.PrintUpgradeableWave("Wave 2", {7, 2});
    ascension.Finish();
}

void AddArchive(Catalogue& catalogue, int cardCount) {
    // Volumes 0 to 11 get the year 2026 - 2 = 2024, and 12 to 23 get 2023.
    constexpr int VolumesPerYear = 12;
    const Subjects everyone{0, static_cast<int>(catalogue.players.size())};
    // A count that the regular sets already reach, such as the default 0, adds no volume. The
    // check comes only between volumes, so the printer is given `cardCount` too, to end the last
    // one on the exact number.
    for (int volume = 0; std::ssize(catalogue.cards) < cardCount; ++volume) {
        // Past the nine regular sets this lands on earlier archives: volume 9, which is Archive
        // 10, looks like Archive 1.
        const CardSet& model = catalogue.sets[volume];
        const CardSet set{QString("archive-%1").arg(volume + 1),
                          QString("Archive %1").arg(volume + 1),
                          "From the vaults.",
                          Year - 2 - volume / VolumesPerYear,
                          model.motif,
                          model.color};
        SetPrinter printer(catalogue, {.set = set, .availability = "sold_out"}, cardCount);
        printer.PrintWave("Wave 1", everyone, AllParallels(catalogue));
        printer.Finish();
    }
}

} // namespace Vexlin::Sandbox::Seeding
