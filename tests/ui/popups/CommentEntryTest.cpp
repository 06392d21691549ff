/*
 * Types into the comment popup and checks when it lets a text through. Posting needs some text,
 * the end of any waiting time and no formatting tags; a refused text leaves the popup open and the
 * callback uncalled.
 */
#include "engine/controls/Button.h"
#include "engine/time/Clock.h"
#include "tests/ui/popups/PopupsTest.h"
#include "ui/popups/comments/CommentEntryPopup.h"

namespace Vexlin::Testing {
namespace {

using CommentEntryTest = PopupsTest;

TEST_F(CommentEntryTest, CountsTheCharactersLeftAndPostsTheText) {
    Open();
    QString posted;
    manager->InstantiateCommentEntry("Add a comment",
                                     {Lifetime::Forever(), [&](const QString& text) { posted = text; }});
    WaitFor("Add a comment");
    EXPECT_TRUE(Sees("200 characters left"));
    EXPECT_FALSE(Find<Button>("Post")->Interactable());
    Type("Comment", "Nice pull!");
    // "Nice pull!" has 10 characters, so 200 becomes 190.
    EXPECT_TRUE(Sees("190 characters left"));
    Screenshot("popups/comment-entry");
    Tap("Post");
    WaitUntilGone("Add a comment");
    EXPECT_EQ(posted, "Nice pull!");
}

TEST_F(CommentEntryTest, RefusesFormattingAndWaitsForItsTime) {
    Open();
    int posts = 0;
    manager->InstantiateCommentEntry("Reply", {Lifetime::Forever(), [&](const QString&) { ++posts; }}, {},
                                     "Big <SIZE=90>news", Clock::UtcNow().AddSeconds(90));
    WaitFor("Reply");
    EXPECT_TRUE(Sees("1:30"));
    // 90 seconds less 31 leaves 59, which shows the minute rolling over to zero. The next 60 pass
    // the end, and the button gets its usual label back.
    StepTime(31s);
    EXPECT_TRUE(Sees("0:59"));
    StepTime(60s);
    ASSERT_TRUE(Sees(Locator::Term("Social/Post")));
    Tap("Post");
    WaitFor(Locator::Term("Feed/INVALID_COMMENT_ENTRY"));
    Tap(Locator::Term("Common/Ok"));
    // Dismissing the message returns to the same entry, so the writer can still correct the text
    // or cancel.
    EXPECT_TRUE(Sees("Reply"));
    EXPECT_EQ(posts, 0);

    Tap("Cancel");
    WaitUntilGone("Reply");
}

} // namespace
} // namespace Vexlin::Testing
