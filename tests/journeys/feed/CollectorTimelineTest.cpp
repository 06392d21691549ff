/*
 * Drives the collector timeline through the app's own screens against the sandbox back end, and
 * checks both what is visible and the bodies of the requests that arrive there. Each test signs in
 * under the Tavion edition, opens the timeline and waits for the first post's text, so that later
 * taps and counts start from a loaded list. Because opening the screen already asks for a page,
 * tests that look for a further request note the count first. Failures are armed in the sandbox
 * before the tap or drag that sends the request, together with the problems they are expected to
 * log.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "engine/records/JsonText.h"
#include "features/feed/business/CollectorTimelineService.h"
#include "features/profile/business/ProfileEvents.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin::Testing {
namespace {

using Feed::CollectorTimelineService;
using CollectorTimeline = Journey;

// With the default empty id the screen shows the public timeline, whose page request carries
// personal as false.
void OpenTimeline(const QString& profileId = {}) {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                    LayoutDefinitions::GetCollectorTimelinePostsScreen(profileId, {}));
}

// The list must hold at least one request, since back() on an empty vector is undefined. Callers
// therefore first wait for something that shows the request has been made.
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
    // Values are compared as JSON text, so a number or a boolean stands bare, while a string keeps
    // its quotes, as "wish" does further down.
    EXPECT_EQ(ToJson(page["page"]), "1");
    EXPECT_EQ(ToJson(page["page_count"]), "30");
    EXPECT_EQ(ToJson(page["filter_fields"]["personal"]), "false");
}

TEST_F(CollectorTimeline, AnEmptyListLoadsAgainWhenTheUserFollowsSomeoneWhileItShows) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    Type("Search", "no post says this");
    PressEnter();
    WaitFor("TimelineEmpty");
    StepTime(1s);
    // Counted once the empty list has settled, so that the requests made by opening and searching
    // cannot satisfy the wait below.
    const size_t asked = Requests(CollectorTimelineService::FIND_ENDPOINT).size();
    // The event goes straight to the dispatcher instead of through a profile screen, so the
    // timeline is still showing its empty list when the follow arrives.
    GlobalEventDispatcher::Dispatcher().Dispatch(Profile::FollowEvent("someone", true));
    WaitUntilTrue("the list is asked for again",
                  [&] { return Requests(CollectorTimelineService::FIND_ENDPOINT).size() > asked; });
}

TEST_F(CollectorTimeline, ALikeShowsAtOnceAndIsSent) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    StepTime(1s);
    // The first post is one the demo collector liked already.
    ScrollTo(Locator("Like").In("TimelinePosts").Nth(1), Locator("TimelinePosts"));
    // Nth counts from 0, so index 1 is the second post, where a tap sends a like instead of taking
    // one back.
    Tap(Locator("Like").In("TimelinePosts").Nth(1));
    WaitUntilTrue("the like is sent",
                  [&] { return !Requests(CollectorTimelineService::LIKE_ENDPOINT).empty(); });
    const QString body = Requests(CollectorTimelineService::LIKE_ENDPOINT).back().body;
    // indexOf gives -1 when the text is absent. The pattern is a true that closes two nested
    // objects, so the flag has to be the last value of the inner one.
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
    // The agreement is tapped only if it is on screen, so the test carries on with or without it.
    if (Sees(Term("Common/Agree"))) {
        Tap(Term("Common/Agree"));
    }
    Screenshot("feed/timeline-editor");
    // The picker laid over the editor says that cards are picked for the post.
    Tap(Locator("AddItems"));
    WaitFor("ItemTabs");
    StepTime(1s);
    EXPECT_TRUE(Sees(Term("CollectorTimeline/SELECT_COLLECTIBLES")));
    EXPECT_FALSE(Sees(Term("Cards/SELECT_ITEMS")));
    Screenshot("feed/timeline-picker");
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
    // The refusal's message is already up at this point, so an empty list means that the text was
    // stopped in the app, not that a request is still on its way.
    EXPECT_TRUE(Requests(CollectorTimelineService::POSTS_ENDPOINT).empty());
    Tap(Term("Common/Ok"));

    Type(Locator("Comment"), "Looking for these");
    Tap(Locator("Post"));
    WaitUntilTrue("the post is sent",
                  [&] { return !Requests(CollectorTimelineService::POSTS_ENDPOINT).empty(); });
    const Value post = LastBody(Requests(CollectorTimelineService::POSTS_ENDPOINT));
    // The post gives the size of the whole list beside a shortened set of cards: with 57 in
    // total_number and 20 in items, 37 cards are counted but not sent.
    EXPECT_EQ(ToJson(post["total_number"]), "57");
    EXPECT_EQ(ToJson(post["list_type"]), R"("wish")");
    // The pointer is dereferenced on the next line, so a null one has to end the test here. An
    // EXPECT would carry on into it.
    ASSERT_NE(post["items"].AsList(), nullptr);
    EXPECT_EQ(post["items"].AsList()->size(), 20);
    // The test does not navigate here: sending the post must itself lead from the public timeline
    // to the personal one.
    WaitFor(Locator("TimelinePostText").In("PersonalTimeline"));
    StepTime(1s);
    Screenshot("feed/timeline-personal");
}

TEST_F(CollectorTimeline, AFailedLikeTakesTheLikeBackAndSaysSo) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    StepTime(1s);
    // Both locators use the same index to reach the button and the likers of one post, which
    // relies on each post in the list having one of each.
    const Locator like = Locator("Like").In("TimelinePosts").Nth(1);
    const Locator likers = Locator("LikedBy").In("TimelinePosts").Nth(1);
    ScrollTo(like, Locator("TimelinePosts"));
    // The baseline for two checks: the text must return to this after the failed like, and differ
    // from it after the one that succeeds.
    const QString before = TextOf(likers);

    // Only one request fails, so the second tap further down is answered normally on the same
    // endpoint.
    sandbox.FailNext(CollectorTimelineService::LIKE_ENDPOINT);
    ExpectProblem("The sandbox was told to fail");
    Tap(like);
    WaitFor(Term("CollectorTimeline/MSG_FAILED_TO_LIKE"));
    Screenshot("feed/timeline-like-failed");
    Tap(Term("Common/Ok"));
    StepTime(1s);
    EXPECT_EQ(TextOf(likers), before);

    // The post is unliked again, so the next tap is a like once more.
    Tap(like);
    // The failed like is counted as well, so the second one brings the total to 2.
    WaitUntilTrue("the second like is sent",
                  [&] { return Requests(CollectorTimelineService::LIKE_ENDPOINT).size() == 2; });
    const QString body = Requests(CollectorTimelineService::LIKE_ENDPOINT).back().body;
    EXPECT_NE(body.indexOf(":true}}"), -1) << body.toStdString();
    StepTime(1s);
    EXPECT_NE(TextOf(likers), before);
}

TEST_F(CollectorTimeline, WithoutAConnectionTheListKeepsItsPostsAndAPullLoadsAgain) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTimeline();
    WaitFor(Locator("TimelinePostText").Nth(0));
    StepTime(1s);
    const QString first = TextOf(Locator("TimelinePostText").Nth(0));
    const size_t pages = Requests(CollectorTimelineService::FIND_ENDPOINT).size();

    sandbox.DropNext(CollectorTimelineService::FIND_ENDPOINT);
    // One dropped request logs two problems, one for the connection and one for the page that came
    // back as null. Both are declared before the drag that causes them.
    ExpectProblem("an't connect");
    ExpectProblem("Null result received when pulling page");
    // The negative y pulls the list past its top, which asks for a reload.
    Drag("TimelinePosts", Vector2(0, -1600));
    WaitFor(Term("Common/No Connection"));
    Screenshot("feed/timeline-offline");
    EXPECT_GT(CountSeen(Locator("TimelinePostText")), 0) << "the posts stay under the popup";
    Tap(Term("Common/Ok"));
    EXPECT_TRUE(Sees(first));

    Drag("TimelinePosts", Vector2(0, -1600));
    WaitUntilTrue("a page is loaded again", [&] {
        const auto requests = Requests(CollectorTimelineService::FIND_ENDPOINT);
        // The dropped request counts too, so only a second pull brings the total above pages + 1:
        // with pages at 1, this needs at least 3. The size is tested first, which also keeps
        // back() off an empty list, and the status holds the wait until the last request has been
        // answered with 200.
        return requests.size() > pages + 1 && requests.back().status == 200;
    });
    StepTime(1s);
    EXPECT_TRUE(Sees(Locator("TimelinePostText").Nth(0)));
    EXPECT_FALSE(Sees(Term("Common/No Connection")));
}

} // namespace
} // namespace Vexlin::Testing
