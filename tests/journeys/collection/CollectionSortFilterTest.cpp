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

} // namespace
} // namespace Vexlin::Testing
