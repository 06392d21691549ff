#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

/// When the packs went on sale.
constexpr auto PacksIntroduced = "2026-06-01T00:00:00Z";

/// A draw picks one card of each pack slot from the parallels at these chances.
Array ParallelBuckets(const Catalogue& catalogue, const Pack& pack) {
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
    const Catalogue& catalogue = call.world.catalogue;
    for (const Pack& pack : catalogue.packs) {
        call.Store("pack_definitions")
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
    const Page page = Query(call.body).Run(call.Store("pack_definitions").All());
    return Record({{"pack_definitions", page.records}, {"count", page.total}});
}

/// The caller's own packs that wait to be opened.
std::vector<Object> Unopened(Call& call) {
    std::vector<Object> instances = call.Store("pack_instances").OwnedBy(call.profileId);
    std::erase_if(instances, [](const Object& instance) { return FlagAt(instance, "opened"); });
    return instances;
}

Json FindInstances(Call& call) {
    const Page page = Query(call.body).Run(Unopened(call));
    return Record({{"pack_instances", page.records}, {"count", page.total}});
}

Json CountUnopened(Call& call) {
    return Record({{"count", static_cast<int>(Unopened(call).size())}});
}

const Service packs([](Api& api) {
    api.Seed("pack_definitions", SeedPackDefinitions, SeedStage::Definitions);
    api.Post("packs://pack_definitions/find", FindDefinitions);
    api.Post("packs://pack_instances/find", FindInstances);
    api.Get("packs://pack_instances/unopened_count", CountUnopened);
});

} // namespace
} // namespace Vexlin::Sandbox
