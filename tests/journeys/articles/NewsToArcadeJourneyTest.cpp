#include "features/activity/business/ActivityManager.h"
#include "tests/journeys/arcade/ArcadeJourney.h"

namespace Vexlin {
namespace {

using Testing::Locator;

// A new collector's way through the news and the arcade: the announcement and the news on home, an article's
// reward, the arcade from the menu, and home's counts afterwards.
struct NewsToArcade : Testing::ArcadeJourney {
    int Count(ActivityType type) {
        return Await(Activity::ActivityManager::Instance()->GetRoosterCount(type, false, {})).value_or(-1);
    }
};

TEST_F(NewsToArcade, ANewCollectorReadsClaimsSpinsAndSeesTheCountsFall) {
    LaunchAsGuest();
    ScrollTo(Locator::Containing("Are you enjoying the latest update?"), "HomeList");
    ScrollTo(Locator("SpotlightArticle").In("NewsSpotlight"), "HomeList");
    StepTime(2s);
    Screenshot("journey/home");
    const int unread = Count(ActivityType::Articles);
    const int spins = Count(ActivityType::Spin);
    EXPECT_EQ(unread, 12);
    ASSERT_GT(spins, 0);

    Tap(Locator(Term("Home/VIEW_ALL")).In("NewsSpotlight"));
    WaitFor(Locator("Article").In("Articles"));
    Tap(Locator("Article").In("Articles").Nth(1));
    WaitFor("ClaimReward");
    // Its pictures come in first, and the page grows with them.
    StepTime(2s);
    ScrollTo(Locator("ClaimReward").Nth(0), "ArticlePage");
    Tap(Locator("ClaimReward").Nth(0));
    WaitUntilTrue("the claim",
                  [&] { return Requests("articles://claimable_widget_instances/claim").size() == 1; });
    FinishCelebration();
    WaitFor(Locator::Containing(Term("Awards/CLAIMED").section(" ", 0, 0)));
    PressBack();
    WaitFor(Locator("Article").In("Articles"));

    Tap("Menu");
    Tap(Term("NavMenu/ARCADE"));
    WaitFor("Spin");
    WaitUntilTrue("the prizes", [&] { return Requests("arcade://tbr/get_wallet").size() >= 1; });
    StepTime(1s);
    sandbox.Control("arcade_prize", {{"prize_index", 0}});
    Tap("Spin");
    WaitUntilTrue("the play", [&] { return Requests("arcade://arcade_instances/play").size() == 1; });
    StepTime(6s);
    FinishCelebration();
    StepTime(1s);
    Screenshot("journey/arcade");

    Tap("Home");
    WaitFor("HomeList");
    StepTime(2s);
    Screenshot("journey/home-after");
    EXPECT_EQ(Count(ActivityType::Articles), unread - 1);
    EXPECT_LT(Count(ActivityType::Spin), spins);
}

} // namespace
} // namespace Vexlin
