/*
 * Registers the device's push token with the server, keeps the notification switches in step with
 * it in both directions, asks for the permission to notify and passes support messages on to the
 * support client. Init sets this up once and then either registers a token or just loads the
 * server's settings. Registrations share one cancellation source: a new one cancels the run before
 * it, so the latest token wins, and each run checks its own cancellation token after a wait before
 * it changes anything more. A successful registration ends by loading the settings, while a change
 * of a switch in the app sends the whole set back to the server.
 */
#include "features/notifications/business/PushNotificationsManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/crashes/CrashlyticsManager.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/marketing/SwrveManager.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Format.h"
#include "engine/text/TypeName.h"
#include "features/notifications/data/PushNotificationService.h"
#include "platform/native/NorkaNative.h"
#include "platform/notifications/DeviceNotifications.h"
#include "platform/support/MailSupport.h"
#include "ui/messaging/FirebaseMessagingManager.h"
#include "ui/popups/PopupManager.h"

#include <cmath>

namespace Vexlin::Notifications {
namespace {

const QString ClassName = TypeName<PushNotificationsManager>();
/// How often a permission question that the user has not answered yet is looked at.
constexpr Seconds PermissionPollInterval{0.02};

bool Notifications(const QString& key, bool fallback) {
    return ConfigManager::Get(ConfigSection::Notifications, key, fallback);
}

/// The user wants this kind: its switch is on, and so are the switches above it.
bool IsAllowed(const QString& key) {
    return AppSettings::GetValueForSetting<bool>(key) && AppSettings::GetEnabledForSetting(key);
}

// Both parts are needed: IsAllowed wants the value and the enabled state, so a switch with only
// its value set would still be reported to the server as off.
void SetOnAndEnabled(const QString& key) {
    AppSettings::SetValueForSetting(key, true);
    AppSettings::SetEnabledForSetting(key, true);
}

// Asks the system anew at each call, which is what lets the polling loop below see the user's
// answer.
NotificationPermission Permission() {
    return DeviceNotifications::System().Permission();
}

} // namespace

// Ends the lifetime while the members still exist; a base class destructor would run after they
// are gone, and the handlers use them.
PushNotificationsManager::~PushNotificationsManager() {
    EndLifetime();
}

// Reports success whatever became of the token or the settings, so a failed registration does not
// fail the start-up.
Task<bool> PushNotificationsManager::StartupAsync() {
    co_await Init();
    co_return true;
}

Task<> PushNotificationsManager::Init() {
    // The flag is set before the first wait, so a second call made while the first is suspended
    // returns at once, without waiting for the first to finish.
    if (std::exchange(initialized, true)) {
        co_return;
    }
    if (const auto crashReports = CrashlyticsManager::Instance()) {
        crashReports->InitializeCrashlytics();
    }
    const auto messaging = FirebaseMessagingManager::Instance();
    if (messaging) {
        messaging->Messaging().SetTokenRegistrationOnInit(
            Notifications("MessagingTokenRegistrationOnInit", false));
        // Subscribed before the permission question, so that a token arriving while Init waits for
        // the answer is not missed.
        messaging->TokenReceived.Add(this, &PushNotificationsManager::OnTokenReceived);
    }
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &PushNotificationsManager::HandleNotificationsCancelled);
    bus.AddListener(this, &PushNotificationsManager::HandleNotificationsToggled);

    if (IsNotificationsAuthorizationNotDetermined()) {
        // The false keeps a refusal during start-up from opening the system's settings. The flag
        // below decides only whether Init waits for the answer, so this relies on the request
        // running without being awaited.
        Task<bool> request = RequestNotificationsAuthorizationAsync(false);
        if (Notifications("AwaitNotificationsAuthorizationRequest", true)) {
            co_await request;
        }
    }
    // Comes before the subscription to messages, because OnMessageReceived drops what arrives
    // while there is no support client.
    InstallHelpshift();
    if (messaging) {
        messaging->MessageReceived.Add(this, &PushNotificationsManager::OnMessageReceived);
    }

