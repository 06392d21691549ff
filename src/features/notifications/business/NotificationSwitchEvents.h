#pragma once

#include "core/events/IEvent.h"

namespace Vexlin::Notifications {

/// The master switch of notifications changed; `Enabled` is its new state.
struct NotificationsDisabledEvent : IEvent {
    explicit NotificationsDisabledEvent(bool enabled) : Enabled(enabled) {}
    bool Enabled = false;
};

// One kind of notification of the device was switched off.
struct MysteryBoxNotificationsDisabledEvent : IEvent {};
struct CoinNotificationsDisabledEvent : IEvent {};
struct FusionNotificationsDisabledEvent : IEvent {};
struct ShortFusionNotificationsDisabledEvent : IEvent {};
struct WheelNotificationsDisabledEvent : IEvent {};

/// A switch of the notifications that the server sends changed, in either direction.
struct PushNotificationToggledEvent : IEvent {};

} // namespace Vexlin::Notifications
