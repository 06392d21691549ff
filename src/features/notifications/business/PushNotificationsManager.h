#pragma once

#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/tasks/Cancellation.h"
#include "features/notifications/business/NotificationSwitchEvents.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/support/CustomerSupport.h"

#include <memory>

namespace Vexlin::Notifications {

/// Makes the device reachable by push messages: asks for the permission to notify, registers the push token
/// with the server (again at the next start when that failed), keeps the server's kinds of notification in
/// step with the settings' switches, and hands customer support the messages that are its own.
class PushNotificationsManager : public StartupSingleton<PushNotificationsManager>,
                                 public IStartupSystemAsync {
public:
    static constexpr auto HELPSHIFT_ORIGIN = "helpshift";

    ~PushNotificationsManager() override;

    std::optional<bool> Enabled() const override { return true; }
    Task<bool> StartupAsync() override;

    /// Only the first call acts.
    Task<> Init();
    /// Takes the server's kinds of notification into the switches. False when cancelled or unanswered.
    Task<bool> GetNotificationSettings(std::optional<CancellationToken> token = {});
    /// Cancels a registration still under way. False when it was cancelled or refused.
    Task<bool> RegisterToken(QString token);

    static bool AreNotificationsAuthorized();
    static bool IsNotificationsAuthorizationNotDetermined();
    static bool IsNotificationsAuthorizationDeniedDontAskAgain();
    /// Whether notifications are allowed in the end. Asks the user when configuration says so; otherwise,
    /// with `showSettingsOnFail`, offers the system's settings and answers at once.
    Task<bool> RequestNotificationsAuthorizationAsync(bool showSettingsOnFail);

    void InstallHelpshift();

private:
    void HandleNotificationsToggled(const PushNotificationToggledEvent&);
    void HandleNotificationsCancelled(const NotificationsDisabledEvent&);
    void SendSwitchesToServer();
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const PushMessage& message);

    bool initialized = false;
    std::optional<CancellationSource> registerTokenCancellationTokenSource;
    QString currentMessagingToken;
    std::unique_ptr<CustomerSupport> helpshift;
};

} // namespace Vexlin::Notifications
