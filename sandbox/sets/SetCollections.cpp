/*
 * Answers the app's browsing of the catalogue: sets, their variants with the caller's progress,
 * the filters and sorts on offer, and the choices for upgrades. Handlers that show progress load
 * the caller's holdings once and pass them down to `OwnedOf`, rather than asking for each card.
 * `Context` offers sorting by `created_at`, which `DescribeSet` fills with the made-up date of
 * `DateOf`, so the two must keep to the same field. Nothing is written here except through
 * `GrantEarnedAwards`, which `Variants` calls.
 */
#include "sandbox/collectibles/Holdings.h"
#include "sandbox/frame/Api.h"
#include "sandbox/query/Query.h"
#include "sandbox/sets/SetAwards.h"

#include <set>

namespace Vexlin::Sandbox {
namespace {

/// Sets come out in the order of the catalogue; the dates only need to tell them apart.
QString DateOf(const CardSet& set, int place) {
    // Each place is a week later than the one before: a set of 2024 at place 3 gets 21 days after
    // New Year, 2024-01-22T15:00:00Z.
    return QDateTime(QDate(set.year, 1, 1).addDays(7 * place), QTime(15, 0), Qt::UTC).toString(Qt::ISODate);
}

QString ColorText(Rgb color) {
    // Keeps the lower 24 bits and pads to six digits, so 0xAB12 becomes #00AB12.
    return QString("#%1").arg(color & 0xFFFFFF, 6, 16, QChar('0')).toUpper();
}

/// The distinct cards of a variant that the caller owns.
int OwnedOf(const Variant& variant, const Holdings::ByCard& owned) {
    return static_cast<int>(std::ranges::count_if(variant.cardIds, [&](const QString& id) {
        const auto found = owned.constFind(id);
        return found != owned.cend() && found->count > 0;
    }));
}

// Publication is decided for a set as a whole; its waves and variants report the same status.
QString StatusOf(const CardSet& set) {
    return set.comingSoon ? "coming_soon" : "published";
}

// `owned` must be the holdings of the call's own profile, because `AwardsOfVariant` looks up the
// award instance by that profile and the two would otherwise disagree.
Object DescribeVariant(Call& call, const CardSet& set, const Wave& wave, const Variant& variant,
                       const Holdings::ByCard& owned) {
    const QString status = StatusOf(set);
    Object record = Record({{"id", variant.id},
                            {"publish_status", status},
                            {"name", variant.name},
                            {"wave_id", wave.id},
                            {"card_ids", variant.cardIds},
                            {"total_collectibles", static_cast<int>(variant.cardIds.size())},
                            {"owned_collectibles", OwnedOf(variant, owned)},
                            {"sort_key", variant.sortKey},
                            {"set_award_definition", AwardsOfVariant(call, set, wave, variant)}});
    // A variant without a rarity lacks the field altogether, rather than holding a null.
    if (variant.rarity) {
        record["rarity"] = *variant.rarity;
    }
    return record;
}

// `place` is the set's position in the whole catalogue, from which its dates follow. The waves
// share the dates of their set.
Object DescribeSet(const CardSet& set, int place, const QString& app) {
    const QString date = DateOf(set, place);
    Array waves;
    for (const Wave& wave : set.waves) {
        waves.push_back(Record({{"id", wave.id},
                                {"publish_status", StatusOf(set)},
                                {"name", wave.name},
                                {"set_id", set.id},
                                {"modified_at", date},
                                {"created_at", date}}));
    }
    return Record({{"id", set.id},
                   {"publish_status", StatusOf(set)},
                   {"name", set.name},
                   {"image", set.id},
                   {"year", QString::number(set.year)},
                   {"modified_at", date},
                   {"created_at", date},
                   {"app", app},
                   {"waves", waves},
                   {"description", set.description},
                   {"upgradable", !set.upgradeLevels.empty()}});
}

/// A set is the caller's once they own a card of it.
bool OwnsSome(const CardSet& set, const Holdings::ByCard& owned) {
    // Stops at the first variant with an owned card.
    return std::ranges::any_of(set.waves, [&](const Wave& wave) {
        return std::ranges::any_of(wave.variants,
                                   [&](const Variant& variant) { return OwnedOf(variant, owned) > 0; });
    });
}

Json IndexSets(Call& call) {
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    const bool mineOnly = TextAt(call.body, "mode") == "mine";
    const QString search = TextAt(call.body, "search");
    std::vector<Object> sets;
    int place = 0;
    for (const CardSet& set : call.Catalogue().sets) {
        // Sets that are filtered out count too, so the dates of a set do not depend on the search.
        // If the first set is skipped, the second still has place 1 and the date of 8 January.
        const int at = place++;
        // An empty search text is contained in every name and so leaves out nothing.
        if ((mineOnly && !OwnsSome(set, owned)) || !set.name.contains(search, Qt::CaseInsensitive)) {
            continue;
        }
        sets.push_back(DescribeSet(set, at, call.app));
    }
    // These two have been dealt with above, so they are taken out of a copy before the rest of the
    // body is read as a query.
    Object query = call.body;
    query.erase("mode");
    query.erase("search");
    return Record({{"sets", Query(query).Run(sets).records}});
}

Object Label(const QString& english) {
    return Record({{"en", english}});
}

// The levels and their options come from the set, while the base subjects are gathered from the
// cards of the whole catalogue.
Object DescribeLevels(const CardSet& set, const QString& baseVariantId, const Catalogue& catalogue) {
    Array levels;
    for (const UpgradeLevel& level : set.upgradeLevels) {
        Array options;
        for (const Trait& trait : level.traits) {
            options.push_back(Record({{"name", trait.name},
                                      {"layer_definition_id", trait.layerDefinitionId},
                                      {"celebration", trait.special ? "special" : "standard"},
                                      {"filter_icon", Record({{"color", ColorText(trait.color)},
                                                              {"image", trait.layerDefinitionId}})}}));
        }
        levels.push_back(Record({{"level", level.level},
                                 {"layer_depth", level.level},
                                 {"name", level.name},
                                 {"options", options}}));
    }
    Array subjects;
    std::set<QString> seen;
    for (const Card& card : catalogue.cards) {
        // Lists each player once, under the name on the first matching card. Only level 1 is
        // looked at, so higher upgrades of the same player add nothing. The insertion has to stay
        // last: earlier in the condition, a card that fails another test would mark its player as
        // seen and hide them.
        if (card.upgrade && card.upgrade->baseVariantId == baseVariantId && card.upgrade->level == 1 &&
            !card.playerId.isEmpty() && seen.insert(card.playerId).second) {
            subjects.push_back(Record({{"subject_name", card.primaryName}, {"subject_id", card.playerId}}));
        }
    }
    return Record({{"levels", levels}, {"base_subjects", subjects}});
}

/// The upgrade configuration of every base variant of an upgradeable set, keyed by that variant.
Object UpgradeConfigs(const Catalogue& catalogue) {
    Object configs;
    for (const Card& card : catalogue.cards) {
        // The first upgrade card of a base variant brings in the complete configuration, so later
        // ones are skipped. This also spares another pass over all cards in `DescribeLevels`.
        if (!card.upgrade || configs.contains(card.upgrade->baseVariantId.toStdString())) {
            continue;
        }
        const CardSet& set = catalogue.sets.At(card.setId);
        configs[card.upgrade->baseVariantId.toStdString()] =
            DescribeLevels(set, card.upgrade->baseVariantId, catalogue);
    }
    return configs;
}

Json Context(Call& call) {
    const Catalogue& catalogue = call.Catalogue();
    // An ordered set, so that years come out ascending and once each: sets of 2024, 2023 and 2024
    // give the options 2023 and 2024.
    std::set<int> years;
    for (const CardSet& set : catalogue.sets) {
        years.insert(set.year);
    }
    Array yearOptions;
    for (int year : years) {
        yearOptions.push_back(
            Record({{"option", QString::number(year)}, {"option_label", Label(QString::number(year))}}));
    }
    const Array filters{Record(
        {{"sort", 0}, {"filter", "year"}, {"filter_label", Label("Year")}, {"filter_options", yearOptions}})};
    // The direction is the value stored under the field's name: `created_at` with false sorts
    // descending and so puts the newest first.
    const auto sort = [](int place, const char* label, const char* field, bool ascending) {
        Object order;
        order[field] = ascending;
        return Record(
            {{"sort", place}, {"label", label}, {"sorts", Array{order}}, {"screen_types", Array()}});
    };
    const Array sorts{sort(0, "Newest", "created_at", false), sort(1, "Oldest", "created_at", true),
                      sort(2, "Name", "name", true)};
    return Record({{"filters", filters}, {"sorts", sorts}, {"upgrade_configs", UpgradeConfigs(catalogue)}});
}

/// Calls `visit` with each variant that `wanted` accepts, with its wave and set.
template <class Wanted, class Visit>
void EachVariant(const Catalogue& catalogue, Wanted wanted, Visit visit) {
    for (const CardSet& set : catalogue.sets) {
        for (const Wave& wave : set.waves) {
            for (const Variant& variant : wave.variants) {
                // The test gets the set and the wave as well, so a caller can select by either of
                // them or by the variant alone.
                if (wanted(set, wave, variant)) {
                    visit(set, wave, variant);
                }
            }
        }
    }
}

// Serves two routes: `wholeSet` takes `set_id` and gives the variants of all waves, otherwise
// `wave_id` selects one wave. Awards are granted first, so that a variant completed since the last
// request already shows its instance. An id that matches nothing gives an empty list and no error.
Json Variants(Call& call, bool wholeSet) {
    GrantEarnedAwards(call);
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    const QString id = RequiredText(call.body, wholeSet ? "set_id" : "wave_id");
    Array variants;
    EachVariant(
        call.Catalogue(),
        [&](const CardSet& set, const Wave& wave, const Variant&) {
            return (wholeSet ? set.id : wave.id) == id;
        },
        [&](const CardSet& set, const Wave& wave, const Variant& variant) {
            variants.push_back(DescribeVariant(call, set, wave, variant, owned));
        });
    return Record({{"variants", variants}});
}

// Grants no awards, as a summary shows none.
Json Summaries(Call& call) {
    const Holdings::ByCard owned = Holdings(call, call.profileId).All();
    const QStringList ids = TextsAt(call.body, "variant_ids");
    Array summaries;
    // The catalogue is walked and not the list of ids, so summaries come in catalogue order, an id
    // given twice yields one summary, and an unknown id is passed over.
    EachVariant(
        call.Catalogue(),
        [&](const CardSet&, const Wave&, const Variant& variant) { return ids.contains(variant.id); },
        [&](const CardSet& set, const Wave& wave, const Variant& variant) {
            // The wave's name is left empty for a set with a single wave, as in the title of an
            // award.
            summaries.push_back(Record({{"set_id", set.id},
                                        {"set_name", set.name},
                                        {"set_image", set.id},
                                        {"wave_id", wave.id},
                                        {"wave_name", set.waves.size() > 1 ? wave.name : QString()},
                                        {"variant_id", variant.id},
                                        {"variant_name", variant.name},
                                        {"max_card_count", static_cast<int>(variant.cardIds.size())},
                                        {"owned_collectibles", OwnedOf(variant, owned)}}));
        });
    return Record({{"summaries", summaries}});
}

// A variant that is not the base of any upgrade is answered with null and not refused. The id has
// to be that of the base variant, since the configurations are keyed by it.
Json UpgradeFilters(Call& call) {
    const Object configs = UpgradeConfigs(call.Catalogue());
    const std::string id = RequiredText(call.body, "variant_id").toStdString();
    const auto found = configs.find(id);
    return Record({{"upgrade_filters", found == configs.end() ? Json(nullptr) : found->value()}});
}

const Service setCollections([](Api& api) {
    api.Post("collections://sets/index", IndexSets);
    api.Get("collections://sets/context", Context);
    api.Post("collections://variants/index", [](Call& call) { return Variants(call, false); });
    api.Post("collections://variants/overall", [](Call& call) { return Variants(call, true); });
    api.Post("collections://variants/summary", Summaries);
    api.Post("collections://upgrade_configs/upgrade_filters", UpgradeFilters);
});

} // namespace
} // namespace Vexlin::Sandbox
