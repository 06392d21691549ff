/*
 * Describes the packs of the catalogue, lists the ones a profile has yet to open and opens them.
 * SeedPackDefinitions writes the descriptions from the catalogue, but Draw works on the
 * catalogue's own pack, so changing a stored definition doesn't change what comes out. OpenPacks
 * ties the parts together: it checks the owner and the state of each instance, draws, adds the
 * cards to the profile's holdings, counts the campaign activity and marks the instance as opened.
 */
#include "sandbox/campaigns/CampaignActivity.h"
#include "sandbox/catalogue/Dice.h"
#include "sandbox/collectibles/CardRecords.h"
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

/// When the packs went on sale.
constexpr auto PacksIntroduced = "2026-06-01T00:00:00Z";

/// A draw picks one card of each pack slot from the parallels at these chances.
Array ParallelBuckets(const Catalogue& catalogue, const Pack& pack) {
    // Built from the same odds that Draw uses, which keeps the published chances in step with the
    // real ones. Each bucket names the full card count of the pack, since any slot may fall to any
    // parallel.
    Array buckets;
    for (const ParallelOdds& odds : pack.odds) {
        buckets.push_back(Record({{"name", catalogue.parallels.At(odds.parallelId).name},
                                  {"parallel_id", odds.parallelId},
                                  {"bucket_entry_odds", odds.odds},
                                  {"cards_to_choose_count", pack.cardCount}}));
    }
    return buckets;
}

/// Every pack of the catalogue, as grants, the store and opening describe it. The pictures are named after
/// the pack.
void SeedPackDefinitions(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    for (const Pack& pack : catalogue.packs) {
        call.EditionStore("pack_definitions")
            .Put(Record({{"id", pack.id},
                         {"status", "active"},
                         {"english_name", pack.name},
                         {"english_title", pack.name},
                         {"english_text", pack.description},
                         {"img", pack.id},
                         {"pack_opening_img", pack.id},
                         {"tags", ToJson(QStringList{pack.setId})},
                         {"year", Catalogue::Year},
                         {"card_ids", ToJson(pack.cardIds)},
                         {"card_count_type", "fixed"},
                         {"card_count", pack.cardCount},
                         {"card_distribution_type", "parallel_buckets"},
                         {"parallel_buckets", ParallelBuckets(catalogue, pack)},
                         {"created_at", PacksIntroduced},
                         {"available_at", PacksIntroduced},
                         {"show_count", false},
                         {"container", "Pack"},
                         {"material", pack.setId}}));
    }
}

Json FindDefinitions(Call& call) {
    const Page page = Query(call.body).Run(call.EditionStore("pack_definitions").All());
    return Record({{"pack_definitions", page.records}, {"count", page.total}});
}

/// The caller's own packs that wait to be opened.
std::vector<Object> Unopened(Call& call) {
    // Opened packs are removed before the query runs, so neither its pages nor its total include
    // them.
    std::vector<Object> instances = call.Store("pack_instances").OwnedBy(call.profileId);
    std::erase_if(instances, [](const Object& instance) { return FlagAt(instance, "opened"); });
    return instances;
}

Json FindInstances(Call& call) {
    const Page page = Query(call.body).Run(Unopened(call));
    return Record({{"pack_instances", page.records}, {"count", page.total}});
}

