#pragma once

#include "cards/collectibles/CollectibleEvents.h"
#include "features/arcade/business/ArcadeManager.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/notifications/business/LocalNotificationManagerBase.h"
#include "features/notifications/business/NotificationSwitchEvents.h"
#include "features/timedclaimables/business/TimedClaimableEvents.h"
#include "ui/messaging/MessagingEvents.h"

namespace Vexlin::Notifications {

/// Schedules the device's notifications for what becomes ready while the app may be closed (a craft or
/// fusion, the prize wheel, the mystery box, a timed coin reward), posts the push messages that arrive while
/// it is in front, and cancels what the settings' switches turn off.
class LocalNotificationManager : public LocalNotificationManagerBase<LocalNotificationManager> {
public:
    static constexpr auto WHEEL_NOTIFICATION = "wheel_notification";
    static constexpr auto BOX_NOTIFICATION = "box_notification";
    static constexpr auto TYPE_WHEEL = "wheel";
    static constexpr auto TYPE_REWARD = "reward";
    static constexpr auto TYPE_FUSION = "fusion";
    static constexpr int SHORT_FUSION_TIME_MINUTES = 30;
    static constexpr auto MYSTERY_BOX_ID = "reward_box_notification";
    static constexpr auto WHEEL_ID = "wheel_wheel_notification";

    LocalNotificationManager();

    void ConfigureLocalNotifications() override;

    /// Whether the switch allows its kind: its value is on and so are the switches above it.
    static bool HandleNotificationEvent(const QString& key);

    /// A craft that ends within half an hour is announced only where short crafts are wanted.
    void HandleCreateFusionNotification(DateTime time, const QString& id);
    /// Scheduled once, until the arcade marks it unsent again after a play.
    void HandleCreateWheelNotification(DateTime time, const QString& id);
    void HandleCreateCoinNotification(DateTime time, const QString& id);
    void HandleCreateMysteryBoxNotification(DateTime time, const QString& id);

private:
    void OnCraftingStarted(const Collectibles::CraftingStartedEvent& started);
    void OnWheelEnergyUpdated(const Arcade::ArcadeManager::WheelEnergyUpdatedEvent&);
    void OnCraftingSkipped(const Collectibles::CraftingSkippedEvent& skipped);
    void OnCraftingCollected(const Collectibles::CraftingCollectedEvent& collected);
    void OnShortFusionNotificationsDisabled(const ShortFusionNotificationsDisabledEvent&);
    void OnSignedOut();
    static bool IsShortFusion(DateTime endTime);
    void OnCoinRewardReady(const TimedClaimables::CoinRewardReadyEvent& ready);
    void OnCoinRewardClaimed(const TimedClaimables::CoinRewardClaimedEvent& claimed);
    void OnMysteryBoxReady(const MysteryBox::MysteryBoxManager::MysteryBoxReadyEvent& ready);
    void OnMysteryBoxClaimed(const MysteryBox::MysteryBoxManager::MysteryBoxClaimedEvent&);
    void OnNotificationsDisabled(const NotificationsDisabledEvent& disabled);
    void OnFusionNotificationsDisabled(const FusionNotificationsDisabledEvent&);
    void OnWheelNotificationsDisabled(const WheelNotificationsDisabledEvent&);
    void OnCoinNotificationsDisabled(const CoinNotificationsDisabledEvent&);
    void OnMysteryBoxNotificationsDisabled(const MysteryBoxNotificationsDisabledEvent&);
    void OnShowTextNotification(const ShowTextNotificationEvent& notification);
    void CreateScheduled(DateTime time, const QString& id, const QString& bodyTerm, const QString& deepLink);

    /// The end of each craft announced since the start, for the switch of short crafts.
    StringMap<DateTime> fusionIdsAndTimes;
};

} // namespace Vexlin::Notifications
