/*
 * Drives the home screen through its update question, news and campaigns, and checks what the user
 * sees against the requests the sandbox received and the analytics recorded. The campaign tests
 * follow one number, the claimable count, from a server answer to the badge that reads it through
 * ActivityManager. They count requests to my_home before and after the badge is asked, which tells
 * a count that was handed on from one that was fetched anew. Prepared answers and holds are set
 * before the launch when the launch itself sends the request.
 */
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
    // The count is taken after scrolling to the review entry, and it fails on a missing answer as
    // well as on a surplus one.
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
    // Without this check, two missing counts could compare equal below and the test would pass
    // with no count at all.
    ASSERT_TRUE(claimable);
    EXPECT_EQ(
        Await(Activity::ActivityManager::Instance()->GetRoosterCount(ActivityType::Campaigns, false, {})),
        claimable);
    // Still one request: the badge was served from the answer that filled home's spotlight.
    EXPECT_EQ(Requests(MyHome).size(), 1u);
}

TEST_F(NewsAndAnnouncements, ACampaignsCountReportedWhileHomesAnswerIsOnItsWayIsAskedForAgain) {
    constexpr auto MyHome = "campaigns://campaigns/my_home";
    sandbox.HoldNext(MyHome);
    LaunchSignedIn("DemoCollector");
    StepUntilHeld();
    // A campaign's news comes while home's campaigns are on their way: the badge asks at once and hears of
    // nine, and home's answer, asked for before the news, may not count it.
    sandbox.AnswerNext(
        MyHome, {{"status", 200}, {"data", {{"campaigns", boost::json::array()}, {"claimable_count", 9}}}},
        200, 2);
    const auto activity = Activity::ActivityManager::Instance();
    activity->RefreshActivity(ActivityType::Campaigns, 1, true);
    WaitUntilTrue("the badge's own ask", [&] { return Requests(MyHome).size() == 2; });
    // Lets the badge's own answer land first, so that home's older answer is the last to arrive
    // once it is released.
    StepTime(1s);
    sandbox.ReleaseAnswers();
    ScrollTo(Locator("SpotlightCampaign").In("CampaignSpotlight"), "HomeList");
    StepTime(2s);
    // The three are home's held request, the badge's ask after RefreshActivity, and the one that
    // home's late answer sets off.
    EXPECT_EQ(Requests(MyHome).size(), 3u) << "home's answer makes the badge ask again";
    EXPECT_EQ(Await(activity->GetRoosterCount(ActivityType::Campaigns, false, {})), 9);
}

TEST_F(NewsAndAnnouncements, TheActivityRowsCampaignCountsAlsoGiveTheBadgeItsCount) {
    constexpr auto CampaignActivity = "campaigns://campaigns/activity";
    constexpr auto MyHome = "campaigns://campaigns/my_home";
    // Seven and two differ from each other and from their sum, so a badge of 7 can only have come
    // from claimable_count.
    sandbox.AnswerNext(CampaignActivity,
                       {{"status", 200}, {"data", {{"claimable_count", 7}, {"new_campaigns", 2}}}});
    // With home's campaigns module off, its spotlight cannot be what supplies the count, which
    // leaves the activity row's answer as the source under test.
    LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\nHomeModule_Campaigns = Off\n"});
    WaitFor(Term("Home/PULL_TO_REFRESH"));
    StepTime(2s);
    const auto activity = Activity::ActivityManager::Instance();
    // Taken as a baseline rather than assumed to be zero; the test is about the badge adding no
    // request of its own.
    const size_t asked = Requests(MyHome).size();
    EXPECT_EQ(Await(activity->GetRoosterCount(ActivityType::Campaigns, false, {})), 7);
    EXPECT_EQ(Requests(MyHome).size(), asked) << "the badge has its count from the row's answer";
}

} // namespace
} // namespace Vexlin
