/*
 * Connects the push service to the app. StartupAsync attaches the two handlers, checks the service
 * and may ask for a token, which comes in through OnTokenReceived. OnMessageReceived sends each
 * message to the dispatcher first, then shows it or follows its link where that applies, and
 * reports it last if it has a visible part.
 */
#include "ui/messaging/FirebaseMessagingManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/Deployment.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/logging/VELog.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"
#include "platform/messaging/LocalPushMessaging.h"
#include "ui/messaging/MessagingEvents.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin {
namespace {

const QString ClassName = TypeName<FirebaseMessagingManager>();

// Works on a copy, so the message itself keeps its quotes: "Don't" is reported as "Dont".
QString WithoutQuotes(QString text) {
    return text.remove('\'').remove('"');
}

} // namespace

FirebaseMessagingManager::FirebaseMessagingManager()
    : messaging(std::make_unique<LocalPushMessaging>(Deployment::PushMessagesUrl())) {}

Task<bool> FirebaseMessagingManager::StartupAsync() {
    VELog::Log(ClassName + " initialization");
    // Comes before the check and the token request, so that no token can arrive without a
    // listener.
    InitAsync();
    const PushDependencyStatus status = co_await messaging->CheckAndFixDependenciesAsync();
    if (status != PushDependencyStatus::Available) {
        VELog::LogError(
            Format("{0} could not resolve all Firebase dependencies: {1}", ClassName, ToString(status)));
        co_return false;
    }
    if (ConfigManager::Get(ConfigSection::Notifications, "RequestMessagingTokenOnStartup", true)) {
        VELog::Log(ClassName + " requesting Push Token");
        messaging->RequestToken();
    }
    co_return true;
}

void FirebaseMessagingManager::InitAsync() {
    // StartupAsync calls this too, and a second run would attach the handlers twice.
    if (std::exchange(initialized, true)) {
        return;
    }
    messaging->SetTokenRegistrationOnInit(
        ConfigManager::Get(ConfigSection::Notifications, "MessagingTokenRegistrationOnInit", false));
    messaging->TokenReceived.Add(this, &FirebaseMessagingManager::OnTokenReceived);
    messaging->MessageReceived.Add(this, &FirebaseMessagingManager::OnMessageReceived);
}

void FirebaseMessagingManager::OnTokenReceived(const QString& token) {
    VELog::Log("Received Registration Token");
    // Stored before the event, so a listener that reads CachedMessagingToken gets the new one.
    cachedMessagingToken = token;
    TokenReceived.Raise(token);
}

void FirebaseMessagingManager::OnMessageReceived(const PushMessage& message) {
    NotificationEvent arrived;
    arrived.Message = message;
    GlobalEventDispatcher::Dispatcher().Dispatch(arrived);

    // What analytics gets as the link: the real one if the message was shown or opened with one,
    // an empty text if it was shown without, and N/A otherwise, as for a message that arrives in
    // the background or is opened without a link.
    std::optional<QString> deepLink = NOT_APPLICABLE;
    const bool isInFront = LocalNotificationsAvailable && LocalNotificationsAvailable();
    if (!message.NotificationOpened && message.Notification && isInFront) {
        deepLink =
            message.Data.Contains(DEEPLINK_KEY) ? std::optional(message.Data.At(DEEPLINK_KEY)) : std::nullopt;
        ShowTextNotificationEvent notification;
        notification.Title = message.Notification->Title;
        notification.Body = message.Notification->Body;
        notification.DeepLink = deepLink;
        GlobalEventDispatcher::Dispatcher().Dispatch(notification);
    } else if (message.NotificationOpened && message.Data.Contains(DEEPLINK_KEY)) {
        deepLink = message.Data.At(DEEPLINK_KEY);
        // Without a navigation manager the link is not followed, but it is still reported.
        if (const Ref<NavigationManager> navigation = NavigationManager::Instance()) {
            navigation->SetDeepLink(*deepLink, DeepLinkSource::NOTIFICATION);
        }
    }
    // A message with data alone stops here, though its link has been followed if it was opened.
    if (!message.Notification) {
        return;
    }
    AnalyticsManager::ImmediateTrackEventMetadata(
        "notification.clicked", {{"notification_type", REMOTE},
                                 {"notification_title", WithoutQuotes(message.Notification->Title)},
                                 {"notification_text", WithoutQuotes(message.Notification->Body)},
                                 {"notification_deeplink", deepLink.value_or(QString())}});
    MessageReceived.Raise(message);
}

} // namespace Vexlin
