/*
 * Keeps scheduled notifications in a JSON file and makes them appear when their time comes. Every
 * post, immediate or later, enters the scheduled map; FireDue moves due entries out of it and
 * passes them to Appear, which puts them in the shown map if permission allows. FireDue runs at
 * start, after each post and once a second. Changes to the schedule or to the settled permission
 * are written at once, so a later launch resumes from them, while shown notifications and the last
 * intent live in memory.
 */
#include "platform/notifications/LocalDeviceNotifications.h"

#include "engine/events/EngineLog.h"
#include "engine/records/Json.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Clock.h"
#include "platform/storage/DataFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QWindow>

namespace Vexlin {
namespace {

/// How often the clock is looked at for notifications that have come due.
constexpr Seconds WatchInterval{1};

struct StoredNotification {
    RECORD(StoredNotification);
    FIELD(int, Id, "id");
    FIELD(QString, Channel, "channel");
    FIELD(QString, Title, "title");
    FIELD(QString, Text, "text");
    FIELD(QString, SmallIcon, "small_icon");
    FIELD(QString, LargeIcon, "large_icon");
    FIELD(int, BadgeNumber, "badge_number");
    FIELD(bool, DismissedWhenTapped, "dismissed_when_tapped");
    FIELD(QString, IntentData, "intent_data");
    /// UTC, in units of 100 ns.
    FIELD(qint64, FireTicks, "fire_ticks");
};

struct StoredState {
    RECORD(StoredState);
    FIELD(QList<StoredNotification>, Scheduled, "scheduled");
    // Stored as the enum's number, so the order of NotificationPermission is part of the file
    // format: Allowed is 2, and inserting a value before it would change what old files mean.
    FIELD(int, Permission, "permission", static_cast<int>(NotificationPermission::Allowed));
    FIELD(int, NextSystemId, "next_system_id", 1000);
};

DeviceNotification Unpacked(const StoredNotification& stored) {
    // Filled by position, so this order must follow the declaration of DeviceNotification.
    // Swapping two of the texts would still compile.
    return {stored.Title,       stored.Text,
            stored.SmallIcon,   stored.LargeIcon,
            stored.BadgeNumber, stored.DismissedWhenTapped,
            stored.IntentData,  DateTime::FromTicks(stored.FireTicks, DateTimeKind::Utc)};
}

StoredNotification Packed(int id, const DeviceNotification& notification) {
    StoredNotification stored;
    stored.Id = id;
    stored.Title = notification.Title;
    stored.Text = notification.Text;
    stored.SmallIcon = notification.SmallIcon;
    stored.LargeIcon = notification.LargeIcon;
    stored.BadgeNumber = notification.BadgeNumber;
    stored.DismissedWhenTapped = notification.DismissedWhenTapped;
    stored.IntentData = notification.IntentData;
    const DateTime fire = notification.FireTime;
    // A local time is converted first, so that the schedule survives a change of time zone: 12:00
    // at UTC+2 is stored as the ticks of 10:00. Other kinds are taken as UTC already.
    stored.FireTicks = fire.Kind() == DateTimeKind::Local ? fire.ToUniversalTime().Ticks() : fire.Ticks();
    return stored;
}

void RaiseWindows() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->show();
        window->raise();
        window->requestActivate();
    }
}

} // namespace

DeviceNotifications& DeviceNotifications::System() {
    return LocalDeviceNotifications::Instance();
}

LocalDeviceNotifications& LocalDeviceNotifications::Instance() {
    // Kept to the end of the process: the clock that it watches is not torn down before it.
    static auto* const instance = new LocalDeviceNotifications();
    return *instance;
}

LocalDeviceNotifications::LocalDeviceNotifications() {
    // Loading comes first: FireDue then shows at once what came due while the app was not running,
    // and the watch takes over from there.
    Load();
    FireDue();
    WatchTheClock();
}

LocalDeviceNotifications::~LocalDeviceNotifications() {
    EndLifetime();
}

void LocalDeviceNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels[channel.Id] = channel;
}

int LocalDeviceNotifications::Send(const DeviceNotification& notification, const QString& channelId) {
    // The raised counter is written by the Store within SendWithExplicitId, so a later launch goes
    // on from it: after 1000 the next number is 1001, even across a restart.
    const int id = nextSystemId++;
    SendWithExplicitId(notification, channelId, id);
    return id;
}

void LocalDeviceNotifications::SendWithExplicitId(const DeviceNotification& notification,
                                                  const QString& channelId, int id) {
    if (!channels.contains(channelId)) {
        // A warning alone; the notification is still posted.
        EngineLog::Warning("A notification was posted on the unknown channel \"" + channelId + "\"");
    }
    // Taking the number out of shown before scheduling keeps it in one map at a time, and the old
    // notification can no longer be tapped while the new one waits.
    shown.erase(id);
    scheduled[id] = notification;
    Store();
    FireDue();
}