    // A token may already have arrived during the wait above. If "A" did, RegisterToken made it
    // the current one, so a cached or stored "A" is not registered twice; the source it created
    // also rules out the last branch, since that run loads the settings itself.
    const QString cached = messaging ? messaging->CachedMessagingToken() : QString();
    const QString stored = NorkaPlayerPrefs::MessagingTokenToRegister.Value();
    if (Notifications("RegisterCachedMessagingToken", true) && !cached.isEmpty() &&
        cached != currentMessagingToken) {
        VELog::Log(ClassName + " registering the token that the push service delivered");
        co_await RegisterToken(cached);
    } else if (!stored.isEmpty() && Notifications("RetryRegisterMessagingToken", true) &&
               stored != currentMessagingToken) {
        // A token still stored means that its registration was never confirmed: RegisterToken
        // stores it before the request and clears it only after success.
        VELog::Log(ClassName + " registering the stored token again");
        co_await RegisterToken(stored);
    } else if (!registerTokenCancellationTokenSource &&
               Notifications("GetNotificationSettingsOnStartup", true)) {
        // Creating the source here lets a token that arrives during the load cancel it, so that
        // two loads do not both write the switches.
        registerTokenCancellationTokenSource.emplace();
        VELog::Log(ClassName + " loading Notification Settings");
        Task<bool> load = GetNotificationSettings(registerTokenCancellationTokenSource->Token());
        if (Notifications("AwaitGetNotificationSettingsOnStartup", false)) {
            co_await load;
        }
    }
    if (const auto marketing = SwrveManager::Instance()) {
        marketing->EnablePushNotifications();
    }
}

// True means that the server's answer was applied or called for no change; false means cancelled
// or no answer. Without a token the load cannot be cancelled.
Task<bool> PushNotificationsManager::GetNotificationSettings(std::optional<CancellationToken> token) {
    using Service = PushNotificationService;
    const std::optional<Service::NotificationSettings> settings =
        co_await Service::Instance()->GetSettings(token);
    // Checked before the answer is looked at, so that a load overtaken by a newer registration
    // leaves the switches alone.
    if (token && token->IsCancelled()) {
        co_return false;
    }
    if (!settings) {
        VELog::LogWarning("Could not retrieve push notifications settings. Using default values.");
        co_return false;
    }
    const bool anyTrade = settings->TradeAccepted || settings->TradeDeclined || settings->TradeReceived;
    const bool anyOn = anyTrade || settings->FollowReceived || settings->FeedCommentReplied ||
                       settings->SetAwardGranted || settings->MailReceived || settings->TimelinePostLiked;
    const bool master = AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_NOTIFICATIONS);
    // With the master switch off, the app reports each kind as off, so an answer with everything
    // off says nothing about the single choices. Leaving them untouched preserves them for when
    // the master goes on again.
    if (!anyOn && !master) {
        co_return true;
    }
    // The server's answer wins over the local master: if only mail is on there and the master is
    // off here, the master goes on, mail goes on and the other kinds outside the trade group go
    // off.
    if (anyOn && !master) {
        SetOnAndEnabled(AppSettings::ALLOW_NOTIFICATIONS);
    }
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS, settings->FollowReceived);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS,
                                    settings->FeedCommentReplied);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS,
                                    settings->SetAwardGranted);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS, settings->MailReceived);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS,
                                    settings->TimelinePostLiked);
    // The trade group follows the same rule one level down. With its master off and all three
    // kinds off at the server, the local choices stay; with its master on, three offs are written
    // and the master stays on.
    const bool tradeMaster = AppSettings::GetValueForSetting<bool>(AppSettings::ALLOW_TRADE_NOTIFICATIONS);
    if (anyTrade || tradeMaster) {
        if (anyTrade && !tradeMaster) {
            SetOnAndEnabled(AppSettings::ALLOW_TRADE_NOTIFICATIONS);
        }
        AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS,
                                        settings->TradeAccepted);
        AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS,
                                        settings->TradeDeclined);
        AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS,
                                        settings->TradeReceived);
    }
    co_return true;
}

