/*
 * Checks the parts of the home screen that lead into the timeline: the strip of posts and the
 * recently collected cards. Each test waits for DPMSpotlight before it looks at anything else, and
 * those that tap scroll HomeList to their target first. What shows is then set against the
 * sandbox's requests or the recorded analytics.
 */
#include "features/feed/business/CollectorTimelineService.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using HomeSpotlights = Journey;

TEST_F(HomeSpotlights, TheTimelineStripShowsTwoAuthorsAndOpensTheTimeline) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    WaitFor("DPMSpotlight");
    ScrollTo(Locator("TimelineSpotlightPost").Nth(0), "HomeList");
    StepTime(1s);
    Screenshot("feed/home-timeline-strip");
    EXPECT_EQ(CountSeen(Locator("TimelineSpotlightPost")), 2);
    // Read before the tap below opens the full timeline, so the first request is the strip's own.
    // It asks for 2 posts, the same number as is seen.
    const QString body = Requests(Feed::CollectorTimelineService::FIND_ENDPOINT).front().body;
    EXPECT_NE(body.indexOf(R"("page_count":2)"), -1) << body.toStdString();
    ScrollTo(Locator("RecentlyCollectedCard").Nth(0), "HomeList");
    StepTime(1s);
    Screenshot("feed/home-recently-collected");
    Tap(Locator("TimelineSpotlightPost").Nth(0));
    WaitFor(Locator("TimelinePostText").Nth(0));
}

TEST_F(HomeSpotlights, ARecentlyCollectedCardOpensAndGoesToTheTimeline) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    WaitFor("DPMSpotlight");
    ScrollTo(Locator("RecentlyCollectedCard").Nth(0), "HomeList");
    StepTime(1s);
    Tap(Locator("RecentlyCollectedCard").Nth(0));
    WaitFor(Locator("Share"));
    StepTime(1s);
    Tap(Locator("Share"));
    Tap(Term("CollectorTimeline/SHARE_ON_TIMELINE"));
    WaitFor(Locator("AddItems"));
    Tap(Term("Common/Agree"));
    StepTime(1s);
    Screenshot("feed/card-to-timeline");
    EXPECT_EQ(Analytics().Count("card.add_to_new_timeline_post_clicked"), 1);
}

TEST_F(HomeSpotlights, AnEditionWithoutATimelineHidesItsStrip) {
    // No edition is named, so the launch uses the default one, which must neither show the strip
    // nor ask for its posts.
    LaunchSignedIn("DemoCollector");
    WaitFor("DPMSpotlight");
    StepTime(1s);
    EXPECT_FALSE(Sees("TimelineSpotlight"));
    EXPECT_TRUE(Requests(Feed::CollectorTimelineService::FIND_ENDPOINT).empty());
}

} // namespace
} // namespace Vexlin::Testing
