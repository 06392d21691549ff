#pragma once

#include "engine/events/Lifetime.h"
#include "engine/tasks/Task.h"
#include "platform/notifications/DeviceNotifications.h"

#include <functional>
#include <map>

namespace Vexlin {

/// The system's notifications on the desktop, kept by the app itself. Scheduled notifications wait in a file
/// of the data folder and appear when they are due while the app runs, or at its next start when their time
/// has passed. A notification that appears goes to `Show`, which the app turns into a banner; a tap on it
/// raises the window with its intent. The permission is asked of the user through `AskUser`, which the app
/// answers with `SetPermission`, and the settings page is the same sheet; it starts allowed.
class LocalDeviceNotifications : public DeviceNotifications, public LifetimeOwner {
public:
    static constexpr auto FileName = "scheduled_notifications.json";

    /// The one that `DeviceNotifications::System()` answers.
    static LocalDeviceNotifications& Instance();

    /// Loads what an earlier run scheduled, and starts watching the clock.
    LocalDeviceNotifications();
    ~LocalDeviceNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const DeviceNotification& notification, const QString& channelId) override;
    void SendWithExplicitId(const DeviceNotification& notification, const QString& channelId,
                            int id) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<NotificationIntent> LastNotificationIntent() const override;

    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    /// The same stand-in as the question.
    void OpenSettingsPage() override;
    /// The user's answer, also from the app's stand-in for the system's settings page.
    void SetPermission(NotificationPermission answer);

    /// Scheduled, by number; what has appeared is no longer here.
    const std::map<int, DeviceNotification>& Scheduled() const { return scheduled; }
    /// Shows every notification that is due now.
    void FireDue();
    /// The user tapped the notification of this number.
    void Tap(int id);

    /// Shows a notification that has appeared. Without one, the notification is only logged.
    std::function<void(int id, const DeviceNotification& notification)> Show;
    /// Shows the permission question. Without one, the permission is allowed at once.
    std::function<void()> AskUser;

private:
    Task<> WatchTheClock();
    void Load();
    void Store() const;
    void Appear(int id, const DeviceNotification& notification);

    std::map<QString, NotificationChannel> channels;
    std::map<int, DeviceNotification> scheduled;
    /// What appeared in this run, for a tap.
    std::map<int, DeviceNotification> shown;
    std::optional<NotificationIntent> lastIntent;
    NotificationPermission permission = NotificationPermission::Allowed;
    int nextSystemId = 1000;
};

} // namespace Vexlin
