/*
 * Shows the details of a notification and checks what its two buttons send. Deleting goes out as a
 * `DeleteNotificationEvent` on the global dispatcher, not through a callback, so the test listens
 * there and gathers the ids in a list.
 */
#include "ui/popups/info/NotificationDetailsPopup.h"
#include "core/events/GlobalEventDispatcher.h"
#include "tests/ui/popups/PopupsTest.h"

namespace Vexlin::Testing {
namespace {

using NotificationDetails = PopupsTest;

TEST_F(NotificationDetails, DeleteSendsTheIdOnceAndCloseSendsNothing) {
    Open();
    QStringList deleted;
    GlobalEventDispatcher::Dispatcher().AddListener<DeleteNotificationEvent>(
        Lifetime::Forever(),
        [&](const DeleteNotificationEvent& event) { deleted.append(event.notificationId); });

    manager->ShowNotificationDetailsPopup("Trade accepted", "FoilFinder took your offer.", "Dec 29, 2026",
                                          "n-7");
    WaitFor("NotificationDetailsPopup");
    EXPECT_EQ(TextOf("Title"), "Trade accepted");
    EXPECT_EQ(TextOf("Date"), "Dec 29, 2026");
    Screenshot("popups/notification-details");
    Tap("Close");
    WaitUntilGone("NotificationDetailsPopup");
    // Closing n-7 sends no event, so the list starts empty for the second popup.
    EXPECT_TRUE(deleted.isEmpty());

    manager->ShowNotificationDetailsPopup("Mail", "<b>Not markup</b>", "Dec 28, 2026", "n-8");
    WaitFor("NotificationDetailsPopup");
    // The body is shown as plain text: the tags appear as written instead of making it bold.
    EXPECT_EQ(TextOf("Details"), "<b>Not markup</b>");
    Tap("Delete");
    WaitUntilGone("NotificationDetailsPopup");
    // Comparing the whole list proves a single event with the right id; a second one would make it
    // longer.
    EXPECT_EQ(deleted, QStringList{"n-8"});
}

} // namespace
} // namespace Vexlin::Testing
