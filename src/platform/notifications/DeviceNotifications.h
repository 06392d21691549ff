#pragma once

#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

#include <QString>

#include <optional>

namespace Vexlin {

enum class NotificationImportance { Low, Default, High };
enum class NotificationVisibility { Public, Private, Secret };

/// A category of notifications that the user can silence in the system's settings.
struct NotificationChannel {
    QString Id;
    QString Name;
    QString Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool ShowsBadge = true;
    bool Vibrates = true;
    bool ShowsLights = false;
    bool BypassesDoNotDisturb = false;
    NotificationVisibility LockScreenVisibility = NotificationVisibility::Private;
    QString Group;
};

/// One notification as the system shows it at `FireTime`.
struct DeviceNotification {
    QString Title;
    QString Text;
    QString SmallIcon;
    QString LargeIcon;
    int BadgeNumber = 0;
    bool DismissedWhenTapped = true;
    /// Handed back to the app when the user taps it.
    QString IntentData;
    DateTime FireTime;
};

/// The notification that the user last tapped to bring the app to the front.
struct NotificationIntent {
    int Id = 0;
    QString Title;
    QString Text;
    QString IntentData;
};

enum class NotificationPermission { NotDetermined, Pending, Allowed, Denied, DeniedDontAskAgain };

/// The system's notifications: channels, posting now or later under a number, cancelling, the user's
/// permission and the tap that opened the app.
class DeviceNotifications {
public:
    /// The system's, for the whole run.
    static DeviceNotifications& System();

    virtual ~DeviceNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The system chooses the number, and answers it.
    virtual int Send(const DeviceNotification& notification, const QString& channelId) = 0;
    /// Replaces whatever is posted or scheduled under `id`.
    virtual void SendWithExplicitId(const DeviceNotification& notification, const QString& channelId,
                                    int id) = 0;
    /// A number that holds nothing is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// None until a notification of the app was tapped.
    virtual std::optional<NotificationIntent> LastNotificationIntent() const = 0;

    virtual NotificationPermission Permission() const = 0;
    /// Asks the user; the permission reads Pending until they answer.
    virtual void RequestPermission() = 0;
    /// The system's page where the user allows or forbids the app's notifications.
    virtual void OpenSettingsPage() = 0;

    /// A notification was tapped while the app runs: its intent is the last one now.
    Event<> Opened;
};

} // namespace Vexlin
