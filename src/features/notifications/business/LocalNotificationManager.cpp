/*
 * Schedules and withdraws the device's notifications for fusions, the wheel, coin rewards and the
 * mystery box. ConfigureLocalNotifications connects the handlers, and from then on events drive
 * the work. A start or ready event passes the user's setting and a check for repeats, has its id
 * put on the pending list, and reaches CreateScheduled through a method for its kind. Claimed and
 * collected events take the id off that list, so a later event with the same id can schedule
 * again. The end times in fusionIdsAndTimes serve to find short fusions later.
 */
#include "features/notifications/business/LocalNotificationManager.h"

#include "core/config/GameConfig.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"

namespace Vexlin::Notifications {
namespace {

using TimedClaimables::CoinRewardClaimedEvent;
using TimedClaimables::CoinRewardReadyEvent;
using MysteryBoxReadyEvent = MysteryBox::MysteryBoxManager::MysteryBoxReadyEvent;
using MysteryBoxClaimedEvent = MysteryBox::MysteryBoxManager::MysteryBoxClaimedEvent;
using WheelEnergyUpdatedEvent = Arcade::ArcadeManager::WheelEnergyUpdatedEvent;

// Put before the craft or claimable id to form the notification's id, so craft "42" becomes
// "fusion_42". The handlers that add an id and those that remove it must build it the same way.
constexpr auto RewardPrefix = "reward_";
constexpr auto FusionPrefix = "fusion_";
constexpr auto HomeDeepLink = "home";
constexpr auto WheelDeepLink = "wheel";

// The link depends on the current bundle, so it is worked out for each notification instead of
// being a constant.
QString FusionDeepLink() {
    return GameConfig::HasFusionImprovementsFor(GameConfig::Bundle()) ? "crafting2" : "fusion";
}

} // namespace

LocalNotificationManager::LocalNotificationManager()
    : LocalNotificationManagerBase(DeviceNotifications::System()) {}

// Nothing is announced until this has run. A handler missing from this list is never called by the
// bus, even if it is declared and written.
void LocalNotificationManager::ConfigureLocalNotifications() {
    EventDispatcher& bus = GlobalEventDispatcher::Dispatcher();
    bus.AddListener(this, &LocalNotificationManager::OnCraftingStarted);
    bus.AddListener(this, &LocalNotificationManager::OnWheelEnergyUpdated);
    bus.AddListener(this, &LocalNotificationManager::OnCoinRewardReady);
    bus.AddListener(this, &LocalNotificationManager::OnCoinRewardClaimed);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxReady);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxClaimed);
    bus.AddListener(this, &LocalNotificationManager::OnCraftingSkipped);
    bus.AddListener(this, &LocalNotificationManager::OnCraftingCollected);
    bus.AddListener(this, &LocalNotificationManager::OnNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnFusionNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnWheelNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnShortFusionNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnCoinNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnMysteryBoxNotificationsDisabled);
    bus.AddListener(this, &LocalNotificationManager::OnShowTextNotification);
    AuthorizationManager::SignedOut.Add(this, &LocalNotificationManager::OnSignedOut);
    LocalNotificationScheduler::ConfigureLocalNotifications();
}

// A kind is allowed only when its setting is both true and enabled; either one alone is not
// enough.
bool LocalNotificationManager::HandleNotificationEvent(const QString& key) {
    return AppSettings::GetValueForSetting<bool>(key) && AppSettings::GetEnabledForSetting(key);
}

// Measured from the present moment, not from the start of the craft, so a long fusion becomes
// short as its end draws near. One that has already ended counts as short too.
bool LocalNotificationManager::IsShortFusion(DateTime endTime) {
    return endTime <= Clock::Now().AddMinutes(SHORT_FUSION_TIME_MINUTES);
}

