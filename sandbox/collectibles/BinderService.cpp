/*
 * Serves the binder's requests: searching cards, listing the pages of a category and setting
 * marks. Searches build a BinderSearch from the request and return its result, while marks go
 * straight to the caller's holdings. The five marking routes share SetMarks and differ only in the
 * mark bound to it.
 */
#include "sandbox/collectibles/BinderSearch.h"
#include "sandbox/collectibles/BinderSettings.h"
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

// Applies to each kind of mark separately.
constexpr int MarkLimit = 5000;
constexpr int DefaultRecentCount = 20;

Json FindCards(const Call& call, const Object& request) {
    Page page = BinderSearch(call, request).Find();
    return Record({{"collectible_definitions", std::move(page.records)}, {"total_count", page.total}});
}

Json RecentlyAcquired(Call& call) {
    // Only the page size is taken from the request. No profile is named, so the search covers the
    // caller's own cards.
    return FindCards(call, Record({{"mode", "mine"},
                                   {"sorts", Array(1, Record({{"acquired", false}}))},
                                   {"page_count", IntAt(call.body, "page_count", DefaultRecentCount)}}));
}

/// The pages of a category, which the request names as its sort; without one, the cards themselves.
Json Index(Call& call) {
    const Query query(call.body);
    // The sort names the category and its field gives the values: sorting by "parallel" lists the
    // values of "parallel_id". A sort that belongs to no category is an error.
    const std::string_view field = query.sorts.empty() ? "id" : CategoryField(query.sorts.front().field);
    return Record({{"index", BinderSearch(call, call.body).ValuesOf(field)}});
}

Json SetMarks(Mark mark, Call& call) {
    Holdings holdings(call, call.profileId);
    const Object& preferences = ObjectAt(call.body, "preferences");
    int changed = 0;
    for (const auto& preference : preferences) {
        const bool isSet = FlagAt(preferences, preference.key());
        // A full list changes nothing: the answer then says so with no change and nothing remaining.
        if (isSet && holdings.CountMarked(mark) >= MarkLimit) {
            continue;
        }
        changed += holdings.SetMark(ToText(preference.key()), mark, isSet);
    }
    const int total = holdings.CountMarked(mark);
    return Record(
        {{"count", changed}, {"total_count", total}, {"remaining_count", std::max(0, MarkLimit - total)}});
}

const Service binder([](Api& api) {
    api.Post("collectibles://collectible_binder/find", [](Call& call) { return FindCards(call, call.body); });
    api.Post("collectibles://collectible_binder/index", Index);
    api.Get("collectibles://collectible_binder/recently_acquired", RecentlyAcquired);
    api.Post("collectibles://collectible_binder/favorite", std::bind_front(SetMarks, Mark::Favorite));
    api.Post("collectibles://collectible_binder/lock", std::bind_front(SetMarks, Mark::Locked));
    api.Post("collectibles://collectible_binder/wishlist", std::bind_front(SetMarks, Mark::Wishlist));
    api.Post("collectibles://collectible_binder/tradelist", std::bind_front(SetMarks, Mark::Tradelist));
    api.Post("collectibles://collectible_binder/flag", std::bind_front(SetMarks, Mark::Flagged));
});

} // namespace
} // namespace Vexlin::Sandbox
