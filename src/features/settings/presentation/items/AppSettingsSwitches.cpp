/*
 * Settings rows that load their stored value in `Initialize` and write a new one back in
 * `TryHandleValueChangeAsync`. Most rows are only a constructor that hands `RegistrySwitchItem` a
 * definition, and the shared methods there do the loading, storing and reporting. The step that
 * differs between those rows is a function pointer, which raises an event or applies the sound
 * state once the registry has been written. Touch sensitivity, the visual groups and the version
 * line load their values in their own way. Every `Initialize` here fills the value first and
 * answers with `IsItemEnabled` last, so a row that is not offered is loaded too.
 */
#include "features/settings/presentation/items/AppSettingsSwitches.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/feedback/SoundManager.h"
#include "core/localization/I2Loc.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "features/notifications/business/NotificationSwitchEvents.h"

namespace Vexlin::Settings {
namespace {

using namespace Notifications;

/// A kind that the device schedules: only switching it off says so.
template <class E>
void RaiseWhenOff(bool value) {
    if (!value) {
        GlobalEventDispatcher::Dispatcher().Dispatch(E());
    }
}

/// A kind that the server sends: every change goes to the server.
void RaisePushToggled(bool) {
    // The event is built without the setting's name or its new state, so a listener has to look
    // them up. That works because this runs after the registry write.
    GlobalEventDispatcher::Dispatcher().Dispatch(PushNotificationToggledEvent());
}

// Ignores its argument and reads the setting back from the registry, so it must run after the new
// value is stored. Run earlier, it would apply the previous state.
void ApplySound(bool) {
    SoundManager::SetSoundOn(AppSettings::GetValueForSetting<bool>(AppSettings::SOUND_EFFECT_ENABLED));
}

} // namespace

bool RegistrySwitchItem::Initialize() {
    value = AppSettings::GetValueForSetting<bool>(definition.settingKey);
    defaultValue = AppSettings::GetDefaultValueForSetting<bool>(definition.settingKey);
    return IsItemEnabled();
}

// Runs to its end before returning, so the task is already completed. Switching sound off, for
// example, sets `value` to false, writes false as value and enabled flag, lets `ApplySound` read
// the registry, then reports `sound_effects` as "False".
Task<bool> RegistrySwitchItem::TryHandleValueChangeAsync(bool passedValue) {
    value = passedValue;
    AppSettings::SetValueForSetting(definition.settingKey, passedValue);
    AppSettings::SetEnabledForSetting(definition.settingKey, passedValue);
    // Rows such as vibration give no fourth entry, which leaves this pointer null, and calling it
    // would be undefined behaviour.
    if (definition.afterChange) {
        definition.afterChange(passedValue);
    }
    ReportChange(definition.analyticsName, passedValue);
    return Task<bool>::Completed(true);
}

// The definition's entries are matched by position: configuration key, registry name, analytics
// name, step after the change. The first three are all `const char*`, so swapping two of them
// still compiles. Only the pointers are kept, so the strings must outlive the row, as literals do.
AppSettingsFusionNotifications::AppSettingsFusionNotifications(QObject* parent)
    : RegistrySwitchItem({"CraftingNotifications", AppSettings::ALLOW_FUSION_NOTIFICATIONS,
                          FUSION_NOTIFICATIONS, &RaiseWhenOff<FusionNotificationsDisabledEvent>},
                         parent) {}

AppSettingsSubFusionNotifications::AppSettingsSubFusionNotifications(QObject* parent)
    : RegistrySwitchItem({"IncludeShortCraftingNotifications", AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS,
                          SHORT_FUSION_NOTIFICATIONS, &RaiseWhenOff<ShortFusionNotificationsDisabledEvent>},
                         parent) {}

AppSettingsMysteryBoxNotifications::AppSettingsMysteryBoxNotifications(QObject* parent)
    : RegistrySwitchItem({"MysteryBoxNotifications", AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS,
                          MYSTERY_BOX_NOTIFICATIONS, &RaiseWhenOff<MysteryBoxNotificationsDisabledEvent>},
                         parent) {}

AppSettingsCoinNotifications::AppSettingsCoinNotifications(QObject* parent)
    : RegistrySwitchItem({"CoinNotifications", AppSettings::ALLOW_COIN_NOTIFICATIONS,
                          DAILY_FREE_COINS_NOTIFICATIONS, &RaiseWhenOff<CoinNotificationsDisabledEvent>},
                         parent) {}

AppSettingsWheelNotifications::AppSettingsWheelNotifications(QObject* parent)
    : RegistrySwitchItem({"WheelNotifications", AppSettings::ALLOW_WHEEL_NOTIFICATIONS, WHEEL_NOTIFICATIONS,
                          &RaiseWhenOff<WheelNotificationsDisabledEvent>},
                         parent) {}

AppSettingsTradeNotifications::AppSettingsTradeNotifications(QObject* parent)
    : RegistrySwitchItem({"TradeNotifications", AppSettings::ALLOW_TRADE_NOTIFICATIONS, TRADE_NOTIFICATIONS,
                          &RaisePushToggled},
                         parent) {}

AppSettingsTradeAcceptedNotifications::AppSettingsTradeAcceptedNotifications(QObject* parent)
    : RegistrySwitchItem({"TradeAcceptedNotifications", AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS,
                          TRADE_ACCEPTED_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

// The configuration key says "Rejected" while the registry and analytics names say "declined", so
// a search for one word misses the others.
AppSettingsTradeRejectedNotification::AppSettingsTradeRejectedNotification(QObject* parent)
    : RegistrySwitchItem({"TradeRejectedNotifications", AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS,
                          TRADE_DECLINED_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingsTradeIncomingNotifications::AppSettingsTradeIncomingNotifications(QObject* parent)
    : RegistrySwitchItem({"TradeIncomingNotifications", AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS,
                          TRADE_INCOMING_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingsNewFollowerNotifications::AppSettingsNewFollowerNotifications(QObject* parent)
    : RegistrySwitchItem({"NewFollowerNotifications", AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS,
                          NEW_FOLLOWER_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingsReplyCommentNotifications::AppSettingsReplyCommentNotifications(QObject* parent)
    : RegistrySwitchItem({"ReplyCommentNotifications", AppSettings::ALLOW_REPLY_COMMENT_NOTIFICATIONS,
                          REPLY_COMMENT_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingsAwardClaimableNotifications::AppSettingsAwardClaimableNotifications(QObject* parent)
    : RegistrySwitchItem({"AwardClaimableNotifications", AppSettings::ALLOW_AWARD_CLAIMABLE_NOTIFICATIONS,
                          CLAIMABLE_AWARD_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingsMailReceviedNotification::AppSettingsMailReceviedNotification(QObject* parent)
    : RegistrySwitchItem({"MailReceivedNotifications", AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS,
                          NEW_MAIL_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

// The configuration key leaves out that this is about likes; the registry and analytics names
// carry it.
AppSettingsTimelinePostNotifcations::AppSettingsTimelinePostNotifcations(QObject* parent)
    : RegistrySwitchItem({"TimelinePostNotifications", AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS,
                          TIMELINE_POST_LIKED_NOTIFICATIONS, &RaisePushToggled},
                         parent) {}

AppSettingSoundEffects::AppSettingSoundEffects(QObject* parent)
    : RegistrySwitchItem({"SoundEffects", AppSettings::SOUND_EFFECT_ENABLED, SOUND_EFFECTS, &ApplySound},
                         parent) {}

// No step after the change: the new state is only stored and reported.
AppSettingsVibrate::AppSettingsVibrate(QObject* parent)
    : RegistrySwitchItem({"Vibrations", AppSettings::VIBRATION_EFFECT_ENABLED, VIBRATION}, parent) {}

AppSettingsEnableToaster::AppSettingsEnableToaster(QObject* parent)
    : RegistrySwitchItem({"SetToastersVisibility", AppSettings::TOASTERS_ENABLED, TOASTERS_ENABLED}, parent) {
}

AppSettingsShowSetProgress::AppSettingsShowSetProgress(QObject* parent)
    : RegistrySwitchItem({"SetProgressSummary", AppSettings::PROGRESS_SUMMARY_ENABLED, SET_PROGRESS_SUMMARY},
                         parent) {}

bool AppSettingTouchSensitivity::Initialize() {
    value = AppSettings::GetValueForSetting<double>(AppSettings::TOUCH_SENSITIVITY);
    defaultValue = AppSettings::GetDefaultValueForSetting<double>(AppSettings::TOUCH_SENSITIVITY);
    return IsItemEnabled();
}

// Unlike the switches, this writes only the value and leaves the enabled flag alone. It calls
// analytics directly because `ReportChange` takes a bool, which would turn 0.5 into "True".
Task<bool> AppSettingTouchSensitivity::TryHandleValueChangeAsync(double passedValue) {
    value = passedValue;
    AppSettings::SetValueForSetting(AppSettings::TOUCH_SENSITIVITY, passedValue);
    // `QString::number` keeps six significant digits by default, so 0.1234567 is reported as
    // "0.123457" while the registry is given the full number.
    AnalyticsManager::TrackSettingsChangedEvent(TOUCH_SENSITIVITY, QString::number(passedValue));
    return Task<bool>::Completed(true);
}

// Without a visual manager both values stay as they were, false on a fresh row, and the
// configuration alone decides whether the row is offered. `Group` is pure virtual here, so this
// must not be called from this class's constructor.
bool VisualSwitchItem::Initialize() {
    if (const auto visuals = AdjustableVisualManager::Instance()) {
        value = visuals->GetValue(Group());
        defaultValue = visuals->GetDefaultValue(Group());
    }
    return IsItemEnabled();
}

Task<bool> VisualSwitchItem::TryHandleValueChangeAsync(bool passedValue) {
    value = passedValue;
    // `Report` does nothing unless a row overrides it, so a visual group without an override sends
    // no report from here.
    Report(passedValue);
    if (const auto visuals = AdjustableVisualManager::Instance()) {
        visuals->SetValue(Group(), passedValue);
    }
    return Task<bool>::Completed(true);
}

// The version is placed into a localized text when this runs. The default is the same text, so the
// row never starts out looking changed, and its empty configuration key means it is always
// offered.
bool AppSettingsVersionNumber::Initialize() {
    value = I2Loc::Get("Settings/VERSION_WITH_PARAMS", {QString(GameConfig::ApplicationVersion)});
    defaultValue = value;
    return IsItemEnabled();
}

} // namespace Vexlin::Settings
