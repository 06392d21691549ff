/*
 * Builds the record of a card that answers carry, out of the catalogue's fixed data and one
 * profile's row of holdings. DescribeCard is where it comes together: the small Describe functions
 * each return one nested part, the upgrade part is added where the card has one, and AddOwnership
 * merges counts and marks in at the end. The catalogue is only read, and the holdings are too.
 * Control also runs the other way: Holdings calls RequireCard and CollectionValue when it saves a
 * row, so a change to a card's value here reaches the rows stored from then on.
 */
#include "sandbox/collectibles/CardRecords.h"

#include "sandbox/catalogue/Dice.h"
#include "sandbox/contests/HeatTiers.h"

#include <QDateTime>

namespace Vexlin::Sandbox {
namespace {

constexpr double BaseCardValue = 10;
constexpr int RecentGameCount = 3;
constexpr int PaintedEvery = 10;
/// Cards between the painted ones leave sparks under the finger instead.
constexpr int SparkedOffset = 5;

/// The effects of a card's parallel, rarer ones shining more, in the order they are drawn.
const QHash<QString, QStringList>& ParallelEffects() {
    // Built on the first call and shared afterwards. A parallel that has no entry here gets an
    // empty list from value(), so plain cards need no row.
    static const QHash<QString, QStringList> effects{
        {"silver", {"vfx-refractor"}},
        {"sapphire", {"vfx-holo"}},
        {"ruby", {"vfx-sparkles", "vfx-glow"}},
        {"gold", {"vfx-gold", "vfx-sparkles"}},
        {"prism", {"vfx-holo", "vfx-refractor", "vfx-glow"}},
    };
    return effects;
}

/// Where on the card each effect may show: foil on the background, sparkles on the frame, the rest
/// everywhere.
QString MaskOf(const Card& card, const QString& definitionId) {
    // The two area effects are masked by the card's own id and sparkles by a second mask: for a
    // card "c7" these are "c7" and "c7_frame". An empty text stands for no mask.
    if (definitionId == "vfx-holo" || definitionId == "vfx-touchpaint") {
        return card.id;
    }
    if (definitionId == "vfx-sparkles") {
        return card.id + "_frame";
    }
    return {};
}

/// A parallel's effects, the gold sweep of awards, and every tenth card of a checklist can be painted with a
/// finger (the fifth of each ten leaves sparks). Prism foil runs twice as fast as the definition says.
Array DescribeEffects(const Card& card) {
    QStringList definitionIds = ParallelEffects().value(card.parallelId);
    if (card.isAward) {
        definitionIds.append("vfx-shine");
    }
    // The remainder decides the touch effect, so a card gets one of the two at most: number 20
    // leaves 0 and can be painted, 25 leaves 5 and sparks, 23 has neither.
    if (card.checklistNumber % PaintedEvery == 0) {
        definitionIds.append("vfx-touchpaint");
    }
    if (card.checklistNumber % PaintedEvery == SparkedOffset) {
        definitionIds.append("vfx-touchsparks");
    }
    // A card without effects has no channel at all, rather than a channel with an empty list.
    if (definitionIds.isEmpty()) {
        return Array();
    }
    Array effects;
    for (const QString& definitionId : definitionIds) {
        const Object options =
            card.parallelId == "prism" && definitionId == "vfx-holo" ? Record({{"speed", "2"}}) : Object();
        effects.push_back(Record({{"id", definitionId},
                                  {"mask", Record({{"primary", MaskOf(card, definitionId)}})},
                                  {"options", options}}));
    }
    return Array{Record({{"channel", 0}, {"vfx_data", effects}})};
}

/// Gold and prism cards are printed with a foil edge, which the app draws over the card as its border.
Array DescribeCustomizations(const Card& card) {
    if (card.parallelId != "gold" && card.parallelId != "prism") {
        return Array();
    }
    return Array{
        Record({{"customization_name", "border_template_key"}, {"customization_value", card.parallelId}})};
}

// The biography serves twice, as the card's details and as the description of its video. The video
// keys are left out for a card without one, and "layers" for a card without an upgrade.
Object DescribeOptions(const Card& card) {
    Object details = Record({{"english", card.biography}});
    if (card.hasVideo) {
        Update(details, {{"video_title", card.internalName}, {"video_desc", card.biography}});
    }
    Object options = Record({
        {"id", card.id},
        {"identifier", card.identifier},
        {"external_key", card.playerId},
        {"details", details},
        {"customizations", DescribeCustomizations(card)},
        {"is_award", card.isAward},
        {"vfx_channels", DescribeEffects(card)},
    });
    if (!card.upgrade) {
        return options;
    }
    // This is a reference into options, and adding another key to options could move what it
    // points to. The loop therefore writes to layers alone.
    Object& layers = options["layers"].emplace_object();
    for (const CardLayer& layer : card.upgrade->layers) {
        // Layers are keyed by name, so two layers of one card that share a name would leave just
        // the later one.
        layers[layer.name.toStdString()] = Record({{"depth", layer.level},
                                                   {"layer_definition_id", layer.layerDefinitionId},
                                                   {"level", layer.level},
                                                   {"rarity", layer.rarity}});
    }
    return options;
}

// A card's wave id must name a wave of its set, and its variant id a variant of that wave, since
// both search results are used at once.
Object DescribeSet(const Catalogue& catalogue, const Card& card) {
    const CardSet& set = catalogue.sets.At(card.setId);
    const Wave& wave = *std::ranges::find(set.waves, card.waveId, &Wave::id);
    const Variant& variant = *std::ranges::find(wave.variants, card.variantId, &Variant::id);
    return Record({{"set_id", set.id},
                   {"set_name", set.name},
                   {"wave_id", wave.id},
                   {"wave_name", wave.name},
                   {"variant_id", variant.id},
                   {"variant_name", variant.name}});
}

// The variant given here is the upgrade's base variant, whereas "set_meta" names the variant of
// the card itself.
Object DescribeUpgrade(const Card& card, const Upgrade& upgrade) {
    return Record({
        {"set_id", card.setId},
        {"variant_id", upgrade.baseVariantId},
        {"token_burn_value", upgrade.burnValue},
        {"token_upgrade_cost", upgrade.upgradeCost},
        {"level", upgrade.level},
        {"is_final", upgrade.isFinal},
        {"trait_streak", upgrade.isStreak},
        {"layer_combination", ListOf(upgrade.layers, std::mem_fn(&CardLayer::layerDefinitionId))},
    });
}

/// The player's latest games, the same for every ask: each with its score and what the player did in it,
/// counted under the player's designation as the rubrics of the contests service weigh it.
Array DescribeGames(const Catalogue& catalogue, const Player& player) {
    const QDateTime seasonStart(QDate(2026, 9, 5), QTime(18, 0), Qt::UTC);
    // The dice start from the player's id, which makes the games repeatable. The numbers depend on
    // the order of the rolls, so a roll that is added or moved changes those after it.
    Dice dice(player.id);
    Array games;
    const int shown = std::min(player.games, RecentGameCount);
    for (int index = 0; index < shown; ++index) {
        const Team& opponent = catalogue.teams[dice.Roll(0, static_cast<int>(catalogue.teams.size()) - 1)];
        const int goals = dice.Roll(0, 2);
        const int assists = dice.Roll(0, 2);
        // Goals are counted among the shots, so a player has at least as many shots as goals.
        const int shots = goals + dice.Roll(0, 4);
        Object counts = Record({{"goal", goals}, {"assist", assists}, {"shot", shots}});
        Object stats;
        stats[player.designationId.toStdString()] = counts;
        // The player's team is the home side, and its score starts from the player's goals so that
        // it cannot fall below them. One goal, two assists and three shots give 3 + 4 + 1.5 = 8.5
        // points. Games lie a week apart: the third is 14 days after the season's start.
        games.push_back(Record({
            {"game_key", QString("%1-game-%2").arg(player.id).arg(index + 1)},
            {"game_at", seasonStart.addDays(7 * index).toString(Qt::ISODate)},
            {"status", "final"},
            {"home", catalogue.teams.At(player.teamId).Name()},
            {"home_score", goals + dice.Roll(0, 2)},
            {"away", opponent.Name()},
            {"away_score", dice.Roll(0, 3)},
            {"game_points", goals * GoalPoints + assists * AssistPoints + shots * ShotPoints},
            {"stats", stats},
        }));
    }
    return games;
}

// A card that does not score, or whose player is not in the catalogue, keeps just its id, flag and
// boost.
Object DescribeScores(const Catalogue& catalogue, const Card& card) {
    Object scores = Record({{"id", card.id}, {"is_scoring", card.isScoring}, {"boost", card.boost}});
    const Player* player = catalogue.players.Find(card.playerId);
    if (card.isScoring && player) {
        const auto playerCount = static_cast<int>(catalogue.players.size());
        // The divisor is at least 1, so a player without games does not cause a division by zero;
        // 45 points in 10 games average 4.5.
        Update(scores, {{"heat_index_tier", HeatTierOf(*player, playerCount).id},
                        {"points", player->points},
                        {"avg_game_points", static_cast<double>(player->points) / std::max(1, player->games)},
                        {"ranking", player->ranking},
                        {"avg_game_ranking", player->ranking},
                        {"games", DescribeGames(catalogue, *player)}});
    }
    return scores;
}

void AddOwnership(Object& record, const Call& call, const Card& card, const QString& ownerId) {
    // The marks and "owned_count" belong to the owner, who may be another profile than the caller.
    // The caller's count takes a second query only then. Another owner's flag is given as false,
    // whatever is stored.
    const Holding owned = Holdings(call, ownerId).Of(card.id);
    const bool isOwn = ownerId == call.profileId;
    Update(record,
           {
               {"owned_count", owned.count},
               {"my_owned_count", isOwn ? owned.count : Holdings(call, call.profileId).Of(card.id).count},
               {"locked", owned.Has(Mark::Locked)},
               {"favorited", owned.Has(Mark::Favorite)},
               {"wishlisted", owned.Has(Mark::Wishlist)},
               {"tradelisted", owned.Has(Mark::Tradelist)},
               {"flagged", isOwn && owned.Has(Mark::Flagged)},
           });
}

} // namespace

const Card& RequireCard(const Call& call, const QString& cardId) {
    const Card* card = call.Catalogue().cards.Find(cardId);
    if (!card) {
        throw ApiError::NotFound(QString("There is no card \"%1\"").arg(cardId));
    }
    return *card;
}

// The bonus is a share of the base: a parallel with a bonus of 0.5 makes a copy worth 10 * 1.5 =
// 15.
double CollectionValue(const Catalogue& catalogue, const Card& card) {
    return BaseCardValue * (1 + catalogue.parallels.At(card.parallelId).collectionValueBonus);
}

QStringList SearchFields(const Catalogue& catalogue, const Card& card) {
    return {card.primaryName, card.secondaryName, catalogue.teams.At(card.teamId).Name(),
            catalogue.sets.At(card.setId).name, catalogue.parallels.At(card.parallelId).name};
}

Object DescribeCard(const Call& call, const Card& card, const QString& ownerId) {
    const Catalogue& catalogue = call.Catalogue();
    Object record = Record({
        {"id", card.id},
        {"mongo_id", card.id},
        {"internal_name", card.internalName},
        {"primary_name", card.primaryName},
        {"secondary_name", card.secondaryName},
        {"year", card.year},
        {"image", card.id},
        {"video", card.hasVideo ? card.id : QString()},
        {"publish_status", "published"},
        {"availability", card.availability},
        {"limited_count", card.limitedCount},
        {"printed_count", card.printedCount},
        {"active_count", card.printedCount},
        {"burned_count", 0},
        {"collectible_type", "card"},
        {"options", DescribeOptions(card)},
        {"calculated_untradability", card.isAward},
        {"calculated_boost", card.boost},
        {"search_fields", SearchFields(catalogue, card)},
        {"checklist_num", card.checklistNumber},
        {"affiliation_id", card.teamId},
        {"designation_id", card.designationId},
        {"parallel_id", card.parallelId},
        {"celebration_effects", card.isAward ? Array{"spotlight"} : Array()},
        {"primary_template_id", card.frontDesignId},
        {"secondary_template_id", card.backDesignId},
        {"set_meta", DescribeSet(catalogue, card)},
        {"scores", DescribeScores(catalogue, card)},
    });
    if (card.upgrade) {
        record["upgrade_association"] = DescribeUpgrade(card, *card.upgrade);
    }
    AddOwnership(record, call, card, ownerId);
    return record;
}

} // namespace Vexlin::Sandbox