// The token is taken by value because the coroutine outlives the call: a reference from
// OnTokenReceived could dangle after the first wait.
Task<bool> PushNotificationsManager::RegisterToken(QString token) {
    // The older run is cancelled before its source is replaced. It goes on checking the
    // cancellation token it holds in a local, since the member now belongs to the new run.
    if (registerTokenCancellationTokenSource) {
        registerTokenCancellationTokenSource->Cancel();
    }
    registerTokenCancellationTokenSource.emplace();
    const CancellationToken cancellation = registerTokenCancellationTokenSource->Token();
    // Set before the first wait, so that Init can already tell that this token is being handled.
    currentMessagingToken = token;

    const bool keepsToken = Notifications("RetryRegisterMessagingToken", true);
    // Saved before any request, so that if the app is closed midway the next start finds the token
    // and tries again.
    if (keepsToken && NorkaPlayerPrefs::MessagingTokenToRegister.Value() != token) {
        NorkaPlayerPrefs::MessagingTokenToRegister.SetValue(token);
        PlayerPrefs::Save();
    }
    // The pause lets a burst of tokens settle. With 0.5 s, a token that arrives 0.3 s after
    // another cancels it before its request goes out, and only the later one is sent. Zero or less
    // skips the pause.
    const double delay = ConfigManager::Get(ConfigSection::Config, "DelayRegisterMessagingToken", 0.5);
    if (delay > 0) {
        VELog::Log(Format("{0} waits {1} s before registering the token", ClassName, delay));
        // Rounds to whole milliseconds: 0.1234 s becomes 123 ms, so the wait is 0.123 s.
        const double milliseconds = std::nearbyint(delay * 1000);
        const bool waited = co_await UnlessCancelled(Delay(Seconds(milliseconds / 1000), cancellation));
        if (!waited || cancellation.IsCancelled()) {
            VELog::Log(ClassName + " token registration cancelled");
            co_return false;
        }
    }
    VELog::Log(ClassName + " registering the push token");
    PushNotificationService& service = *PushNotificationService::Instance();
    bool registered = co_await service.RegisterEndpointAsync(token, cancellation);
    if (cancellation.IsCancelled()) {
        co_return false;
    }
    // One more try follows at once; after a second failure the token waits in the preferences, if
    // it is kept, for the next start.
    if (!registered) {
        registered = co_await service.RegisterEndpointAsync(token, cancellation);
        if (cancellation.IsCancelled()) {
            co_return false;
        }
    }
    // The support client gets the token whether or not the server accepted it, but not from a
    // cancelled run.
    if (helpshift) {
        helpshift->RegisterPushToken(token);
    }
    if (!registered) {
        co_return false;
    }
    // The comparison leaves a different token in place, as this run's success says nothing about
    // that one.
    if (NorkaPlayerPrefs::MessagingTokenToRegister.Exists() &&
        NorkaPlayerPrefs::MessagingTokenToRegister.Value() == token) {
        NorkaPlayerPrefs::MessagingTokenToRegister.Clear();
        PlayerPrefs::Save();
    }
    // The outcome of the load is ignored: the registration counts as successful even if the
    // settings could not be read.
    co_await GetNotificationSettings(cancellation);
    co_return !cancellation.IsCancelled();
}

bool PushNotificationsManager::AreNotificationsAuthorized() {
    return Permission() == NotificationPermission::Allowed;
}

bool PushNotificationsManager::IsNotificationsAuthorizationNotDetermined() {
    return Permission() == NotificationPermission::NotDetermined;
}

bool PushNotificationsManager::IsNotificationsAuthorizationDeniedDontAskAgain() {
    return Permission() == NotificationPermission::DeniedDontAskAgain;
}

