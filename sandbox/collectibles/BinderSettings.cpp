/*
 * Builds the description of the binder's screens: which categories, sorts and filters each offers
 * and which search mode it uses. Static tables hold the layout, and the catalogue adds the
 * parallels to filter by. Modes and keys have to be names that BinderSearch understands, because
 * they return in search requests. CategoryField reads the same category table to turn a sort back
 * into the field it groups by.
 */
#include "sandbox/collectibles/BinderSettings.h"

#include "sandbox/frame/ApiError.h"
#include "sandbox/wording/Wording.h"

namespace Vexlin::Sandbox {
namespace {

// One way to split the binder into pages.
struct Category {
    const char* name;
    const char* label;
    // The field whose value all cards of a page share.
    const char* field;
    // The field that puts the pages in order. For a parallel this is its place in the table, since
    // ids would not sort as the catalogue does.
    const char* sortKey;
};

constexpr Category Categories[] = {
    {"PARALLEL", "Parallel", "parallel_id", "parallel"},
    {"AFFILIATION", "Team", "affiliation_id", "affiliation"},
    {"DESIGNATION", "Position", "designation_id", "designation"},
    {"LEAGUE", "League", "league_id", "league"},
    {"YEAR", "Year", "year", "year"},
};

struct Screen {
    const char* key;
    // One of the modes that BinderSearch::IsInMode accepts; other names are refused there.
    const char* mode;
    // Keys of entries in Filters, offered ahead of the common ones.
    QStringList extraFilters;
};

// Rows without a list get no extra filters. "THEY_NEED" makes BinderSearch search the caller's
// cards even though the request names the partner, which fits the screen for giving cards away.
const Screen Screens[] = {
    {"ALL_COLLECTION", "all", {"NEED"}},
    {"MY_COLLECTION", "mine"},
    {"MY_LOCKED", "locked"},
    {"MY_FAVORITED", "favorites"},
    {"MY_WISHLIST", "wishlist", {"NEED"}},
    {"MY_FLAGGED", "flagged"},
    {"MY_TRADELIST", "tradelist"},
    {"OTHER_COLLECTION", "mine", {"NEED"}},
    {"OTHER_LOCKED", "locked", {"NEED"}},
    {"OTHER_FAVORITED", "favorites", {"NEED"}},
    {"OTHER_WISHLIST", "wishlist"},
    {"OTHER_TRADELIST", "tradelist", {"NEED"}},
    {"TRADE_GET_TARGETED", "unlocked", {"NEED"}},
    {"TRADE_GET_BLIND", "all", {"NEED"}},
    {"TRADE_GIVE_TARGETED", "unlocked", {"THEY_NEED"}},
    {"TRADE_GIVE_BLIND", "unlocked"},
    {"FUSION", "unlocked"},
    {"CONTEST_LINEUP", "mine"},
    {"CURATED_COLLECTION", "mine"},
    {"SET_VARIANTS", "all", {"NEED"}},
    {"sets", "all", {"NEED"}},
    {"upgradeables", "upgradeables"},
};

Object Label(const QString& english) {
    return Record({{"EN", english},
                   {"DE", Reworded(english, Language::German)},
                   {"ES", Reworded(english, Language::Spanish)}});
}

// The keys stay in the order given, so a later one can settle ties left by an earlier one.
Object Sort(const char* label, std::initializer_list<std::pair<const char*, bool>> keys) {
    const auto option = [](const auto& key) {
        return Record({{"SORT_KEY", key.first}, {"OPTION", key.second}});
    };
    return Record({{"SORT_LABEL", Label(label)}, {"SORT_OPTIONS", ListOf(keys, option)}});
}

// Checklist numbers start again in every set, so that sort puts the set first. Names go by the
// secondary name first, which is the last name on a player's card.
Object Sorts() {
    return Record({
        {"RECENT", Sort("Recently Acquired", {{"acquired", false}})},
        {"NAME", Sort("Name", {{"secondary_name", true}, {"primary_name", true}})},
        {"CHECKLIST", Sort("Checklist", {{"set_id", true}, {"checklist_num", true}})},
        {"RARITY", Sort("Rarity", {{"visible_count", true}})},
        {"BOOST", Sort("Boost", {{"boost", false}})},
        {"DUPLICATES", Sort("Duplicates", {{"duplicates", false}})},
    });
}

// Option values are JSON because some fields compare texts and others booleans.
Object Filter(const char* field, const std::vector<std::pair<Json, QString>>& options) {
    const auto describe = [](const auto& option) {
        return Record({{"OPTION", option.first}, {"OPTION_LABEL", Label(option.second)}});
    };
    return Record({{"FILTER_KEY", field}, {"FILTER_OPTIONS", ListOf(options, describe)}});
}

Object Filters(const Catalogue& catalogue) {
    // Parallels are read from the catalogue, so a new one appears here by itself; the other
    // options are fixed.
    std::vector<std::pair<Json, QString>> parallels;
    for (const Parallel& parallel : catalogue.parallels) {
        parallels.emplace_back(ToJson(parallel.id), parallel.name);
    }
    return Record({
        {"PARALLEL", Filter("parallel_id", parallels)},
        {"AVAILABILITY", Filter("availability", {{"for_sale", "For Sale"}, {"sold_out", "Sold Out"}})},
        {"SCORING", Filter("is_scoring", {{true, "Scoring"}})},
        {"AWARD", Filter("is_award", {{true, "Awards"}})},
        {"NEED", Filter("need", {{true, "I Need"}})},
        {"THEY_NEED", Filter("they_need", {{true, "They Need"}})},
    });
}

Object DescribeScreen(const Screen& screen) {
    // Only the keys are listed, and every screen offers all sorts; their details appear once,
    // under "binder_sorts".
    const Array sorts = ListOf(Sorts(), [](const auto& sort) { return sort.key(); });
    const auto describe = [&](const Category& category) {
        QStringList filters =
            screen.extraFilters + QStringList{"PARALLEL", "AVAILABILITY", "SCORING", "AWARD"};
        // Within a category its own filter would be pointless, as all cards of a page share the
        // value. MY_WISHLIST by PARALLEL offers NEED, AVAILABILITY, SCORING and AWARD; by YEAR it
        // keeps PARALLEL as well.
        filters.removeAll(category.name);
        return Record({{"CATEGORY", category.name}, {"SORTS", sorts}, {"FILTERS", filters}});
    };
    return Record({{"MODE", screen.mode}, {"CATEGORIES", ListOf(Categories, describe)}});
}

} // namespace

Object BinderSettings(const Catalogue& catalogue) {
    Object categories;
    for (const Category& category : Categories) {
        categories[category.name] = Record(
            {{"LABEL", category.label}, {"FILTER_KEY", category.field}, {"SORT_KEY", category.sortKey}});
    }
    Object screens;
    for (const Screen& screen : Screens) {
        screens[screen.key] = DescribeScreen(screen);
    }
    return Record({{"binder_categories", categories},
                   {"binder_filters", Filters(catalogue)},
                   {"binder_sorts", Sorts()},
                   {"screens", screens}});
}

// For example, "affiliation" gives "affiliation_id". The result points to a string literal, so it
// stays valid after the call.
std::string_view CategoryField(std::string_view sortKey) {
    for (const Category& category : Categories) {
        if (sortKey == category.sortKey) {
            return category.field;
        }
    }
    throw ApiError::Invalid(QString("No category sorts by \"%1\"").arg(ToText(sortKey)));
}

} // namespace Vexlin::Sandbox
