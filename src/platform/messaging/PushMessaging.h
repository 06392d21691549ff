#pragma once

#include "engine/events/Event.h"
#include "engine/records/OrderedMap.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace Vexlin {

/// The part of a push message that the system shows in its tray.
struct PushNotification {
    QString Title;
    QString Body;
};

struct PushMessage {
    /// Absent for a message that carries data alone.
    std::optional<PushNotification> Notification;
    StringMap<QString> Data;
    /// The user tapped it in the tray; otherwise it arrived while the app was in front.
    bool NotificationOpened = false;
};

/// Whether the push service can be used on this device.
enum class PushDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

QString ToString(PushDependencyStatus status);

/// The push-message service: it registers the device and delivers the messages sent to it.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Whether the service registers the device as soon as it starts.
    virtual void SetTokenRegistrationOnInit(bool isEnabled) = 0;
    virtual Task<PushDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    /// Raises TokenReceived when the token is known; does not wait for it.
    virtual void RequestToken() = 0;

    Event<QString> TokenReceived;
    Event<PushMessage> MessageReceived;
};

} // namespace Vexlin
