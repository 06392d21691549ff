/*
 * Schedules notifications in one object and picks them up in a second, as two runs of the app
 * would, with the engine's clock deciding which are due. Permission is kept between the runs as
 * well and governs whether a due one is shown. Hooks stand in for the display and for the question
 * to the user.
 */
#include "platform/notifications/LocalDeviceNotifications.h"

#include "engine/time/Clock.h"
#include "tests/support/engine/EngineTest.h"

namespace Vexlin::Testing {
namespace {

using DeviceNotificationsTest = EngineTest;

DeviceNotification At(DateTime time, const QString& title) {
    DeviceNotification notification;
    notification.Title = title;
    notification.IntentData = R"({"deeplink":"home"})";
    notification.FireTime = time;
    return notification;
}

TEST_F(DeviceNotificationsTest, ScheduledOnesWaitAcrossRunsAndAppearWhenDue) {
    QList<int> shown;
    {
        // The block destroys this object before the next is made, so what the second knows must
        // have been stored.
        LocalDeviceNotifications earlier;
        earlier.RegisterChannel({.Id = "vexlin"});
        earlier.SendWithExplicitId(At(Clock::UtcNow().AddMinutes(1), "soon"), "vexlin", 1);
        earlier.SendWithExplicitId(At(Clock::UtcNow().AddHours(2), "later"), "vexlin", 2);
        // Sending under an id already in use replaces the waiting one, so id 2 now fires after
        // three hours.
        earlier.SendWithExplicitId(At(Clock::UtcNow().AddHours(3), "replaced"), "vexlin", 2);
        earlier.SendWithExplicitId(At(Clock::UtcNow().AddHours(3), "cancelled"), "vexlin", 3);
        earlier.Cancel(3);
        earlier.SetPermission(NotificationPermission::Denied);
    }
    StepTime(2min);

    // The next start shows what has come due, and keeps the rest.
    LocalDeviceNotifications later;
    later.Show = [&](int id, const DeviceNotification&) { shown.append(id); };
    // Two minutes have passed, so id 1 is due, but permission is denied. It is neither shown now
    // nor kept until permission is given.
    later.FireDue();
    EXPECT_EQ(later.Permission(), NotificationPermission::Denied);
    EXPECT_TRUE(shown.isEmpty());
    later.SetPermission(NotificationPermission::Allowed);
    // Already a second overdue, so it is shown at once without FireDue.
    later.SendWithExplicitId(At(Clock::UtcNow().AddSeconds(-1), "now"), "vexlin", 4);
    EXPECT_EQ(shown, QList<int>({4}));
    ASSERT_EQ(later.Scheduled().size(), 1u);
    EXPECT_EQ(later.Scheduled().at(2).Title, "replaced");

    later.Tap(4);
    ASSERT_TRUE(later.LastNotificationIntent());
    EXPECT_EQ(later.LastNotificationIntent()->IntentData, R"({"deeplink":"home"})");
    later.Show = {};
}

TEST_F(DeviceNotificationsTest, TheQuestionWaitsForTheUsersAnswer) {
    LocalDeviceNotifications device;
    int asked = 0;
    device.AskUser = [&] { ++asked; };
    device.RequestPermission();
    EXPECT_EQ(device.Permission(), NotificationPermission::Pending);
    device.SetPermission(NotificationPermission::DeniedDontAskAgain);
    device.OpenSettingsPage();
    // Opening the settings page asks through the same hook as the request did.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(device.Permission(), NotificationPermission::DeniedDontAskAgain);
}

} // namespace
} // namespace Vexlin::Testing
