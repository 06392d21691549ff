/*
 * Checks which choices in the sort and filter popup make the collection ask for cards again.
 * Cancelling and switching the tags must send nothing, while a filter must show up in the index
 * request and stay in that of a later search.
 */
#include "cards/collectibles/CollectibleService.h"
#include "tests/journeys/collection/CollectionJourney.h"

namespace Vexlin::Testing {
namespace {

using CollectionSortFilter = CollectionJourney;

TEST_F(CollectionSortFilter, TheGridsSortButtonOpensThePopupAndCancelLeavesTheGridAsItWas) {
    OpenOwnCollection();
    OpenSortFilter();
    Screenshot("collection/sort-filter");
    const size_t before = Requests(Collectibles::CollectibleService::BinderFindEndpoint).size();
    Tap(Term("Common/Cancel"));
    WaitUntilGone("Choices");
    StepTime(1s);
    EXPECT_EQ(Requests(Collectibles::CollectibleService::BinderFindEndpoint).size(), before)
        << "a cancelled choice asks nothing";
}

TEST_F(CollectionSortFilter, SwitchingOnlyTheTagsKeepsTheChosenFiltersForLaterSearches) {
    using Collectibles::CollectibleService;
    // Reads the latest index request on each call, so it follows new requests as they come. At
    // least one must be on record, since back() needs an element.
    const auto filters = [&] {
        return Requests(CollectibleService::BinderIndexEndpoint)
            .back()
            .Json()
            .at("filter_fields")
            .as_object();
    };
    OpenOwnCollection();
    ChooseInSortFilter(Locator("Scoring").In("Filters"));
    WaitUntilTrue("the filtered pages", [&] { return filters().contains("is_scoring"); });
    StepTime(2s);
    // Taken once the filter's own request is out, so that it isn't blamed on the tags.
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();

    ChooseInSortFilter(Locator(Term("Cards/SHOW_TAGS")).In("CustomOptions"));
    WaitUntilGone("Choices");
    StepTime(1s);
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), indices) << "only the tags changed";
    EXPECT_TRUE(Analytics().Metadata("collection.toggle_tags_eyes_button").contains("'tags_on':'False'"));

    Type("CollectionSearch", "a");
    PressEnter();
    WaitUntilTrue("the search",
                  [&] { return Requests(CollectibleService::BinderIndexEndpoint).size() > indices; });
    // The wait has just seen a newer index request, so these are the filters sent since the search
    // was entered.
    EXPECT_TRUE(filters().contains("is_scoring")) << "the search keeps the chosen filter";
}

} // namespace
} // namespace Vexlin::Testing
