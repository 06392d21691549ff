#include "cards/collectibles/CollectibleService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using CollectionSortFilter = Journey;

TEST_F(CollectionSortFilter, TheGridsSortButtonOpensThePopupAndCancelLeavesTheGridAsItWas) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionSortFilter");
    StepTime(3s);
    Tap("CollectionSortFilter");
    WaitFor("Choices");
    StepTime(1s);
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
    const auto filters = [&] {
        return Requests(CollectibleService::BinderIndexEndpoint)
            .back()
            .Json()
            .at("filter_fields")
            .as_object();
    };
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitFor("CollectionSortFilter");
    StepTime(3s);
    Tap("CollectionSortFilter");
    WaitFor("Choices");
    StepTime(1s);
    ScrollTo(Locator("Scoring").In("Filters"), "Choices");
    Tap(Locator("Scoring").In("Filters"));
    Tap("Accept");
    WaitUntilTrue("the filtered pages", [&] { return filters().contains("is_scoring"); });
    StepTime(2s);
    const size_t indices = Requests(CollectibleService::BinderIndexEndpoint).size();

    Tap("CollectionSortFilter");
    WaitFor("Choices");
    StepTime(1s);
    ScrollTo(Locator(Term("Cards/SHOW_TAGS")).In("CustomOptions"), "Choices");
    Tap(Locator(Term("Cards/SHOW_TAGS")).In("CustomOptions"));
    Tap("Accept");
    WaitUntilGone("Choices");
    StepTime(1s);
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), indices) << "only the tags changed";
    EXPECT_TRUE(Analytics().Metadata("collection.toggle_tags_eyes_button").contains("'tags_on':'False'"));

    Type("CollectionSearch", "a");
    PressEnter();
    WaitUntilTrue("the search",
                  [&] { return Requests(CollectibleService::BinderIndexEndpoint).size() > indices; });
    EXPECT_TRUE(filters().contains("is_scoring")) << "the search keeps the chosen filter";
}

} // namespace
} // namespace Vexlin::Testing
