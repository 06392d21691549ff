/*
 * Walks through the threads inbox, a thread with its replies, and the deep link that leads to
 * them. Two tests open the inbox as a screen of its own, while the third goes through
 * DeepLinkManager and lands inside the mail. Threads are picked by their position in the list, so
 * the tests depend on the order of the sandbox's data.
 */
#include "engine/records/Json.h"
#include "engine/records/JsonText.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include <QRegularExpression>
#include <QSet>

namespace Vexlin::Testing {
namespace {

using Threads = Journey;

void OpenInbox() {
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, LayoutDefinitions::GetThreadsStandalone());
}

TEST_F(Threads, TheInboxMarksTheUnreadThreadAndOpeningItShowsTheRootAndItsReplies) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenInbox();
    WaitFor(Locator("PostText").Nth(0));
    StepTime(1s);
    Screenshot("feed/threads-inbox");
    EXPECT_TRUE(Sees(Locator("Unread").Nth(0)));

    Tap(Locator("Thread").Nth(0));
    WaitUntilTrue("the thread is asked for",
                  [&] { return !Requests("feed://feed_posts/show_thread").empty(); });
    const Value thread = ParseJson(Requests("feed://feed_posts/show_thread").front().body.toUtf8());
    // The root comes along through include_source, so 149 replies and the root make a first page
    // of 150 posts.
    EXPECT_EQ(ToJson(thread["page_count"]), "149");
    EXPECT_EQ(ToJson(thread["include_source"]), "true");
    WaitFor("Agreed, the pull rates feel better this season.");
    StepTime(1s);
    Screenshot("feed/thread");

    // Agreeing does not go on to the composer, so AddPost is tapped a second time.
    Tap("AddPost");
    Tap(Term("Common/Agree"));
    Tap("AddPost");
    Type(Locator("Comment").In("CommentEntryPopup"), "Same here");
    Tap(Locator("Post").In("CommentEntryPopup"));
    WaitUntilTrue("the reply is sent", [&] { return !Requests("feed://feed_posts/reply").empty(); });
    const Value reply = ParseJson(Requests("feed://feed_posts/reply").back().body.toUtf8());
    EXPECT_EQ(ToJson(reply["parent_id"]), R"("feed-thread-welcome-tavion")");
}

TEST_F(Threads, TheLongThreadShowsEveryReplyOnceAndInOrderWhileScrolling) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    OpenInbox();
    const QString root = "Post your best pull of the week below.";
    WaitFor(root);
    StepTime(1s);
    // The inbox lists the short thread, active today, above this one.
    Tap(Locator("Thread").Nth(1));
    WaitFor(Locator::Containing("Pull number 1:"));

    // Each reply is numbered; the pages of the thread meet after 149 replies and again every 150.
    const QRegularExpression numbered("^Pull number (\\d+):");
    QList<int> order;
    // order keeps each number at its first sighting over all drags, while onScreen starts afresh
    // for each view. A reply that is still visible after a drag is therefore fine, but the same
    // number twice in one view is not. The limit of 120 drags ends the loop if reply 160 never
    // appears, and the comparison after it then fails.
    for (int drag = 0; drag < 120 && !order.contains(160); ++drag) {
        QSet<int> onScreen;
        for (const QString& text : VisibleTexts(Locator("FeedPosts"))) {
            // A text such as "Pull number 12: ..." yields 12. Texts without a number, the root's
            // among them, are skipped.
            const QRegularExpressionMatch match = numbered.match(text);
            if (!match.hasMatch()) {
                continue;
            }
            const int number = match.captured(1).toInt();
            EXPECT_FALSE(onScreen.contains(number)) << "reply " << number << " shows twice";
            onScreen.insert(number);
            if (!order.contains(number)) {
                order.append(number);
            }
        }
        // The drag has to stay shorter than the visible part of the list, or replies that pass
        // between two looks would be missing from order.
        Drag("FeedPosts", Vector2(0, 900));
    }
    Screenshot("feed/thread-long-end");
    QList<int> expected;
    for (int number = 1; number <= 160; ++number) {
        expected.append(number);
    }
    // Comparing whole lists catches gaps and swaps alike: with 150 seen before 149, order would
    // hold the same 160 numbers and still differ.
    EXPECT_EQ(order, expected);
    for (const SandboxRequest& page : Requests("feed://feed_posts/show_thread")) {
        EXPECT_EQ(page.status, 200) << page.body.toStdString();
    }
}

TEST_F(Threads, TheThreadsLinkOpensTheMailOnItsThreadsTab) {
    LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
    ASSERT_TRUE(Await(DeepLinkManager::Navigate("threads", DeepLinkSource::LINK_WIDGET)));
    WaitFor(Locator("Thread").Nth(0));
    StepTime(1s);
    Screenshot("feed/threads-link");
    // The mail's tabs, not the threads alone.
    EXPECT_TRUE(Sees(Term("NavMenu/NOTIFICATIONS")));
}

} // namespace
} // namespace Vexlin::Testing