void LocalNotificationManager::HandleCreateFusionNotification(DateTime time, const QString& id) {
    // Short fusions have a setting of their own on top of the general fusion setting, which
    // OnCraftingStarted has checked by now. Fusions that are not short pass whatever this setting
    // says.
    if (!HandleNotificationEvent(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS) && IsShortFusion(time)) {
        return;
    }
    CreateScheduled(time, id, "Notifications/FUSION_NOTIFICATION_BODY", FusionDeepLink());
}

void LocalNotificationManager::HandleCreateWheelNotification(DateTime time, const QString& id) {
    CreateScheduled(time, id, "Notifications/WHEEL_NOTIFICATION_BODY", WheelDeepLink);
    // Stored in the preferences so that the frequent energy updates do not schedule the wheel
    // again; OnWheelEnergyUpdated stops while it is true.
    NorkaPlayerPrefs::wasWheelNotificationSent.SetValue(true);
}

void LocalNotificationManager::HandleCreateCoinNotification(DateTime time, const QString& id) {
    CreateScheduled(time, id, "Notifications/COIN_NOTIFICATION_BODY", HomeDeepLink);
}

void LocalNotificationManager::HandleCreateMysteryBoxNotification(DateTime time, const QString& id) {
    CreateScheduled(time, id, "Notifications/MYSTERY_BOX_NOTIFICATION_BODY", HomeDeepLink);
}

void LocalNotificationManager::OnCraftingStarted(const Collectibles::CraftingStartedEvent& started) {
    VELog::Log("HandleLocalNotificationEventInvoked");
    if (!HandleNotificationEvent(AppSettings::ALLOW_FUSION_NOTIFICATIONS)) {
        VELog::Log("HandleLocalNotificationEventInvoked: Fusion not allowed");
        return;
    }
    const QString id = FusionPrefix + started.CraftId;
    // A craft that can already be claimed has nothing left to wait for, and one that is pending
    // has been announced before.
    if (started.IsClaimable || PendingNotifications().Contains(id)) {
        return;
    }
    AddPendingNotificationIdToList(id);
    // An end time already stored for the id is kept. OnShortFusionNotificationsDisabled reads it
    // later to judge how much time is left.
    if (!fusionIdsAndTimes.Contains(id)) {
        fusionIdsAndTimes.Set(id, started.endTime);
    }
    VELog::Log(Format("HandleLocalNotificationEventInvoked: Fusion created with endtime {0}",
                      started.endTime.ToString()));
    HandleCreateFusionNotification(started.endTime, id);
}

void LocalNotificationManager::OnWheelEnergyUpdated(const WheelEnergyUpdatedEvent&) {
    const auto arcade = Arcade::ArcadeManager::Instance();
    // The wheel relies on the stored flag instead of the pending list to avoid repeats.
    if (!arcade || !HandleNotificationEvent(AppSettings::ALLOW_WHEEL_NOTIFICATIONS) ||
        NorkaPlayerPrefs::wasWheelNotificationSent.Value()) {
        return;
    }
    const DateTime nextPlay = arcade->GetNextPlayTime();
    // MinValue stands for no next play time; returning here leaves the flag unset, so a later
    // energy update can still schedule.
    if (nextPlay == DateTime::MinValue()) {
        return;
    }
    AddPendingNotificationIdToList(WHEEL_ID);
    HandleCreateWheelNotification(nextPlay, WHEEL_ID);
}

// Skipping ends the wait early, so the notification is cancelled. Collecting, below, takes the id
// off the pending list and forgets the end time.
void LocalNotificationManager::OnCraftingSkipped(const Collectibles::CraftingSkippedEvent& skipped) {
    CancelPendingNotification(FusionPrefix + skipped.CraftId);
}

void LocalNotificationManager::OnCraftingCollected(const Collectibles::CraftingCollectedEvent& collected) {
    // Without a craft id the key would be the bare prefix, which names no craft.
    if (collected.CraftId.isEmpty()) {
        return;
    }
    const QString id = FusionPrefix + collected.CraftId;
    RemovePendingNotificationIdFromList(id);
    fusionIdsAndTimes.Remove(id);
}

