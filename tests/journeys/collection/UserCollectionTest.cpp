#include "cards/collectibles/CollectibleService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Collectibles::CollectibleService;
using UserCollection = Journey;

TEST_F(UserCollection, TheOwnCollectionHasOnePagePerParallelEachPagedBySeventyFive) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("collection", DeepLinkSource::LINK_WIDGET)));
    WaitUntilTrue("the index", [&] { return !Requests(CollectibleService::BinderIndexEndpoint).empty(); });
    WaitUntilTrue("a page of cards",
                  [&] { return !Requests(CollectibleService::BinderFindEndpoint).empty(); });
    StepTime(5s);
    Screenshot("collection/mine");
    EXPECT_EQ(Requests(CollectibleService::BinderIndexEndpoint).size(), 1);
    const auto find = Requests(CollectibleService::BinderFindEndpoint).front().Json();
    EXPECT_EQ(find.at("page_count"), 75);
}

} // namespace
} // namespace Vexlin::Testing
