#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "platform/messaging/PushMessaging.h"

#include <functional>
#include <memory>

namespace Vexlin {

/// Receives push messages and the device's registration token. An opened message follows its deep link, one
/// that arrives while the app is in front becomes a notification of the device, and every message with a
/// visible part is reported to analytics.
class FirebaseMessagingManager : public StartupSingleton<FirebaseMessagingManager>,
                                 public IStartupSystemAsync {
public:
    static constexpr auto DEEPLINK_KEY = "deeplink";
    static constexpr auto REMOTE = "remote";
    static constexpr auto NOT_APPLICABLE = "N/A";

    /// Whether the device's notifications are shown by the app. Empty: there is nobody to show them.
    static inline std::function<bool()> LocalNotificationsAvailable;

    FirebaseMessagingManager();

    /// False when the push service cannot be used on this device; no token is asked for then.
    Task<bool> StartupAsync() override;
    void InitAsync();

    QString CachedMessagingToken() const { return cachedMessagingToken; }
    PushMessaging& Messaging() const { return *messaging; }

    Event<QString> TokenReceived;
    /// Only for messages with a visible part.
    Event<PushMessage> MessageReceived;

private:
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const PushMessage& message);

    std::unique_ptr<PushMessaging> messaging;
    QString cachedMessagingToken;
    bool initialized = false;
};

} // namespace Vexlin