/// The cards of one pack, the same for the same instance: each slot takes a parallel by the pack's odds,
/// then one of the pack's cards of that parallel.
QStringList Draw(const Catalogue& catalogue, const Pack& pack, const QString& instanceId) {
    // The instance id is the only source of chance. Each slot rolls once for the parallel and at
    // most once for the card; adding, removing or reordering rolls would change what an existing
    // instance yields.
    Dice dice(instanceId);
    QStringList drawn;
    // Without odds there is nothing to choose from, and the call to back() below would be
    // undefined on an empty list.
    for (int slot = 0; slot < pack.cardCount && !pack.odds.empty(); ++slot) {
        double roll = dice.Between(0, 1);
        // The last parallel is the fallback when the odds add up to slightly less than 1 and the
        // roll lands in the gap.
        QString parallelId = pack.odds.back().parallelId;
        for (const ParallelOdds& odds : pack.odds) {
            if (roll < odds.odds) {
                parallelId = odds.parallelId;
                break;
            }
            // Taking off each missed share lets the next one be compared directly. With odds of
            // 0.7, 0.2 and 0.1, a roll of 0.85 misses the first, becomes 0.15 and falls to the
            // second.
            roll -= odds.odds;
        }
        QStringList choices;
        for (const QString& cardId : pack.cardIds) {
            if (catalogue.cards.At(cardId).parallelId == parallelId) {
                choices.append(cardId);
            }
        }
        // A parallel with no card in this pack leaves its slot empty, so fewer cards than the card
        // count can come out. Chosen cards stay among the choices, so one card can come up in
        // several slots.
        if (!choices.isEmpty()) {
            drawn.append(dice.Pick(choices));
        }
    }
    return drawn;
}

/// Opens the caller's packs, each only once, and gives the cards found in them.
Json OpenPacks(Call& call) {
    const QStringList instanceIds = TextsAt(call.body, "pack_instance_ids");
    if (instanceIds.isEmpty()) {
        throw ApiError::Invalid("Name the packs to open");
    }
    const Catalogue& catalogue = call.Catalogue();
    Collection instances = call.Store("pack_instances");
    Array opened;
    Object definitions;
    for (const QString& instanceId : instanceIds) {
        // Read afresh for each id: if the request names a pack twice, the second pass sees it as
        // opened and refuses it.
        const Object instance = instances.At(instanceId);
        call.RequireSelf(TextAt(instance, "profile_id"));
        if (FlagAt(instance, "opened")) {
            throw ApiError::Invalid(QString("The pack \"%1\" is open already").arg(instanceId));
        }
        const QString packId = TextAt(instance, "pack_id");
        const Pack* pack = catalogue.packs.Find(packId);
        if (!pack) {
            throw ApiError::NotFound(QString("There is no pack \"%1\"").arg(packId));
        }
        const QStringList cardIds = Draw(catalogue, *pack, instanceId);
        Array cards;
        for (const QString& cardId : cardIds) {
            Holdings(call, call.profileId).Add(cardId, 1);
            CountCampaignActivity(call, call.profileId, "collectible", {cardId});
        }
        CountCampaignActivity(call, call.profileId, "pack", {packId});
        // A second loop, so that each card is described after the profile holds the whole pack,
        // including a card drawn twice.
        for (const QString& cardId : cardIds) {
            const Card& card = RequireCard(call, cardId);
            cards.push_back(Record({{"collectible_definition_id", card.id},
                                    {"collectible_definition", DescribeCard(call, card, call.profileId)}}));
        }
        const Object changed =
            instances.Change(instanceId, {{"opened", true}, {"card_instance_ids", ToJson(cardIds)}});
        opened.push_back(Record({{"pack_instance", changed}, {"collectible_instances", cards}}));
        // Keyed by pack id, so several instances of one pack share an entry. A pack without a
        // stored definition is left out and the opening still succeeds.
        if (const std::optional<Object> definition = call.EditionStore("pack_definitions").Find(packId)) {
            definitions[packId.toStdString()] = *definition;
        }
    }
    return Record({{"instance_data", opened}, {"pack_definitions", definitions}});
}

// Shares its filter with FindInstances, so the number and the unfiltered list agree.
Json CountUnopened(Call& call) {
    return Record({{"count", static_cast<int>(Unopened(call).size())}});
}

const Service packs([](Api& api) {
    api.Seed("pack definitions of each edition", SeedPackDefinitions, SeedStage::Definitions);
    api.Post("packs://pack_definitions/find", FindDefinitions);
    api.Post("packs://pack_instances/find", FindInstances);
    api.Post("packs://pack_instances/open", OpenPacks);
    api.Get("packs://pack_instances/unopened_count", CountUnopened);
});

} // namespace
} // namespace Vexlin::Sandbox