Task<bool> PushNotificationsManager::RequestNotificationsAuthorizationAsync(bool showSettingsOnFail) {
    // The first case covers a user who was never asked, the second asks again after a refusal that
    // is not final. Both flags default to false, and then no question appears and the current
    // state is returned.
    const bool asks = (IsNotificationsAuthorizationNotDetermined() &&
                       Notifications("RequestNotificationsAuthorization", false)) ||
                      (Notifications("RetryNotificationsAuthorization", false) &&
                       !IsNotificationsAuthorizationDeniedDontAskAgain());
    if (asks) {
        VELog::Log(ClassName + " asks for the permission to notify");
        DeviceNotifications::System().RequestPermission();
        // Ends as soon as the state is anything but pending. There is no time limit, so a start-up
        // that awaits the request lasts as long as the question stays open.
        while (Permission() == NotificationPermission::Pending) {
            co_await Delay(PermissionPollInterval);
        }
        // A refusal just given leads straight to the system's settings, whereas the path below,
        // where no question was put, offers them through a popup first.
        if (!AreNotificationsAuthorized() && showSettingsOnFail) {
            NorkaNative::p_Instance()->ShowNotificationsApp();
        }
        VELog::Log(Format("{0} notifications allowed: {1}", ClassName, AreNotificationsAuthorized()));
        co_return AreNotificationsAuthorized();
    }
    if (showSettingsOnFail) {
        if (const auto popups = PopupManager::Instance()) {
            const QString appName = I2Loc::Get("Splash/BRAND");
            popups->Instantiate(
                I2Loc::Get("Settings/MSG_ENABLE_ANDROID_NOTIFICATIONS", {appName}),
                I2Loc::Get("Settings/TITLE_ENABLE_NOTIFICATIONS", {appName}),
                I2Loc::Get("Settings/GRANT_PERMISSION"), I2Loc::Get("Common/Cancel"),
                PopupCallback(this, [] { NorkaNative::p_Instance()->ShowNotificationsApp(); }));
        }
    }
    // The popup is not waited for, so this is the state before the user could change anything in
    // the settings.
    co_return AreNotificationsAuthorized();
}

void PushNotificationsManager::InstallHelpshift() {
    // The two entries below are set after the device facts, so they hold even if the facts bring
    // the same keys.
    ValueMap configuration = AppSettings::SupportDeviceFacts();
    configuration.Set("enableInAppNotification", false);
    configuration.Set("notificationIcon", "ic_notification");
    helpshift = std::make_unique<MailSupport>(I2Loc::Get("Common/SUPPORT_EMAIL"),
                                              I2Loc::Get("Common/SUPPORT_SUBJECT"));
    helpshift->Install(ConfigManager::Get<QString>(ConfigSection::HelpShift, "AppIdAndroid", ""),
                       ConfigManager::Get<QString>(ConfigSection::HelpShift, "DomainName", ""),
                       configuration);
}

void PushNotificationsManager::HandleNotificationsToggled(const PushNotificationToggledEvent&) {
    SendSwitchesToServer();
}

// Runs when the master switch goes on as well as off. The event's state is not needed, because the
// switches are read afresh.
void PushNotificationsManager::HandleNotificationsCancelled(const NotificationsDisabledEvent&) {
    SendSwitchesToServer();
}

void PushNotificationsManager::SendSwitchesToServer() {
    // The arguments are told apart by position alone: swapping two would still compile and would
    // switch the wrong kinds at the server. The full set goes out each time, and a kind whose own
    // switch is on is sent as off while a switch above it is off.
    PushNotificationService::Instance()->UpdateSettings(
        IsAllowed(AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS),
        IsAllowed(AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS));
}

void PushNotificationsManager::OnTokenReceived(const QString& token) {
    // Not awaited, as the event's handler cannot wait; a following token cancels this run through
    // the shared source.
    RegisterToken(token);
}

void PushNotificationsManager::OnMessageReceived(const PushMessage& message) {
    // The key is looked for before it is read, since a message need not name its origin. Messages
    // from elsewhere are ignored by this handler.
    if (!message.Data.Contains("origin") || message.Data.At("origin") != HELPSHIFT_ORIGIN || !helpshift) {
        return;
    }
    // The message carries texts, while the support client takes a map of general values, so the
    // entries are copied over one by one.
    ValueMap data;
    for (const auto& [key, value] : message.Data) {
        data.Set(key, value);
    }
    helpshift->HandlePushNotification(data);
}

} // namespace Vexlin::Notifications
