#include "engine/records/Json.h"
#include "engine/records/JsonText.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/ScreenUrls.h"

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
    EXPECT_EQ(ToJson(thread["page_count"]), "149");
    EXPECT_EQ(ToJson(thread["include_source"]), "true");
    WaitFor("Agreed, the pull rates feel better this season.");
    StepTime(1s);
    Screenshot("feed/thread");

    Tap("AddPost");
    Tap(Term("Common/Agree"));
    Tap("AddPost");
    Type(Locator("Comment").In("CommentEntryPopup"), "Same here");
    Tap(Locator("Post").In("CommentEntryPopup"));
    WaitUntilTrue("the reply is sent", [&] { return !Requests("feed://feed_posts/reply").empty(); });
    const Value reply = ParseJson(Requests("feed://feed_posts/reply").back().body.toUtf8());
    EXPECT_EQ(ToJson(reply["parent_id"]), R"("feed-thread-welcome-tavion")");
}

} // namespace
} // namespace Vexlin::Testing
