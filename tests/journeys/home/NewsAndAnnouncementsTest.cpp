#include "features/activity/business/ActivityManager.h"
#include "features/campaigns/business/CampaignManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct NewsAndAnnouncements : Testing::Journey {};

TEST_F(NewsAndAnnouncements, HomeAsksAboutTheUpdateAndShowsTheNews) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator::Containing("Are you enjoying the latest update?"), "HomeList");
    Screenshot("home/announcement");

    Tap("AnnouncementNo");
    WaitFor(Locator::Containing("Which of the following could use the most improvement?"));
    ScrollTo("AnnouncementReview", "HomeList");
    EXPECT_EQ(CountSeen("PollOption"), 8);
    Screenshot("home/announcement-poll");
    ScrollTo(Locator("NAVIGATION"), "HomeList", Testing::User::Direction::Down);
    Tap(Locator("NAVIGATION"));
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("Announcements.FeedbackReceived"), 1);
    EXPECT_EQ(Analytics().Count("poll1_992019.navigation"), 1);
    EXPECT_FALSE(Sees(Locator::Containing("Are you enjoying the latest update?")));

    ScrollTo(Locator("SpotlightArticle").In("NewsSpotlight"), "HomeList");
    ScrollTo("StoreSpotlight", "HomeList");
    StepTime(2s);
    Screenshot("home/news");
    Tap(Locator("Welcome, collectors!").In("NewsSpotlight"));
    WaitFor("ArticleBody");
    EXPECT_EQ(Analytics().Count("homescreen.article.view"), 2);
}

TEST_F(NewsAndAnnouncements, HomeShowsTheCampaignsTheServerPicks) {
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("SpotlightCampaign").In("CampaignSpotlight"), "HomeList");
    StepTime(2s);
    Screenshot("home/campaigns");
    EXPECT_FALSE(Requests("campaigns://campaigns/my_home").empty());
}

TEST_F(NewsAndAnnouncements, TheCampaignsAnswerAlsoGivesTheBadgeItsCountWithoutAskingAgain) {
    constexpr auto MyHome = "campaigns://campaigns/my_home";
    LaunchSignedIn("DemoCollector");
    ScrollTo(Locator("SpotlightCampaign").In("CampaignSpotlight"), "HomeList");
    StepTime(2s);
    EXPECT_EQ(Requests(MyHome).size(), 1u);
    const std::optional<int> claimable = Campaigns::CampaignManager::Instance()->GetCampaignCount();
    ASSERT_TRUE(claimable);
    EXPECT_EQ(
        Await(Activity::ActivityManager::Instance()->GetRoosterCount(ActivityType::Campaigns, false, {})),
        claimable);
    EXPECT_EQ(Requests(MyHome).size(), 1u);
}

} // namespace
} // namespace Vexlin
