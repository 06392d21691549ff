/*
 * Journey tests for the trophy case, reached through the navigator or a deep link rather than
 * through the profile page. They check the JSON of the find requests for order, page size and
 * filter, and the screen for the grid, the enlarged trophy and the share shelf.
 */
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "features/trophies/data/TrophyService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/scroll/AutoScrollView.h"

namespace Vexlin::Testing {
namespace {

using Trophies::TrophyService;

class TrophyCase : public Journey {
protected:
    // Needs a signed-in launch first. The time stepped after the grid appears lets its request and
    // cells arrive.
    void OpenOwnCase() {
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        Profile::ProfileScreens::GetTrophyScreen());
        WaitFor("TrophyGrid");
        StepTime(2s);
    }

    // Holds the finds since the launch in the order sent, so `back()` is the latest; callers check
    // that there is one before reading it.
    std::vector<SandboxRequest> Finds() { return Requests(TrophyService::FIND_TROPHY_INSTANCES_ENDPOINT); }
};

TEST_F(TrophyCase, TheNewestTrophiesComeFirstInPagesAndATapShowsOneLarge) {
    LaunchSignedIn();
    OpenOwnCase();
    ASSERT_FALSE(Finds().empty());
    const auto body = Finds().back().Json();
    EXPECT_EQ(body.at("page_count"), 150);
    // False stands for descending, which puts the newest trophies first.
    EXPECT_EQ(body.at("sorts").as_array().at(0).at("created_at"), false);
    Screenshot("profile/trophy-case");

    const Ref<AutoScrollView> grid = Find<AutoScrollView>("TrophyGrid");
    ASSERT_FALSE(grid->Cells().isEmpty());
    Tap(grid->Cells().at(0));
    WaitFor("TrophyCarousel");
    StepTime(2s);
    EXPECT_TRUE(Sees(Locator::Containing(Term("Awards/EARNED", {""}).trimmed())));
    Screenshot("profile/trophy-detail");
    Tap("ShareTrophy");
    WaitFor("ShareShelf");
}

TEST_F(TrophyCase, ASearchNarrowsTheCaseByName) {
    LaunchSignedIn();
    OpenOwnCase();
    // Opening the case has already sent a find. Only a larger count proves that `back()` below is
    // the search and not that first request.
    const std::size_t before = Finds().size();
    Type(Locator("Search").In("TrophySearch"), "golden");
    PressEnter();
    StepTime(2s);
    ASSERT_GT(Finds().size(), before);
    EXPECT_FALSE(Finds().back().Json().at("filter_fields").as_object().empty());
}

TEST_F(TrophyCase, LinksOpenTheTrophyCaseAndTheOwnProfile) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("profile", DeepLinkSource::TOASTER)));
    WaitFor("OwnProfile");
    // Followed while the profile is open, so the link must also work from another screen.
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("trophies", DeepLinkSource::TOASTER)));
    WaitFor(Term("NavMenu/TROPHIES"));
}

} // namespace
} // namespace Vexlin::Testing
