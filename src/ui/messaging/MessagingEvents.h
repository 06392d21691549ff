#pragma once

#include "core/events/IEvent.h"
#include "platform/messaging/PushMessaging.h"

namespace Vexlin {

/// A push message has arrived.
struct NotificationEvent : IEvent {
    PushMessage Message;
};

/// Asks for a notification of the device while the app is in front. An absent deep link opens nothing.
struct ShowTextNotificationEvent : IEvent {
    QString Title;
    QString Body;
    std::optional<QString> DeepLink;
};

} // namespace Vexlin
