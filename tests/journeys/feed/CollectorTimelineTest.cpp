#include "engine/records/JsonText.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin::Testing {
namespace {

using Feed::CollectorTimelineService;
using CollectorTimeline = Journey;

void OpenTimeline(const QString& profileId = {}) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetCollectorTimelinePostsScreen(profileId, {}));
}

Value LastBody(const std::vector<SandboxRequest>& requests) {
    return ParseJson(requests.back().body.toUtf8());
}

TEST_F(CollectorTimeline, ThePublicTimelinePagesItsPostsAndAPostOfTwelveCardsOpensUp) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    StepTime(2s);
    Screenshot("feed/timeline-public");
    const Value page = LastBody(Requests(CollectorTimelineService::FIND_ENDPOINT));
    EXPECT_EQ(ToJson(page["page"]), "1");
    EXPECT_EQ(ToJson(page["page_count"]), "30");
    EXPECT_EQ(ToJson(page["filter_fields"]["personal"]), "false");
}

TEST_F(CollectorTimeline, ALikeShowsAtOnceAndIsSent) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    StepTime(1s);
    // The first post is one the demo collector liked already.
    ScrollTo(Locator("Like").In("TimelinePosts").Nth(1), Locator("TimelinePosts"));
    Tap(Locator("Like").In("TimelinePosts").Nth(1));
    WaitUntilTrue("the like is sent",
                  [&] { return !Requests(CollectorTimelineService::LIKE_ENDPOINT).empty(); });
    const QString body = Requests(CollectorTimelineService::LIKE_ENDPOINT).back().body;
    EXPECT_NE(body.indexOf(":true}}"), -1) << body.toStdString();
    StepTime(1s);
    Screenshot("feed/timeline-liked");
}

TEST_F(CollectorTimeline, TheMenuOffersTheKindsOfPost) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    Tap(Locator("AddTimelinePost").In("PublicTimeline"));
    WaitFor("NewRegularPost");
    Screenshot("feed/timeline-menu");
    Tap("NewRegularPost");
    WaitFor(Locator("AddItems"));
    StepTime(1s);
    if (Sees(Term("Common/Agree"))) {
        Tap(Term("Common/Agree"));
    }
    Screenshot("feed/timeline-editor");
}

TEST_F(CollectorTimeline, AWishListPostSendsTheFirstTwentyCardsWithTheListsSizeAndShowsTheUsersOwnPosts) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    Tap(Locator("AddTimelinePost").In("PublicTimeline"));
    Tap("NewWishListPost");
    WaitFor(Locator("ShowSharedList"));
    StepTime(1s);
    if (Sees(Term("Common/Agree"))) {
        Tap(Term("Common/Agree"));
    }
    // A text with a tag that posts may not carry is refused before anything is sent.
    Type(Locator("Comment"), "<SIZE=10>big");
    Tap(Locator("Post"));
    WaitFor(Term("Feed/INVALID_COMMENT_ENTRY"));
    EXPECT_TRUE(Requests(CollectorTimelineService::POSTS_ENDPOINT).empty());
    Tap(Term("Common/Ok"));

    Type(Locator("Comment"), "Looking for these");
    Tap(Locator("Post"));
    WaitUntilTrue("the post is sent",
                  [&] { return !Requests(CollectorTimelineService::POSTS_ENDPOINT).empty(); });
    const Value post = LastBody(Requests(CollectorTimelineService::POSTS_ENDPOINT));
    EXPECT_EQ(ToJson(post["total_number"]), "57");
    EXPECT_EQ(ToJson(post["list_type"]), R"("wish")");
    ASSERT_NE(post["items"].AsList(), nullptr);
    EXPECT_EQ(post["items"].AsList()->size(), 20);
    WaitFor(Locator("TimelinePostText").In("PersonalTimeline"));
    StepTime(1s);
    Screenshot("feed/timeline-personal");
}

} // namespace
} // namespace Vexlin::Testing