void LocalNotificationManager::OnSignedOut() {
    // Every kind announced is the user's whose session ended: their crafts and fusions, their wheel, their
    // timed rewards and their box. The next user is not told of them; theirs are announced as their managers
    // find them, the wheel's too, so it no longer counts as announced.
    CancelNotificationType(TYPE_FUSION);
    CancelNotificationType(TYPE_WHEEL);
    CancelNotificationType(TYPE_REWARD);
    // Cleared along with the notifications, because OnCraftingStarted does not overwrite an end
    // time that is already stored.
    fusionIdsAndTimes = {};
    NorkaPlayerPrefs::wasWheelNotificationSent.SetValue(false);
}

void LocalNotificationManager::OnShortFusionNotificationsDisabled(
    const ShortFusionNotificationsDisabledEvent&) {
    for (const QString& id : PendingNotifications().Keys()) {
        // Ids without a stored end time, such as the wheel's and the rewards', are passed over.
        // Fusions that still have longer to run keep their notification.
        if (const DateTime* end = fusionIdsAndTimes.Find(id); end && IsShortFusion(*end)) {
            CancelPendingNotification(id);
        }
    }
}

void LocalNotificationManager::OnCoinRewardReady(const CoinRewardReadyEvent& ready) {
    const QString id = RewardPrefix + ready.claimableId;
    // While the reward's id is pending, further ready events for it are ignored, even if they
    // carry another time.
    if (!HandleNotificationEvent(AppSettings::ALLOW_COIN_NOTIFICATIONS) ||
        PendingNotifications().Contains(id)) {
        return;
    }
    AddPendingNotificationIdToList(id);
    HandleCreateCoinNotification(ready.timeData, id);
}

// Frees the id, so the next ready event for the same reward is scheduled.
void LocalNotificationManager::OnCoinRewardClaimed(const CoinRewardClaimedEvent& claimed) {
    RemovePendingNotificationIdFromList(RewardPrefix + claimed.claimableId);
}

void LocalNotificationManager::OnMysteryBoxReady(const MysteryBoxReadyEvent& ready) {
    // The box has one fixed id, so one box notification can be pending at a time.
    if (!HandleNotificationEvent(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS) ||
        PendingNotifications().Contains(MYSTERY_BOX_ID)) {
        return;
    }
    AddPendingNotificationIdToList(MYSTERY_BOX_ID);
    HandleCreateMysteryBoxNotification(ready.timeData, MYSTERY_BOX_ID);
}

// ClaimAndDeliverBox raises this ahead of the ready event for the next box, which would otherwise
// be dropped as already pending.
void LocalNotificationManager::OnMysteryBoxClaimed(const MysteryBoxClaimedEvent&) {
    RemovePendingNotificationIdFromList(MYSTERY_BOX_ID);
}

// Despite the event's name, its Enabled value decides what happens, and it is passed on unchanged.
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
    // Goes through the ids one by one instead of cancelling the whole reward type, so that ids
    // containing BOX_NOTIFICATION are spared: the box has its own setting.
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
    // A notification without a deep link is shown with an empty one.
    ShowRemoteTextNotification(notification.Title, notification.Body,
                               notification.DeepLink.value_or(QString()));
}

// The shared last step of all scheduled kinds. The title and body terms are looked up now, so the
// text is fixed in the language in use at scheduling, not at delivery. The id goes both into the
// intent data, beside the deep link, and to the notification itself.
void LocalNotificationManager::CreateScheduled(DateTime time, const QString& id, const QString& bodyTerm,
                                               const QString& deepLink) {
    HandleCreateNotification(time, I2Loc::Get("Notifications/NOTIFICATION_TITLE"), I2Loc::Get(bodyTerm),
                             BuildIntentData(DEEPLINK_KEY, deepLink, id), id, false);
}

} // namespace Vexlin::Notifications
