#pragma once

#include "engine/events/Lifetime.h"
#include "engine/records/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "platform/notifications/DeviceNotifications.h"

#include <optional>

namespace Vexlin::Notifications {

/// What every manager of the device's notifications does: keeps the numbers of the notifications it has
/// scheduled, across restarts, posts and cancels them on its channel, and follows the deep link of the one
/// that the user tapped to open the app.
class LocalNotificationScheduler {
public:
    static constexpr auto ID_KEY = "id";
    static constexpr auto TIME_KEY = "time";
    static constexpr auto DEEPLINK_KEY = "deeplink";
    static constexpr auto LARGE_ICON = "large_icon";
    static constexpr auto SMALL_ICON = "small_icon";
    static constexpr auto LOCAL = "local";

    /// Its subscriptions end with `owner`.
    LocalNotificationScheduler(DeviceNotifications& device, Lifetime owner);
    virtual ~LocalNotificationScheduler() = default;

    /// Loads the pending notifications, registers the channel, follows a tap that launched the app, and
    /// follows later taps as the app comes back to the front.
    virtual void ConfigureLocalNotifications();

    /// Gives the id the smallest number that no other pending id holds. Nothing when it is pending already.
    void AddPendingNotificationIdToList(const QString& id);
    /// What was scheduled under the id stays scheduled.
    void RemovePendingNotificationIdFromList(const QString& id);
    void CancelPendingNotification(const QString& id);
    /// Cancels every pending id that contains `type`.
    void CancelNotificationType(const QString& type);
    /// Off cancels everything that the app has scheduled.
    void HandleNotificationsEnabled(bool enabled);

    /// {key: value, "id": id}; an empty id becomes a new GUID.
    static QString BuildIntentData(const QString& key, const QString& value, const QString& id);
    /// Posts at `time`, under the id's number, or under one the system picks when there is no id or the
    /// notification comes from a push message. Nothing is posted without intent data.
    void HandleCreateNotification(DateTime time, const QString& title, const QString& body,
                                  const std::optional<QString>& intentData, const QString& id,
                                  bool fromRemote);
    /// Posts a push message that arrived while the app is in front.
    void ShowRemoteTextNotification(const QString& title, const QString& body, const QString& deepLink);
    /// Follows the deep link of the notification that last opened the app, once per tap.
    void HandleNotificationDeeplink();

    const QString& NotificationKey() const { return notificationKey; }
    const StringMap<int>& PendingNotifications() const { return pendingNotifications; }

protected:
    DeviceNotifications& device;
    Lifetime owner;

private:
    void StorePendingNotifications();

    QString notificationKey;
    StringMap<int> pendingNotifications;
    QString lastClickedId;
    QString lastClickedTime;
};

} // namespace Vexlin::Notifications
