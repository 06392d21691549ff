#include "features/sets/data/SetCollectionService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Sets::SetCollectionService;
using SetCollection = Journey;

TEST_F(SetCollection, TheSetsLinkShowsTheUsersSetsAndTheModeSwitchShowsAll) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("sets", DeepLinkSource::LINK_WIDGET)));
    WaitFor("Crests");
    const auto index = Requests(SetCollectionService::GetSetsEndpoint);
    ASSERT_FALSE(index.empty());
    EXPECT_EQ(index.back().Json().at("mode"), "mine");
    EXPECT_EQ(index.back().Json().at("page_count"), 100);
    EXPECT_FALSE(Requests(SetCollectionService::SetsContextEndpoint).empty());
    EXPECT_TRUE(Sees(Locator::Containing(" ET")));
    EXPECT_EQ(Analytics().Count("sets.filter"), 0) << "the first mode is not a change";
    StepTime(2s);
    Screenshot("sets/collection-mine");

    Tap("SetMode");
    Tap(Term("Sets/ALL_SETS"));
    WaitFor("Horizon");
    EXPECT_EQ(Requests(SetCollectionService::GetSetsEndpoint).back().Json().at("mode"), "all");
    EXPECT_EQ(Analytics().Count("sets.filter"), 1);
    Screenshot("sets/collection-all");

    Type("SetSearch", "zzz");
    PressEnter();
    WaitFor(Term("Sets/NO_SETS_FOUND"));
    EXPECT_EQ(Requests(SetCollectionService::GetSetsEndpoint).back().Json().at("search"), "zzz");
    Screenshot("sets/collection-none");
}

TEST_F(SetCollection, TheAwardsLinkListsProgressAndSearchesByTitle) {
    LaunchSignedIn();
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("awards", DeepLinkSource::LINK_WIDGET)));
    WaitFor("AwardProgressRow");
    StepTime(2s);
    Screenshot("sets/award-progress");
    Type("AwardSearch", "velocity");
    PressEnter();
    WaitFor("Velocity set award");
    StepTime(1s);
    const auto progress = Requests("collections://set_award/progress");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().Json().at("filter_fields").at("title").at("like"), "velocity");
    EXPECT_EQ(CountSeen("AwardProgressRow"), 1);
    Screenshot("sets/award-progress-search");
}

} // namespace
} // namespace Vexlin::Testing
