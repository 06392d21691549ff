// What reaches the app's notifications from outside: the push messages of the deployment's address, the
// intent data that a tapped notification hands back, and the numbers of the pending notifications as the
// preferences kept them.

#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "features/notifications/business/LocalNotificationScheduler.h"
#include "platform/messaging/LocalPushMessaging.h"
#include "tests/fuzz/FuzzInput.h"

#include <set>

using namespace Vexlin;
using namespace Vexlin::Notifications;
using namespace Vexlin::Fuzzing;

namespace {

/// The device's tray: it keeps what was posted and hands back the intent of the last one, as if tapped.
class Tray : public DeviceNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    int Send(const DeviceNotification& notification, const QString&) override {
        posted.append(notification);
        return int(posted.size());
    }
    void SendWithExplicitId(const DeviceNotification& notification, const QString&, int) override {
        posted.append(notification);
    }
    void Cancel(int) override {}
    void CancelAll() override {}
    std::optional<NotificationIntent> LastNotificationIntent() const override { return tapped; }
    NotificationPermission Permission() const override { return NotificationPermission::Allowed; }
    void RequestPermission() override {}
    void OpenSettingsPage() override {}

    QList<DeviceNotification> posted;
    std::optional<NotificationIntent> tapped;
};

struct Owner : LifetimeOwner {};

/// A message that arrives while the app is in front is posted as it came, its deep link in its intent;
/// tapped, the intent is followed once.
void ReadPushAnswer(const QByteArray& answer) {
    const auto messages = LocalPushMessaging::ReadMessages(answer);
    if (!messages) {
        return;
    }
    const Owner owner;
    Tray tray;
    LocalNotificationScheduler scheduler(tray, &owner);
    for (const PushMessage& message : *messages) {
        if (!message.Notification) {
            continue;
        }
        const QString deepLink = message.Data.Get(LocalNotificationScheduler::DEEPLINK_KEY);
        scheduler.ShowRemoteTextNotification(message.Notification->Title, message.Notification->Body,
                                             deepLink);
        if (tray.posted.isEmpty()) {
            Fail("A push message was not posted.", answer);
        }
        const DeviceNotification& posted = tray.posted.last();
        if (posted.Title != message.Notification->Title || posted.Text != message.Notification->Body) {
            Fail("A push message was posted with other words than it came with.", answer);
        }
        const auto intent = TryFromJson<StringMap<QString>>(posted.IntentData);
        if (!intent || intent->Get(LocalNotificationScheduler::DEEPLINK_KEY) != deepLink) {
            Fail("A posted push message does not lead where it was sent to.", posted.IntentData.toUtf8());
        }
        tray.tapped =
            NotificationIntent{.Title = posted.Title, .Text = posted.Text, .IntentData = posted.IntentData};
        scheduler.HandleNotificationDeeplink();
        scheduler.HandleNotificationDeeplink();
    }
}

/// Whatever a tapped notification hands back is followed or refused, never more than once.
void ReadIntent(const QByteArray& intentData) {
    const Owner owner;
    Tray tray;
    LocalNotificationScheduler scheduler(tray, &owner);
    tray.tapped = NotificationIntent{.IntentData = QString::fromUtf8(intentData)};
    scheduler.HandleNotificationDeeplink();
    scheduler.HandleNotificationDeeplink();
}

/// The pending numbers as stored, however broken: a new notification still gets a number of its own.
void ReadPending(const QByteArray& stored) {
    NorkaPlayerPrefs::pendingNotificationIds.SetValue(QString::fromUtf8(stored));
    const Owner owner;
    Tray tray;
    LocalNotificationScheduler scheduler(tray, &owner);
    scheduler.ConfigureLocalNotifications();
    const StringMap<int> before = scheduler.PendingNotifications();
    const QString id = "fuzz-new-notification";
    if (before.Contains(id)) {
        return;
    }
    scheduler.AddPendingNotificationIdToList(id);
    const int* number = scheduler.PendingNotifications().Find(id);
    if (!number) {
        Fail("A new notification got no number.", stored);
    }
    for (const auto& [other, taken] : before) {
        if (taken == *number) {
            Fail("A new notification got the number of a pending one.", stored);
        }
    }
    scheduler.CancelNotificationType("fuzz");
    if (scheduler.PendingNotifications().Contains(id)) {
        Fail("A cancelled notification is still pending.", stored);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader readers[] = {ReadPushAnswer, ReadIntent, ReadPending};
    ReadWithOneOf(readers, data, size);
    return 0;
}
