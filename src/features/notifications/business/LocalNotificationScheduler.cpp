/*
 * Keeps a map from text ids to the numbers under which the device knows its notifications, and
 * stores it in the preferences so that one scheduled before a restart can still be cancelled after
 * it. A caller with an id of its own first makes it pending and then posts under it. Each posted
 * notification carries a JSON intent with an id and a time; after a tap the device hands that
 * intent back, and its deep link goes to the navigation. ConfigureLocalNotifications has to come
 * before the first post, because it fills the map and the channel id that posting uses.
 */
#include "features/notifications/business/LocalNotificationScheduler.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/events/MonoEventSender.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/records/Json.h"
#include "engine/text/Guid.h"
#include "engine/time/Clock.h"
#include "ui/navigation/NavigationManager.h"

#include <set>

namespace Vexlin::Notifications {
namespace {

/// Intent data as the app writes it: an object of texts.
std::optional<StringMap<QString>> ParseIntent(const QString& intentData) {
    return TryFromJson<StringMap<QString>>(intentData);
}

NotificationChannel Channel(const QString& id) {
    NotificationChannel channel;
    channel.Id = id;
    channel.Name = "Notification Channel";
    channel.Description = "Handles local app notifications";
    channel.Importance = NotificationImportance::High;
    channel.ShowsBadge = true;
    channel.Vibrates = true;
    channel.ShowsLights = false;
    channel.BypassesDoNotDisturb = false;
    channel.LockScreenVisibility = NotificationVisibility::Private;
    return channel;
}

} // namespace

// Nothing is loaded or subscribed here; that waits for ConfigureLocalNotifications, which is
// virtual, and a call from this constructor would not reach a derived manager's override.
LocalNotificationScheduler::LocalNotificationScheduler(DeviceNotifications& device, Lifetime owner)
    : device(device), owner(std::move(owner)) {}

void LocalNotificationScheduler::ConfigureLocalNotifications() {
    if (const QString stored = NorkaPlayerPrefs::pendingNotificationIds.Value(); !stored.isEmpty()) {
        if (const std::optional<StringMap<int>> parsed = TryFromJson<StringMap<int>>(stored)) {
            pendingNotifications = *parsed;
        } else {
            // A broken record would stop the channel from ever being registered: start afresh instead.
            VELog::LogError("The pending notifications could not be read; starting without them: " + stored);
            pendingNotifications = {};
            StorePendingNotifications();
        }
    }
    // The same id registers the channel here and addresses it in each later post, so it is kept in
    // a member.
    notificationKey = ConfigManager::Get<QString>(ConfigSection::Notifications, "Id", "");
    device.RegisterChannel(Channel(notificationKey));
    HandleNotificationDeeplink();
    // The flag is ignored, so losing focus runs the handler as well as gaining it. Several of
    // these events may report one tap; the comparison with the last click in
    // HandleNotificationDeeplink drops the repeats.
    MonoEventSender::ApplicationFocus().Add(owner, [this](bool) { HandleNotificationDeeplink(); });
    MonoEventSender::ApplicationPause().Add(owner, [this](bool) { HandleNotificationDeeplink(); });
    device.Opened.Add(owner, [this] { HandleNotificationDeeplink(); });
}

void LocalNotificationScheduler::AddPendingNotificationIdToList(const QString& id) {
    if (pendingNotifications.Contains(id)) {
        return;
    }
    // Counting the entries would give a number that another entry may hold after a removal, and scheduling
    // under it would replace that entry's notification.
    const QList<int> numbers = pendingNotifications.Values();
    const std::set<int> taken(numbers.cbegin(), numbers.cend());
    // With 1 and 3 taken the loop stops at 2; with nothing pending the first id gets 1.
    int number = 1;
    while (taken.contains(number)) {
        ++number;
    }
    pendingNotifications.Set(id, number);
    StorePendingNotifications();
}

void LocalNotificationScheduler::RemovePendingNotificationIdFromList(const QString& id) {
    if (pendingNotifications.Remove(id)) {
        StorePendingNotifications();
    }
}

void LocalNotificationScheduler::CancelPendingNotification(const QString& id) {
    // The number is looked up before the entry goes, since afterwards nothing would link the id to
    // what the device has scheduled. An id that is not pending cancels nothing.
    if (const int* number = pendingNotifications.Find(id)) {
        device.Cancel(*number);
    }
    RemovePendingNotificationIdFromList(id);
}

void LocalNotificationScheduler::CancelNotificationType(const QString& type) {
    // Entries are removed inside the loop, so it walks a list of the keys and not the map itself.
    for (const QString& id : pendingNotifications.Keys()) {
        // The type may stand anywhere in the id: "wheel" matches "wheel_wheel_notification". A new
        // id that happens to contain another kind's type would be cancelled along with that kind.
        if (id.contains(type)) {
            CancelPendingNotification(id);
        }
    }
    StorePendingNotifications();
}

// Switching on restores nothing: the map was emptied when the switch went off, so each
// notification has to be made pending and posted again.
void LocalNotificationScheduler::HandleNotificationsEnabled(bool enabled) {
    if (enabled) {
        return;
    }
    pendingNotifications = {};
    StorePendingNotifications();
    // Reaches also the notifications that were sent without an id, which the map never held.
    device.CancelAll();
}

QString LocalNotificationScheduler::BuildIntentData(const QString& key, const QString& value,
                                                    const QString& id) {
    StringMap<QString> intent;
    intent.Set(key, value);
    // A fresh GUID keeps two notifications with the same deep link apart when they are tapped.
    intent.Set(ID_KEY, id.isEmpty() ? NewGuid() : id);
    return ToJson(intent);
}

// For a local notification with an id, AddPendingNotificationIdToList must have run first;
// otherwise there is no number, and the call logs an error and posts nothing.
void LocalNotificationScheduler::HandleCreateNotification(DateTime time, const QString& title,
                                                          const QString& body,
                                                          const std::optional<QString>& intentData,
                                                          const QString& id, bool fromRemote) {
    DeviceNotification notification;
    notification.Title = title;
    notification.Text = body;
    notification.SmallIcon = SMALL_ICON;
    notification.LargeIcon = LARGE_ICON;
    notification.BadgeNumber = 1;
    notification.DismissedWhenTapped = true;
    // A local time is kept as it is; a time of any other kind, an unspecified one included, is
    // marked as UTC.
    notification.FireTime = time.Kind() == DateTimeKind::Local ? time : time.WithKind(DateTimeKind::Utc);
    if (!intentData) {
        return;
    }
    std::optional<StringMap<QString>> intent = ParseIntent(*intentData);
    if (!intent) {
        VELog::LogError("The intent data of a notification is not an object of texts: " + *intentData);
        return;
    }
    // This is the moment of posting, not of firing. Ids such as the wheel's are reused, and the
    // new time lets a tap on a later post count as new although its id equals the last one
    // clicked.
    intent->Set(TIME_KEY, Clock::Now().ToString({}, Culture::Current()));
    notification.IntentData = ToJson(*intent);
    if (id.isEmpty() || fromRemote) {
        device.Send(notification, notificationKey);
        return;
    }
    const int* number = pendingNotifications.Find(id);
    if (!number) {
        VELog::LogError("The notification " + id + " is not pending, so it has no number to be posted under");
        return;
    }
    device.SendWithExplicitId(notification, notificationKey, *number);
}

void LocalNotificationScheduler::ShowRemoteTextNotification(const QString& title, const QString& body,
                                                            const QString& deepLink) {
    HandleCreateNotification(Clock::Now(), title, body, BuildIntentData(DEEPLINK_KEY, deepLink, ""), "",
                             true);
}

void LocalNotificationScheduler::HandleNotificationDeeplink() {
    const std::optional<NotificationIntent> tapped = device.LastNotificationIntent();
    if (!tapped) {
        return;
    }
    const std::optional<StringMap<QString>> intent = ParseIntent(tapped->IntentData);
    // A notification need not carry a deep link, so this case ends quietly, while a deep link
    // without its id or time is logged below.
    if (!intent || !intent->Contains(DEEPLINK_KEY)) {
        return;
    }
    if (!intent->Contains(ID_KEY) || !intent->Contains(TIME_KEY)) {
        VELog::LogError("Something went wrong with '" + tapped->IntentData +
                        "' local notification deeplinking because of an error: it lacks its id or time");
        return;
    }
    // The device may report the same intent again at the next focus or pause. Id and time must
    // both match for it to count as the tap already followed; without this check the user would be
    // sent to the same place again. The pair lives in memory and starts empty with each launch.
    if (intent->At(ID_KEY) == lastClickedId && intent->At(TIME_KEY) == lastClickedTime) {
        return;
    }
    const QString deepLink = intent->At(DEEPLINK_KEY);
    if (const auto navigation = NavigationManager::Instance()) {
        navigation->SetDeepLink(deepLink, DeepLinkSource::NOTIFICATION);
    }
    lastClickedId = intent->At(ID_KEY);
    lastClickedTime = intent->At(TIME_KEY);
    const AnalyticsMetadata metadata{{"notification_type", LOCAL},
                                     {"notification_title", tapped->Title},
                                     {"notification_text", tapped->Text},
                                     {"notification_deeplink", deepLink}};
    AnalyticsManager::TrackEventMetadata("notification.clicked", metadata);
    AnalyticsManager::TrackEvent("notification.clicked");
}

// Writes the whole map, so it has to follow each change: a number missing from the record after a
// restart could be given to another id, whose post would then replace the older notification.
void LocalNotificationScheduler::StorePendingNotifications() {
    NorkaPlayerPrefs::pendingNotificationIds.SetValue(ToJson(pendingNotifications));
}

} // namespace Vexlin::Notifications
