/*
 * Drives the trade feed through listing, searching, reporting and posting, with and without a
 * working back end. A comment goes from the guidelines, agreed to once, through the composer popup
 * to the sandbox, and a successful one starts a cool-down that the composer shows when it is next
 * opened. The tests read the sent requests back by endpoint to check the filters, the sorting and
 * the feed that a comment belongs to.
 */
#include "engine/records/JsonText.h"
#include "features/trade/presentation/TradeScreens.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

namespace Vexlin::Testing {
namespace {

using TradeFeed = Journey;

void OpenTradeFeed() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, Trade::TradeScreens::GetTradeFeedScreen());
}

TEST_F(TradeFeed, ListsTheTradeFeedNewestFirstAndPostsAComment) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTradeFeed();
    WaitFor(Locator("PostText").Nth(0));
    StepTime(1s);
    Screenshot("feed/trade-feed");

    // Opening the feed looks its definition up exactly once. The ASSERT also guards the back()
    // below, which needs an entry.
    ASSERT_EQ(Requests("feed://feed_definitions/find").size(), 1U);
    const Value definitions = ParseJson(Requests("feed://feed_definitions/find").back().body.toUtf8());
    EXPECT_EQ(ToJson(definitions["filter_fields"]["source"]), R"("trading")");
    const Value page = ParseJson(Requests("feed://feed_posts/find_feed").back().body.toUtf8());
    EXPECT_EQ(ToJson(page["page_count"]), "150");
    // The false beside created_at asks for descending order, which puts the newest post first.
    EXPECT_EQ(ToJson(page["sorts"]), R"([{"created_at":false}])");

    // The first tap shows the guidelines; once agreed to, the next opens the composer.
    Tap("AddPost");
    Tap(Term("Common/Agree"));
    Tap("AddPost");
    WaitFor(Term("Trades/PLUS_TRADE_POST"));
    Screenshot("feed/trade-compose");
    Type(Locator("Comment").In("CommentEntryPopup"), "Nice card");
    Tap(Locator("Post").In("CommentEntryPopup"));
    WaitUntilTrue("the comment is sent", [&] { return !Requests("feed://feed_posts/post").empty(); });
    const Value posted = ParseJson(Requests("feed://feed_posts/post").back().body.toUtf8());
    EXPECT_EQ(ToJson(posted["comment"]), R"("Nice card")");
    EXPECT_EQ(ToJson(posted["feed_definition_id"]), R"("feed-trading-tavion")");
    WaitFor("Nice card");

    // The next comment waits for the feed's cool-down.
    Tap("AddPost");
    WaitFor(Term("Trades/PLUS_TRADE_POST"));
    StepTime(1s);
    // Only the start of the countdown is matched, as in 0:28 or 0:24, because the exact second
    // depends on how long the steps before it took.
    WaitFor(Locator::Containing("0:2"));
    Screenshot("feed/trade-cooldown");
    PressBack();
}

TEST_F(TradeFeed, SearchesTheLoadedPostsAndReportsOne) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTradeFeed();
    WaitFor(Locator("PostText").Nth(0));
    const size_t pages = Requests("feed://feed_posts/find_feed").size();
    Type("FeedSearch", "gold");
    StepTime(1s);
    // The search filters what is already loaded: a page request sent in the second since the
    // typing would raise this count.
    EXPECT_EQ(Requests("feed://feed_posts/find_feed").size(), pages);
    Screenshot("feed/trade-search");

    // The search text is still in place, so this reports the first of the posts that it left in
    // the list.
    Tap(Locator("Flag").Nth(0));
    WaitFor(Term("Social/Flag Comment?"));
    Tap(Term("Common/Ok"));
    WaitFor(Term("Social/Comment Reported"));
    const Value flagged = ParseJson(Requests("feed://feed_posts/flag").back().body.toUtf8());
    EXPECT_EQ(ToJson(flagged["flag"]), "true");
}

TEST_F(TradeFeed, ACommentSentWithoutAConnectionIsReportedAndStartsNoCoolDown) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenTradeFeed();
    WaitFor(Locator("PostText").Nth(0));
    Tap("AddPost");
    Tap(Term("Common/Agree"));
    Tap("AddPost");
    WaitFor(Term("Trades/PLUS_TRADE_POST"));
    // Armed after the feed has loaded and for one request only, so the second comment below goes
    // through on the same endpoint.
    sandbox.DropNext("feed://feed_posts/post");
    ExpectProblem("an't connect");
    ExpectProblem("Failed to post comment");
    Type(Locator("Comment").In("CommentEntryPopup"), "Lost in the tunnel");
    Tap(Locator("Post").In("CommentEntryPopup"));
    WaitFor(Term("Common/Ok"));
    Screenshot("feed/trade-comment-offline");
    Tap(Term("Common/Ok"));
    StepTime(1s);
    // The lost comment must not stay in the list as if it had been posted.
    EXPECT_FALSE(Sees("Lost in the tunnel"));

    // Nothing was posted, so the composer takes the next comment at once.
    Tap("AddPost");
    WaitFor(Term("Trades/PLUS_TRADE_POST"));
    StepTime(1s);
    // The text that proves the cool-down in the first test must be missing here after the same
    // one-second step.
    EXPECT_FALSE(Sees(Locator::Containing("0:2")));
    Type(Locator("Comment").In("CommentEntryPopup"), "Back above ground");
    Tap(Locator("Post").In("CommentEntryPopup"));
    WaitFor("Back above ground");
}

TEST_F(TradeFeed, AnEditionWithoutATradeFeedSaysItCouldNotLoadItWithoutAPopup) {
    LaunchSignedIn("DemoCollector", {.edition = "Brask"});
    // The failed page is logged as a problem, but the user is told of it inside the feed, not by a
    // popup.
    ExpectProblem("Null result received when pulling page");
    OpenTradeFeed();
    WaitFor("FeedFailed");
    StepTime(1s);
    Screenshot("feed/trade-feed-none");
    EXPECT_TRUE(Sees(Term("Feed/FAILED_TO_LOAD")));
    EXPECT_FALSE(Sees(Term("Common/Ok")));
    const std::vector<SandboxRequest> pages = Requests("feed://feed_posts/find_feed");
    // The page is asked for even in this edition and answered with a status other than 200.
    // Without any request back() would be undefined, so an empty list ends the test.
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.back().status, 200);
}

} // namespace
} // namespace Vexlin::Testing
