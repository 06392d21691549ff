/*
 * Builds the registry of named settings and answers the by-name calls from it. Those calls go
 * through Find, which looks in one static map; building that map already reads or writes the
 * preference store, because each entry settles its state in its constructor. Startup forces the
 * build and then moves an older sound switch into its setting. The support methods create a
 * client, sign the user in if there is one, and open a conversation with facts on the account and
 * the device.
 */
#include "core/prefs/AppSettings.h"

#include "core/account/AccountSummary.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/tasks/Yield.h"
#include "platform/device/Device.h"
#include "platform/support/MailSupport.h"

namespace Vexlin {
namespace {

using Registry = std::map<QString, AppSettingsPlayerPref>;

// Parents are linked by name and looked up only when a setting is asked whether it is enabled. The
// constructors must not ask that themselves, since the static registry is still being initialised
// while this runs.
Registry CreateRegistry() {
    Registry settings;
    const auto add = [&](const QString& name, const Value& defaultValue, const QString& parent = {}) {
        // Builds the entry in place; a name added twice would keep its first default and parent.
        settings.try_emplace(name, name, defaultValue, parent);
    };
    // The kind of the default becomes the kind of the setting, which SetValue then enforces, so
    // the type of the literal matters.
    add(AppSettings::TOUCH_SENSITIVITY, 1.0);
    add(AppSettings::CACHE_MODE_KEY, CacheMode::Medium);
    add(AppSettings::CARD_REVEAL_EFFECT_ENABLED, true);
    add(AppSettings::HOME_SCREEN_TILT_EFFECT_ENABLED, true);
    add(AppSettings::SOUND_EFFECT_ENABLED, true);
    add(AppSettings::VIBRATION_EFFECT_ENABLED, true);
    add(AppSettings::TOOL_TIP_EFFECT_ENABLED, true);
    add(AppSettings::PROGRESS_SUMMARY_ENABLED, true);
    add(AppSettings::TOASTERS_ENABLED, true);
    add(AppSettings::RECEIVE_EMAILS_ENABLED, true);
    add(AppSettings::ALLOW_NOTIFICATIONS, true);
    add(AppSettings::ALLOW_FUSION_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    // A chain of three: this counts as enabled only while it, the fusion setting and
    // ALLOW_NOTIFICATIONS are. The false is its value; its enabled flag still starts as true.
    add(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS, false, AppSettings::ALLOW_FUSION_NOTIFICATIONS);
    add(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_COIN_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_WHEEL_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_TRADE_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS, true, AppSettings::ALLOW_TRADE_NOTIFICATIONS);
    add(AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS, true, AppSettings::ALLOW_TRADE_NOTIFICATIONS);
    add(AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS, true, AppSettings::ALLOW_TRADE_NOTIFICATIONS);
    add(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    add(AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS, true, AppSettings::ALLOW_NOTIFICATIONS);
    return settings;
}

Registry& AppSettingsDictionary() {
    // Built on the first call, so a named setting can be used before StartupAsync has run.
    static Registry settings = CreateRegistry();
    return settings;
}

ValueMap FactsOf(const AccountSummary& account) {
    return {
        {"Email", account.Email}, {"Username", account.Username},    {"Gems", account.Gems},
        {"Coins", account.Coins}, {"Card Count", account.CardCount}, {"Trade Rating", account.TradeRating},
    };
}

} // namespace

// The texts are keys in the preference store; changing one loses the choice saved under it.
std::map<ListType, PlayerPrefRecord<QString>> AppSettings::ProfileFollowSettingsDictionary{
    {ListType::Followers, PlayerPrefRecord<QString>("PROFILE_FOLLOW_FOLLOWERS_SORT_FILTER")},
    {ListType::Following, PlayerPrefRecord<QString>("PROFILE_FOLLOW_FOLLOWING_SORT_FILTER")},
    {ListType::Ignored, PlayerPrefRecord<QString>("PROFILE_FOLLOW_IGNORED_SORT_FILTER")},
    {ListType::Likers, PlayerPrefRecord<QString>("PROFILE_FOLLOW_LIKERS_SORT_FILTER")},
    {ListType::Traders, PlayerPrefRecord<QString>("PROFILE_FOLLOW_TRADERS_SORT_FILTER")},
    {ListType::TradePartners, PlayerPrefRecord<QString>("PROFILE_FOLLOW_TRADE_PARTNERS_SORT_FILTER")},
    {ListType::FindNewUsers, PlayerPrefRecord<QString>("PROFILE_FOLLOW_FIND_NEW_USERS_SORT_FILTER")},
};

bool AppSettings::SetValueForSetting(const QString& key, const Value& value) {
    AppSettingsPlayerPref* setting = Find(key, "AppSettings.SetValueForSetting() Exception=");
    // False means an unknown name or a value of another kind, and both are logged.
    return setting && setting->SetValue(value);
}

bool AppSettings::GetEnabledForSetting(const QString& key) {
    const AppSettingsPlayerPref* setting = Find(key);
    // GetIsEnabled calls back here with the parent's name, so the question climbs until a flag is
    // off or a setting has no parent. Parents must therefore never form a circle.
    return setting && setting->GetIsEnabled();
}

void AppSettings::SetEnabledForSetting(const QString& key, bool state) {
    if (AppSettingsPlayerPref* setting = Find(key)) {
        setting->SetIsEnabled(state, true);
    }
}

Task<bool> AppSettings::StartupAsync() {
    AppSettingsDictionary(); // A first run stores every default.
    if (NorkaPlayerPrefs::p_SoundOn.Exists()) {
        // The old switch goes into the setting's value, not its enabled flag. It is read before it
        // is cleared, and clearing it keeps it from overriding a later choice at the next start.
        SetValueForSetting(SOUND_EFFECT_ENABLED, NorkaPlayerPrefs::p_SoundOn.Value());
        NorkaPlayerPrefs::p_SoundOn.Clear();
    }
    if (language.Value().isEmpty()) {
        language.SetValue("");
    }
    co_await Yield();
    co_return true;
}

void AppSettings::ShowHelpShiftConversation() {
    // The client must exist before ConfigureHelpshift runs, because that signs the user in through
    // it. Each call replaces the client of the conversation before.
    helpshiftSdk = std::make_unique<MailSupport>(I2Loc::Get("Common/SUPPORT_EMAIL"),
                                                 I2Loc::Get("Common/SUPPORT_SUBJECT"));
    helpshiftSdk->ShowConversation(ConfigureHelpshift());
}

AppSettingsPlayerPref* AppSettings::Find(const QString& key, const QString& errorPrefix) {
    const auto found = AppSettingsDictionary().find(key);
    if (found == AppSettingsDictionary().end()) {
        VELog::LogError(errorPrefix + "There is no setting named '" + key + "'.");
        return nullptr;
    }
    // Entries are not removed once the map is built, and a std::map does not move them, so the
    // pointer stays valid.
    return &found->second;
}

ValueMap AppSettings::ConfigureHelpshift() {
    ValueMap configMap;
    if (const std::optional<AccountSummary> account = AccountSummary::Current()) {
        // This replaces the whole map, so it has to come before the device facts are added. With
        // no account there is no login and only the device facts and options go along.
        configMap = FactsOf(*account);
        helpshiftSdk->Login(
            {{"userId", account->ProfileId}, {"userEmail", account->Email}, {"userName", account->Username}});
    }
    for (const auto& [name, value] : SupportDeviceFacts()) {
        configMap.Set(name, value);
    }
    configMap.Set("enableInAppNotification", false);
    configMap.Set("notificationIcon", "ic_notification");
    return configMap;
}

ValueMap AppSettings::SupportDeviceFacts() {
    return {
        {"App Version", GameConfig::ApplicationVersion},
        {"Device Model", Device::Model()},
        {"Device Type", Device::Type()},
        {"Operating System (OS)", Device::OperatingSystem()},
        {"RAM", QString::number(Device::MemoryMegabytes()) + " MB "},
        {"Device ID (UUID)", Device::Id()},
        {"tags", ValueList()},
    };
}

} // namespace Vexlin
