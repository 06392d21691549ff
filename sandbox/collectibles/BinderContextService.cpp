/*
 * Answers with the reference data behind the binder: the catalogue's tables as lists of records,
 * stored definitions passed on as they are, and the screens from BinderSettings. Each row type has
 * its own describing function, which DescribeAll applies to a whole table. A second request
 * searches the stored layer definitions.
 */
#include "sandbox/collectibles/BinderSettings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"

namespace Vexlin::Sandbox {
namespace {

// Teams carry no sort_key. The unused place is there because DescribeAll takes one signature for
// all row types.
Object DescribeTeam(const Team& team, int) {
    return Record({{"id", team.id},
                   {"name", team.Name()},
                   {"alias", team.alias},
                   {"color", team.color},
                   {"location", team.location},
                   {"league_id", team.leagueId},
                   {"image", team.id},
                   {"show_affiliation_in_cdv", true},
                   {"external_key", team.id}});
}

Object DescribeDesignation(const Designation& designation, int place) {
    return Record({{"id", designation.id},
                   {"name", designation.name},
                   {"abbr", designation.abbreviation},
                   {"primary_image", designation.id},
                   {"secondary_image", designation.id},
                   {"sort_key", place}});
}

// The sort_key is the row's place in its table, counted from 0. BinderSearch derives the same
// number for its "parallel" field, so this list and sorted searches agree on the order.
Object DescribeParallel(const Parallel& parallel, int place) {
    return Record({{"id", parallel.id},
                   {"name", parallel.name},
                   {"abbr", parallel.abbreviation},
                   {"tag", parallel.id},
                   {"color", parallel.color},
                   {"collection_value_bonus", parallel.collectionValueBonus},
                   {"animation_enabled", parallel.celebrated},
                   {"sort_key", place}});
}

// The image is named by the short name here, while the key is the id.
Object DescribeLeague(const League& league, int place) {
    return Record({{"id", league.id},
                   {"name", league.name},
                   {"short_name", league.shortName},
                   {"nickname", league.shortName},
                   {"key", league.id},
                   {"status", "active"},
                   {"image", league.shortName},
                   {"sort_key", place}});
}

Object DescribeDesign(const Design& design, int) {
    return Record({{"id", design.id}, {"name", design.name}, {"key", design.key}, {"back", design.isBack}});
}

template <typename Row>
Array DescribeAll(const Table<Row>& table, Object (*describe)(const Row&, int place)) {
    // The counter lives outside the callback, so it carries on from row to row and the first row
    // described gets 0.
    int place = 0;
    return ListOf(table, [&](const Row& row) { return describe(row, place++); });
}

Json Context(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    // The identity projection passes each stored record on unchanged, unlike the catalogue's rows,
    // which need a describing function.
    const auto stored = [&](const char* name) { return ListOf(call.Store(name).All(), std::identity()); };
    const Object context = Record({
        {"affiliations", DescribeAll(catalogue.teams, DescribeTeam)},
        {"designations", DescribeAll(catalogue.designations, DescribeDesignation)},
        {"parallels", DescribeAll(catalogue.parallels, DescribeParallel)},
        {"leagues", DescribeAll(catalogue.leagues, DescribeLeague)},
        {"templates", DescribeAll(catalogue.designs, DescribeDesign)},
        {"ui_templates", stored("ui_templates")},
        {"mesh_templates", stored("mesh_templates")},
        {"vfx_definitions", stored("vfx_definitions")},
    });
    return Record({{"context", context}, {"binder_settings", BinderSettings(catalogue)}});
}

Json FindLayerDefinitions(Call& call) {
    // The request body itself is the query. The answer holds the records of the page asked for,
    // without the total.
    const Page page = Query(call.body).Run(call.Store("layer_definitions").All());
    return Record({{"layer_definitions", page.records}});
}

// The handlers are reached through this object alone, which is given the function that ties them
// to their routes.
const Service binderContext([](Api& api) {
    api.Get("collectibles://collectible_binder/context", Context);
    api.Post("collectibles://layer_definitions/find", FindLayerDefinitions);
});

} // namespace
} // namespace Vexlin::Sandbox
