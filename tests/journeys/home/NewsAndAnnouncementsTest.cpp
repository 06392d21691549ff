#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

struct NewsAndAnnouncements : Testing::Journey {};

TEST_F(NewsAndAnnouncements, HomeAsksAboutTheUpdateAndShowsTheNews) {
    LaunchSignedIn("DemoCollector");
    WaitFor("AnnouncementSpotlight");
    WaitFor(Locator::Containing("Are you enjoying the latest update?"));
    Screenshot("home/announcement");

    Tap("AnnouncementNo");
    WaitFor(Locator::Containing("Which of the following could use the most improvement?"));
    EXPECT_EQ(CountSeen("PollOption"), 8);
    Screenshot("home/announcement-poll");
    Tap(Locator("NAVIGATION"));
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("Announcements.FeedbackReceived"), 1);
    EXPECT_EQ(Analytics().Count("poll1_992019.navigation"), 1);
    EXPECT_FALSE(Sees(Locator::Containing("Are you enjoying the latest update?")));

    ScrollTo("NewsSpotlight", "HomeList");
    WaitFor(Locator("SpotlightArticle").In("NewsSpotlight"));
    StepTime(2s);
    Screenshot("home/news");
    Tap(Locator("SpotlightArticle").In("NewsSpotlight").Nth(0));
    WaitFor("ArticleBody");
    EXPECT_EQ(Analytics().Count("homescreen.article.view"), 2);
}

} // namespace
} // namespace Vexlin
