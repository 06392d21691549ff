/*
 * Keeps, for each user, which kinds of notification are wanted and which device tokens belong to
 * them. Settings are one record under the profile id, read through SettingsOf, while devices have
 * a record for each pair of user and device.
 */
#include "sandbox/frame/Api.h"

namespace Vexlin::Sandbox {
namespace {

constexpr auto Preferences = "notification_preferences";
constexpr auto Devices = "notification_devices";

/// The kinds of notification that a user can turn off; each is on until the user says otherwise.
constexpr std::string_view Kinds[] = {"trade_received",  "trade_accepted",       "trade_declined",
                                      "follow_received", "feed_comment_replied", "set_award_granted",
                                      "mail_received",   "social_post_liked"};

Object SettingsOf(Call& call) {
    Object settings;
    const std::optional<Object> stored = call.Store(Preferences).Find(call.profileId);
    for (const std::string_view kind : Kinds) {
        // The default applies twice: to a user without a record, and to a kind that an older
        // record doesn't contain. A kind added to the list therefore starts switched on for
        // everyone.
        settings[kind] = stored ? FlagAt(ObjectAt(*stored, "notification_settings"), kind, true) : true;
    }
    return settings;
}

/// The device that notifications for this user go to. A device has one token for each user on it.
Json Register(Call& call) {
    const QString deviceId = RequiredText(call.body, "device_id");
    // The id joins profile and device, so registering again addresses the same record and a new
    // token takes the place of the old one.
    call.Store(Devices).Put(Record({{"id", call.profileId + ":" + deviceId},
                                    {"profile_id", call.profileId},
                                    {"device_id", deviceId},
                                    {"token", RequiredText(call.body, "token")}}));
    return Record({{"registered", true}});
}

Json UpdateSettings(Call& call) {
    const Object& wanted = ObjectAt(call.body, "settings");
    Object settings;
    // The record is rebuilt from this request and not merged with the stored one, so earlier
    // choices don't carry over. Names outside the list are dropped.
    for (const std::string_view kind : Kinds) {
        settings[kind] = FlagAt(wanted, kind);
    }
    call.Store(Preferences)
        .Put(Record(
            {{"id", call.profileId}, {"profile_id", call.profileId}, {"notification_settings", settings}}));
    return Record({{"count", 1}});
}

Json GetSettings(Call& call) {
    return Record({{"notification_preference",
                    Record({{"id", call.profileId}, {"notification_settings", SettingsOf(call)}})}});
}

const Service notificationPreferences([](Api& api) {
    api.Post("users://notification_preferences/register", Register);
    api.Post("users://notification_preferences/update_settings", UpdateSettings);
    api.Get("users://notification_preferences/get_notification_settings", GetSettings);
});

} // namespace
} // namespace Vexlin::Sandbox
