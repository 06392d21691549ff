#include "features/notifications/business/LocalNotificationManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/AppSettings.h"

namespace Vexlin::Notifications {
namespace {

using TimedClaimables::CoinRewardClaimedEvent;
using TimedClaimables::CoinRewardReadyEvent;
using MysteryBoxReadyEvent = MysteryBox::MysteryBoxManager::MysteryBoxReadyEvent;
using MysteryBoxClaimedEvent = MysteryBox::MysteryBoxManager::MysteryBoxClaimedEvent;

constexpr auto RewardPrefix = "reward_";
constexpr auto HomeDeepLink = "home";

} // namespace

LocalNotificationManager::LocalNotificationManager()
    : LocalNotificationManagerBase(DeviceNotifications::System()) {}

void LocalNotificationManager::ConfigureLocalNotifications() {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &LocalNotificationManager::OnCoinRewardReady);
    bus.AddListener(this, &LocalNotificationManager::OnCoinRewardClaimed);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxReady);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxClaimed);
    bus.AddListener(this, &LocalNotificationManager::OnNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnFusionNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnWheelNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnCoinNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnShowTextNotification);
    LocalNotificationScheduler::ConfigureLocalNotifications();
}

bool LocalNotificationManager::HandleNotificationEvent(const QString& key) {
    return AppSettings::GetValueForSetting<bool>(key) && AppSettings::GetEnabledForSetting(key);
}

void LocalNotificationManager::HandleCreateCoinNotification(DateTime time, const QString& id) {
    CreateScheduled(time, id, "Notifications/COIN_NOTIFICATION_BODY", HomeDeepLink);
}

void LocalNotificationManager::HandleCreateMysteryBoxNotification(DateTime time, const QString& id) {
    CreateScheduled(time, id, "Notifications/MYSTERY_BOX_NOTIFICATION_BODY", HomeDeepLink);
}

void LocalNotificationManager::OnCoinRewardReady(const CoinRewardReadyEvent& ready) {
    const QString id = RewardPrefix + ready.claimableId;
    if (!HandleNotificationEvent(AppSettings::ALLOW_COIN_NOTIFICATIONS) ||
        PendingNotifications().Contains(id)) {
        return;
    }
    AddPendingNotificationIdToList(id);
    HandleCreateCoinNotification(ready.timeData, id);
}

void LocalNotificationManager::OnCoinRewardClaimed(const CoinRewardClaimedEvent& claimed) {
    RemovePendingNotificationIdFromList(RewardPrefix + claimed.claimableId);
}

void LocalNotificationManager::OnMysteryBoxReady(const MysteryBoxReadyEvent& ready) {
    if (!HandleNotificationEvent(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS) ||
        PendingNotifications().Contains(MYSTERY_BOX_ID)) {
        return;
    }
    AddPendingNotificationIdToList(MYSTERY_BOX_ID);
    HandleCreateMysteryBoxNotification(ready.timeData, MYSTERY_BOX_ID);
}

void LocalNotificationManager::OnMysteryBoxClaimed(const MysteryBoxClaimedEvent&) {
    RemovePendingNotificationIdFromList(MYSTERY_BOX_ID);
}

void LocalNotificationManager::OnNotificationsDisabled(const NotificationsDisabledEvent& disabled) {
    HandleNotificationsEnabled(disabled.Enabled);
}

void LocalNotificationManager::OnFusionNotificationsDisabled(const FusionNotificationsDisabledEvent&) {
    CancelNotificationType(TYPE_FUSION);
}

void LocalNotificationManager::OnWheelNotificationsDisabled(const WheelNotificationsDisabledEvent&) {
    CancelNotificationType(TYPE_WHEEL);
}

void LocalNotificationManager::OnCoinNotificationsDisabled(const CoinNotificationsDisabledEvent&) {
    for (const QString& id : PendingNotifications().Keys()) {
        if (id.contains(TYPE_REWARD) && !id.contains(BOX_NOTIFICATION)) {
            CancelPendingNotification(id);
        }
    }
}

void LocalNotificationManager::OnMysteryBoxNotificationsDisabled(
    const MysteryBoxNotificationsDisabledEvent&) {
    CancelPendingNotification(MYSTERY_BOX_ID);
}

void LocalNotificationManager::OnShowTextNotification(const ShowTextNotificationEvent& notification) {
    ShowRemoteTextNotification(notification.Title, notification.Body,
                               notification.DeepLink.value_or(QString()));
}

void LocalNotificationManager::CreateScheduled(DateTime time, const QString& id, const QString& bodyTerm,
                                               const QString& deepLink) {
    HandleCreateNotification(time, I2Loc::Get("Notifications/NOTIFICATION_TITLE"), I2Loc::Get(bodyTerm),
                             BuildIntentData(DEEPLINK_KEY, deepLink, id), id, false);
}

} // namespace Vexlin::Notifications
