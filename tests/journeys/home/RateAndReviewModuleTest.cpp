#include "features/announcements/business/AnnouncementManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

using Testing::Locator;

// The edition whose home has modules asks about the update in the older rate-the-app module.
struct RateAndReviewModule : Testing::Journey {};

TEST_F(RateAndReviewModule, ThePromptLeadsToThePollOrAReviewAndGoesOnceAnswered) {
    LaunchSignedIn("DemoCollector", {.edition = "Vesk"});
    ScrollTo(Locator::Containing("Are you enjoying the latest update?"), "HomeList");
    StepTime(1s);
    Screenshot("home/rate-module");
    EXPECT_FALSE(Sees("AnnouncementSpotlight"));

    // No: the poll, eight answers in order; back leads to the question, and the page is kept.
    Tap("RateNo");
    WaitFor(Locator::Containing("Which of the following could use the most improvement?"));
    ScrollTo(Locator("LEAVE A REVIEW"), "HomeList");
    StepTime(1s);
    EXPECT_EQ(CountSeen("RateOption"), 8);
    EXPECT_TRUE(Sees("LEAVE A REVIEW"));
    Screenshot("home/rate-module-poll");
    const QString id = Announcements::AnnouncementManager::RATE_AND_REVIEW_ID;
    EXPECT_EQ(Announcements::AnnouncementManager::Instance()->GetAnnouncementState(id), 2);
    EXPECT_EQ(Analytics().Count(id + ".page_0.negative"), 1);
    Tap(Locator("RateBack").In("RatePoll"));
    WaitFor(Locator::Containing("Are you enjoying the latest update?"));
    EXPECT_EQ(Announcements::AnnouncementManager::Instance()->GetAnnouncementState(id), 0);

    // Yes, then sure: the store's review page, and the module goes for good.
    Tap("RateYes");
    WaitFor(Locator::Containing("Would you like to review the app?"));
    EXPECT_EQ(Analytics().Count(id + ".page_0.positive"), 1);
    Tap(Locator("SURE!"));
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("Announcements.RatedApp"), 1);
    EXPECT_TRUE(openedUrls.contains("https://www.vexlin.test/apps/vesk/review"));
    EXPECT_FALSE(Sees("RateAndReviewModule"));
    EXPECT_TRUE(Announcements::AnnouncementManager::Instance()->GetAnnouncementDismissed(id));
}

} // namespace
} // namespace Vexlin
