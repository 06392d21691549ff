#pragma once

#include "core/network/Service.h"
#include "core/network/records/Response.h"
#include "engine/records/Record.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace Vexlin::Notifications {

/// The server's side of the device's notifications: which device to reach, and which kinds of notification
/// the user wants.
class PushNotificationService : public Service<PushNotificationService> {
public:
    static constexpr auto REGISTER_ENDPOINT = "users://notification_preferences/register";
    static constexpr auto UPDATE_SETTINGS_ENDPOINT = "users://notification_preferences/update_settings";
    static constexpr auto GET_SETTINGS_ENDPOINT =
        "users://notification_preferences/get_notification_settings";

    struct RegisterPushNotificationsRequest {
        RECORD(RegisterPushNotificationsRequest);
        FIELD(QString, DeviceId, "device_id");
        FIELD(QString, Token, "token");
    };

    /// The kinds of notification that the server sends, each with the switch of the settings that holds it.
    struct NotificationSettings {
        RECORD(NotificationSettings);
        FIELD(bool, TradeReceived, "trade_received");
        FIELD(bool, TradeAccepted, "trade_accepted");
        FIELD(bool, TradeDeclined, "trade_declined");
        FIELD(bool, FollowReceived, "follow_received");
        FIELD(bool, FeedCommentReplied, "feed_comment_replied");
        FIELD(bool, SetAwardGranted, "set_award_granted");
        FIELD(bool, MailReceived, "mail_received");
        FIELD(bool, TimelinePostLiked, "social_post_liked");
    };

    struct UpdateSettingsRequest {
        RECORD(UpdateSettingsRequest);
        FIELD(NotificationSettings, Settings, "settings");
    };

    struct GetSettingsResponse : Response<> {
        struct NotificationSettingsDTO {
            RECORD(NotificationSettingsDTO);
            FIELD(QString, Id, "id");
            FIELD(std::optional<NotificationSettings>, Settings, "notification_settings");
        };

        RECORD(GetSettingsResponse, Response<>);
        FIELD(std::optional<NotificationSettingsDTO>, NotificationSettingsDto, "notification_preference");
    };

    /// The main back end's envelope: its "status", and a refusal's "error" as the server's error record,
    /// which the request pipeline reads for an expired token or maintenance as in every answer.
    struct UpdateSettingsResponse : Response<> {
        struct UpdateSettingsCountData {
            RECORD(UpdateSettingsCountData);
            FIELD(int, Count, "count");
        };

        RECORD(UpdateSettingsResponse, Response<>);
        FIELD(std::optional<UpdateSettingsCountData>, Data, "data");
    };

    /// True only when the server took the token.
    Task<bool> RegisterEndpointAsync(QString messagingToken, std::optional<CancellationToken> token = {});
    /// None when cancelled, unanswered, or when the answer lacks the settings.
    Task<std::optional<NotificationSettings>> GetSettings(std::optional<CancellationToken> token = {});
    /// Completes when answered. Nothing waits for the outcome: a refusal is only logged.
    Task<> UpdateSettings(bool tradeReceived, bool tradeAccepted, bool tradeDeclined, bool followReceived,
                          bool feedCommentReplied, bool setAwardGranted, bool mailReceived,
                          bool timelinePostLiked);
};

} // namespace Vexlin::Notifications
