/*
 * Each call builds a request record, awaits the web request against the main back end, and folds
 * the answer into one plain result for the caller. Registration becomes a yes or no, the settings
 * query an optional record, and the update only a log line. No state is kept between calls, so
 * they may come in any order.
 */
#include "features/notifications/data/PushNotificationService.h"

#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/utility/SystemUtils.h"
#include "engine/text/Format.h"

namespace Vexlin::Notifications {

Task<bool> PushNotificationService::RegisterEndpointAsync(QString messagingToken,
                                                          std::optional<CancellationToken> token) {
    RegisterPushNotificationsRequest request;
    request.DeviceId = SystemUtils::s_DeviceId();
    request.Token = messagingToken;
    // A missing token becomes a default-constructed one, so sending and the check after it take
    // the same path either way.
    const CancellationToken cancellation = token.value_or(CancellationToken());
    const auto answer =
        co_await NetworkUtility::CreatePostWebRequest<Response<>>(REGISTER_ENDPOINT, request, Server::Drovel)
            .SendAsync(cancellation);
    // The envelope is tested first because the last term reads through it. The token is asked
    // again besides the answer's own flag, so a cancel that comes after the answer still counts as
    // not registered.
    co_return answer.Response && !answer.IsCancelled && !cancellation.IsCancelled() &&
        !answer.Response->Error;
}

Task<std::optional<PushNotificationService::NotificationSettings>>
PushNotificationService::GetSettings(std::optional<CancellationToken> token) {
    const CancellationToken cancellation = token.value_or(CancellationToken());
    const auto answer = co_await NetworkUtility::CreateGetWebRequest<Response<GetSettingsResponse>>(
                            GET_SETTINGS_ENDPOINT, Server::Drovel)
                            .SendAsync(cancellation);
    if (answer.IsCancelled || cancellation.IsCancelled() || !answer.Response) {
        co_return std::nullopt;
    }
    const Response<GetSettingsResponse>& envelope = *answer.Response;
    // Tested from the outside in, as each level is optional and the next is read through it.
    // Settings that are all false still pass, whereas absent ones give none, so a caller cannot
    // mistake a gap for switches turned off.
    if (!envelope.Data || !envelope.Data->NotificationSettingsDto ||
        !envelope.Data->NotificationSettingsDto->Settings) {
        if (envelope.Error) {
            VELog::LogError("notification_preferences/get_notification_settings returned an error");
        }
        co_return std::nullopt;
    }
    co_return *envelope.Data->NotificationSettingsDto->Settings;
}

// Eight adjacent bools convert silently into one another, so a swapped pair at a call site still
// compiles. All eight are sent every time, not just the changed one.
Task<> PushNotificationService::UpdateSettings(bool tradeReceived, bool tradeAccepted, bool tradeDeclined,
                                               bool followReceived, bool feedCommentReplied,
                                               bool setAwardGranted, bool mailReceived,
                                               bool timelinePostLiked) {
    UpdateSettingsRequest request;
    request.Settings.TradeReceived = tradeReceived;
    request.Settings.TradeAccepted = tradeAccepted;
    request.Settings.TradeDeclined = tradeDeclined;
    request.Settings.FollowReceived = followReceived;
    request.Settings.FeedCommentReplied = feedCommentReplied;
    request.Settings.SetAwardGranted = setAwardGranted;
    request.Settings.MailReceived = mailReceived;
    request.Settings.TimelinePostLiked = timelinePostLiked;
    const auto answer = co_await NetworkUtility::CreatePostWebRequest<UpdateSettingsResponse>(
                            UPDATE_SETTINGS_ENDPOINT, request, Server::Drovel)
                            .SendAsync();
    // Only an envelope that carries an error is logged here; without any envelope the method
    // simply completes.
    if (answer.Response && answer.Response->Error) {
        VELog::LogWarning(Format("notification_preferences/update_settings was refused: code={0}",
                                 answer.Response->Error->NorkaCode));
    }
}

} // namespace Vexlin::Notifications