void LocalDeviceNotifications::Cancel(int id) {
    shown.erase(id);
    // The file holds scheduled entries but not shown ones, so it is rewritten only if the schedule
    // changed.
    if (scheduled.erase(id) > 0) {
        Store();
    }
}

void LocalDeviceNotifications::CancelAll() {
    shown.clear();
    scheduled.clear();
    Store();
}

std::optional<NotificationIntent> LocalDeviceNotifications::LastNotificationIntent() const {
    return lastIntent;
}

void LocalDeviceNotifications::RequestPermission() {
    if (!AskUser) {
        SetPermission(NotificationPermission::Allowed);
        return;
    }
    // Set before the user is asked, so that an answer given within the call is not overwritten by
    // Pending.
    permission = NotificationPermission::Pending;
    AskUser();
}

void LocalDeviceNotifications::OpenSettingsPage() {
    if (AskUser) {
        AskUser();
    }
}

void LocalDeviceNotifications::SetPermission(NotificationPermission answer) {
    permission = answer;
    Store();
}

void LocalDeviceNotifications::FireDue() {
    const DateTime now = Clock::UtcNow();
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        if (entry->second.FireTime > now) {
            ++entry;
            continue;
        }
        // A copy, because erasing the entry destroys the original. The entry leaves the map and
        // the file before it appears, so if the app ends while showing it, the next launch does
        // not show it again.
        const auto [id, notification] = *entry;
        entry = scheduled.erase(entry);
        Store();
        Appear(id, notification);
    }
}

void LocalDeviceNotifications::Tap(int id) {
    const auto found = shown.find(id);
    if (found == shown.end()) {
        return;
    }
    // Copied before the erase below, which destroys the notification, and before Opened is raised,
    // so that a listener reading LastNotificationIntent gets this tap.
    lastIntent = NotificationIntent{id, found->second.Title, found->second.Text, found->second.IntentData};
    if (found->second.DismissedWhenTapped) {
        shown.erase(found);
    }
    RaiseWindows();
    Opened.Raise();
}

Task<> LocalDeviceNotifications::WatchTheClock() {
    while (true) {
        // A notification can appear up to about a second late: one due just after a look waits for
        // the next.
        co_await Delay(WatchInterval);
        FireDue();
    }
}

void LocalDeviceNotifications::Load() {
    QFile file(DataFolder::File(FileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // No file, as on a first launch, leaves the defaults in place.
        return;
    }
    const std::optional<StoredState> state = TryFromJson<StoredState>(file.readAll());
    if (!state) {
        EngineLog::Warning(QString("The scheduled notifications in ") + FileName + " could not be read");
        return;
    }
    for (const StoredNotification& stored : state->Scheduled) {
        scheduled[stored.Id] = Unpacked(stored);
    }
    const auto stored = static_cast<NotificationPermission>(state->Permission);
    // The number comes from a file and may match no value: 7, for instance, is read as
    // NotDetermined. The check relies on these two being the first and last of the enum.
    const bool isKnown = stored >= NotificationPermission::NotDetermined &&
                         stored <= NotificationPermission::DeniedDontAskAgain;
    // A question left unanswered when the app ended is asked again.
    permission =
        isKnown && stored != NotificationPermission::Pending ? stored : NotificationPermission::NotDetermined;
    nextSystemId = state->NextSystemId;
}

void LocalDeviceNotifications::Store() const {
    StoredState state;
    for (const auto& [id, notification] : scheduled) {
        state.Scheduled.append(Packed(id, notification));
    }
    state.Permission = static_cast<int>(permission);
    state.NextSystemId = nextSystemId;
    QSaveFile file(DataFolder::File(FileName));
    // Each step runs only if the one before succeeded. On failure the earlier file stays, and the
    // state in memory is still used.
    if (!file.open(QIODevice::WriteOnly) || file.write(ToJsonBytes(state)) < 0 || !file.commit()) {
        EngineLog::Warning(QString("The scheduled notifications could not be kept in ") + FileName);
    }
}

void LocalDeviceNotifications::Appear(int id, const DeviceNotification& notification) {
    // Permission counts at the moment of appearing, not of posting. FireDue has already removed
    // the entry, so a notification that comes due without permission is dropped, not shown later.
    if (permission != NotificationPermission::Allowed) {
        return;
    }
    // Recorded before Show is called, so that a tap during that call finds it.
    shown[id] = notification;
    if (Show) {
        Show(id, notification);
    } else {
        EngineLog::Info("Notification: " + notification.Title + " " + notification.Text);
    }
}

} // namespace Vexlin
