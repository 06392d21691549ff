/*
 * Sends a signed-in user a push message marked as opened, then checks that its link is followed
 * and its opening is tracked once with the message's title, text and link.
 */
#include "platform/device/Device.h"
#include "tests/support/app/Journey.h"
#include "tests/support/app/TrackedEvents.h"
#include "ui/messaging/FirebaseMessagingManager.h"

namespace Vexlin::Testing {
namespace {

using PushMessage = Journey;

TEST_F(PushMessage, OpenedFromTheTrayFollowsItsLinkAndIsReported) {
    LaunchSignedIn();
    // The manager may not exist yet, so a null instance counts as no token. The message below is
    // addressed to a token, so sending waits for one.
    WaitUntilTrue("the device has its push token", [] {
        const auto messaging = FirebaseMessagingManager::Instance();
        return messaging && !messaging->CachedMessagingToken().isEmpty();
    });

    sandbox.Control("push_message", {{"token", ("desktop-" + Device::Id()).toStdString()},
                                     {"title", "A new set"},
                                     {"body", "Open the store"},
                                     {"data", {{"deeplink", "store"}}},
                                     {"opened", true}});
    WaitUntilTrue("the message is reported",
                  [] { return TrackedEvents().Count("notification.clicked") == 1; });

    EXPECT_EQ(
        TrackedEvents().Metadata("notification.clicked"),
        "{'notification_type':'remote','notification_title':'A new set','notification_text':'Open the store',"
        "'notification_deeplink':'store'}");
    // The log is read without a wait of its own: the link must be processed by the time the event
    // is counted.
    EXPECT_TRUE(LogLines().contains("Deep link processing: host='store', args=[''], clearStack=True"));
}

} // namespace
} // namespace Vexlin::Testing
