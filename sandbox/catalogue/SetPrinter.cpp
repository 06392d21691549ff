/*
 * Turns a set plan into numbered cards in the catalogue. Both printing methods start a wave and
 * send its cards through Draft and Print, which records a card's id in its variant and adds the
 * card to the catalogue. Ids follow from the number of cards already there, so the order of
 * printing matters. The set itself stays in the plan until Finish, which has to be the last call.
 */
#include "sandbox/catalogue/SetPrinter.h"

#include "sandbox/catalogue/Dice.h"

#include <algorithm>

namespace Vexlin::Sandbox {
namespace {

constexpr int BurnValuePerLevel = 10;
constexpr int UpgradeCostPerLevel = 25;

} // namespace

SetPrinter::SetPrinter(Catalogue& catalogue, SetPlan plan, int cardLimit)
    : catalogue(catalogue), plan(std::move(plan)), cardLimit(cardLimit) {
    // The parameter has been moved from, so the member is named through this. The rewording comes
    // before any printing because Draft and Print copy the set's name into the cards.
    CardSet& set = this->plan.set;
    const SetWording wording = catalogue.brand.Wording(set.id, {set.name, set.description});
    set.name = wording.name;
    set.description = wording.description;
    set.color = TurnHue(set.color, catalogue.brand.hueShift);
}

void SetPrinter::PrintWave(const QString& name, Subjects subjects, const QStringList& parallelIds,
                           const QString& awardCardId) {
    Wave& wave = StartWave(name);
    for (const QString& parallelId : parallelIds) {
        const Parallel& parallel = catalogue.parallels.At(parallelId);
        Variant variant{.id = wave.id + '-' + parallel.id,
                        .name = parallel.name,
                        .awardCardId = wave.variants.empty() ? awardCardId : QString(),
                        .sortKey = static_cast<int>(wave.variants.size()) + 1};
        // The limit counts the whole catalogue, not this set. A subject keeps one checklist number
        // in all parallels, so checklistLength moves on only after the loops: 30 subjects in the
        // first wave make the second start at 31.
        for (int index = 0; index < subjects.count && std::ssize(catalogue.cards) < cardLimit; ++index) {
            Print(Draft(subjects.first + index, checklistLength + index + 1, parallel), variant);
        }
        // Once the limit is reached, the remaining parallels print nothing and their variants are
        // left out.
        if (!variant.cardIds.isEmpty()) {
            wave.variants.push_back(std::move(variant));
        }
    }
    checklistLength += subjects.count;
}

void SetPrinter::PrintUpgradeableWave(const QString& name, Subjects subjects) {
    Wave& wave = StartWave(name);
    // All variants are listed before the first card, because PrintUpgrades looks up the card's
    // variant by level and rarity and relies on finding it.
    wave.variants.push_back({.id = wave.id + "-base", .name = "Base", .sortKey = 1});
    for (const UpgradeLevel& level : plan.set.upgradeLevels) {
        for (const Trait& trait : level.traits) {
            wave.variants.push_back({.id = wave.id + '-' + trait.name.toLower(),
                                     .name = trait.name,
                                     .sortKey = level.level,
                                     .rarity = trait.rarity});
        }
    }
    for (int index = 0; index < subjects.count; ++index) {
        PrintUpgrades(subjects.first + index, ++checklistLength, {{"base", "layer-base"}});
    }
}

void SetPrinter::Finish() {
    // This moves the set out of the plan. Table throws if the set's id is already taken.
    catalogue.sets.Add(std::move(plan.set));
}

Wave& SetPrinter::StartWave(const QString& name) {
    std::vector<Wave>& waves = plan.set.waves;
    // The size is read before the wave is added, so the first wave gets number 1. The returned
    // reference holds only until the next wave is added.
    waves.push_back({.id = QString("%1-wave-%2").arg(plan.set.id).arg(waves.size() + 1), .name = name});
    return waves.back();
}

Card SetPrinter::Draft(int subject, int checklistNumber, const Parallel& parallel) const {
    Card card;
    // This is the id of the next card to be added, so a draft has to be printed before another is
    // made; otherwise Table rejects the repeated id.
    card.id = CardIdAfter(0);
    NameSubject(card, subject);
    card.identifier = QString("%1-%2").arg(plan.set.name.left(3).toUpper()).arg(checklistNumber);
    card.year = plan.set.year;
    card.checklistNumber = checklistNumber;
    card.parallelId = parallel.id;
    card.setId = plan.set.id;
    card.waveId = plan.set.waves.back().id;
    card.frontDesignId = plan.designId;
    card.backDesignId = "design-back";
    card.availability = plan.availability;
    card.limitedCount = parallel.printRun;
    card.boost = parallel.boost;
    card.isAward = plan.awards;
    card.isScoring = plan.scoring;
    card.hasVideo = catalogue.designs.At(plan.designId).key == Design::VideoKey;

    // Without a print run the card counts as one of 20,000, and the roll gets the bounds 5,000 and
    // 15,000; a run of 100 gives 25 and 75. Sold-out cards show the whole run.
    const int run = parallel.printRun > 0 ? parallel.printRun : 20'000;
    if (!plan.set.comingSoon) {
        card.printedCount = plan.availability == "sold_out" ? run : Dice(card.id).Roll(run / 4, run * 3 / 4);
    }
    return card;
}

void SetPrinter::NameSubject(Card& card, int subject) const {
    // The plan decides whether the subject is a position among teams or players; one past the end
    // throws. Team cards keep their player and designation empty.
    if (plan.teamCards) {
        const Team& team = catalogue.teams[subject];
        card.teamId = team.id;
        card.primaryName = team.location;
        card.secondaryName = team.alias;
        card.biography = QString("The %1 have carried this crest through every season of the %2.")
                             .arg(team.Name(), catalogue.leagues.At(team.leagueId).name);
        return;
    }
    const Player& player = catalogue.players[subject];
    card.playerId = player.id;
    card.teamId = player.teamId;
    card.designationId = player.designationId;
    card.primaryName = player.firstName;
    card.secondaryName = player.lastName;
    card.biography = player.biography;
}

void SetPrinter::Print(Card card, Variant& variant) {
    card.variantId = variant.id;
    card.internalName =
        QStringList{plan.set.name, variant.name, card.primaryName, card.secondaryName}.join(' ');
    // The id has to be copied before the card is moved into the catalogue.
    variant.cardIds.append(card.id);
    catalogue.cards.Add(std::move(card));
}

/// Prints the card with these layers and then, depth first, all that it can be upgraded to.
void SetPrinter::PrintUpgrades(int subject, int checklistNumber, const std::vector<CardLayer>& layers) {
    const CardLayer& top = layers.back();
    const auto holdsCard = [&](const Variant& variant) {
        return variant.sortKey == top.level && variant.rarity == top.rarity;
    };
    Card card = Draft(subject, checklistNumber, catalogue.parallels[0]);
    // Like Draft, DescribeUpgrade counts from the cards printed so far, so it has to run before
    // Print adds this one.
    card.upgrade = DescribeUpgrade(layers);
    // No pack holds an upgraded card, so it is never on sale: only upgrading its level below makes one.
    if (card.upgrade->level > 1 && card.availability == "for_sale") {
        card.availability = "sold_out";
    }
    const bool isFinal = card.upgrade->isFinal;
    Print(std::move(card), *std::ranges::find_if(plan.set.waves.back().variants, holdsCard));
    if (isFinal) {
        return;
    }
    // The first entry of upgradeLevels describes level 2, so index top.level - 1 is the level
    // above the top layer.
    const UpgradeLevel& next = plan.set.upgradeLevels[top.level - 1];
    for (const Trait& trait : next.traits) {
        std::vector<CardLayer> upgraded = layers;
        upgraded.push_back({next.name.toLower(), trait.layerDefinitionId, next.level, trait.rarity});
        PrintUpgrades(subject, checklistNumber, upgraded);
    }
}

Upgrade SetPrinter::DescribeUpgrade(const std::vector<CardLayer>& layers) const {
    const int level = layers.back().level;
    const auto matchesTop = [&](const CardLayer& layer) { return layer.rarity == layers.back().rarity; };
    // With two upgrade levels, level 3 is final. A streak needs two or more layers above the base,
    // all of the top one's rarity; at level 2 the single layer would only match itself.
    Upgrade upgrade{.baseVariantId = plan.set.waves.back().variants.front().id,
                    .level = level,
                    .isFinal = level > std::ssize(plan.set.upgradeLevels),
                    .isStreak = level > 2 && std::all_of(layers.begin() + 1, layers.end(), matchesTop),
                    .burnValue = BurnValuePerLevel * level,
                    .layers = layers};
    if (upgrade.isFinal) {
        return upgrade;
    }
    upgrade.upgradeCost = UpgradeCostPerLevel * level;
    // Printing is depth first, so each trait's card is followed by its own upgrades before the
    // next trait's card comes. With 3 traits at level 2 and 2 at level 3, the step is 3: a base
    // card-41 leads to card-42, card-45 and card-48.
    for (int trait = 0; trait < std::ssize(plan.set.upgradeLevels[level - 1].traits); ++trait) {
        upgrade.nextCardIds.append(CardIdAfter(1 + trait * CardsFromLevel(level + 1)));
    }
    return upgrade;
}

/// How many cards `PrintUpgrades` prints for one card of this level.
int SetPrinter::CardsFromLevel(int level) const {
    if (level > std::ssize(plan.set.upgradeLevels)) {
        return 1;
    }
    // The card itself and one subtree for each trait of the next level. With 3 and 2 traits, level
    // 3 gives 1, level 2 gives 1 + 2 * 1 = 3 and level 1 gives 1 + 3 * 3 = 10.
    return 1 + static_cast<int>(plan.set.upgradeLevels[level - 1].traits.size()) * CardsFromLevel(level + 1);
}

/// Cards are numbered in the order of printing.
QString SetPrinter::CardIdAfter(int skipped) const {
    return QString("card-%1").arg(catalogue.cards.size() + skipped + 1);
}

} // namespace Vexlin::Sandbox
