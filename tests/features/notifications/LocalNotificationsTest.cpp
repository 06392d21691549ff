#include "features/notifications/business/LocalNotificationManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/objects/Application.h"
#include "engine/time/Clock.h"
#include "platform/notifications/LocalDeviceNotifications.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/navigation/NavigationManager.h"

namespace Vexlin::Testing {
namespace {

using namespace Notifications;
using MysteryBoxReady = MysteryBox::MysteryBoxManager::MysteryBoxReadyEvent;

class LocalNotifications : public EngineTest {
protected:
    LocalNotifications() { UseSettings("[Notifications]\nId = vexlin"); }

    SingletonRef<LocalNotificationManager> Started() {
        const SingletonRef<LocalNotificationManager> manager = LocalNotificationManager::Create();
        EXPECT_TRUE(Await(manager->StartupAsync()));
        return manager;
    }

    static void Dispatch(const IEvent& event) { GlobalEventDispatcher::Dispatcher().Dispatch(event); }
    static QString Stored() { return NorkaPlayerPrefs::pendingNotificationIds.Value(); }
    static const std::map<int, DeviceNotification>& Scheduled() {
        return LocalDeviceNotifications::Instance().Scheduled();
    }

    DateTime inAnHour = Clock::UtcNow().AddHours(1);
};

TEST_F(LocalNotifications, ReadyRewardsAreScheduledAndTheirSwitchesCancelThem) {
    Started();
    Dispatch(MysteryBoxReady(inAnHour));
    Dispatch(TimedClaimables::CoinRewardReadyEvent(inAnHour, "daily"));
    Dispatch(MysteryBoxReady(inAnHour));

    EXPECT_EQ(Stored(), R"({"reward_box_notification":1,"reward_daily":2})");
    ASSERT_TRUE(Scheduled().contains(1));
    EXPECT_EQ(Scheduled().at(1).Text, "A new mystery box is ready to open.");
    EXPECT_TRUE(
        Scheduled().at(1).IntentData.startsWith(R"({"deeplink":"home","id":"reward_box_notification",)"));

    // Coins off leaves the box; the box's own switch cancels it.
    Dispatch(CoinNotificationsDisabledEvent());
    EXPECT_FALSE(Scheduled().contains(2));
    EXPECT_TRUE(Scheduled().contains(1));
    Dispatch(MysteryBoxNotificationsDisabledEvent());
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(Stored(), "{}");

    // A switched-off kind schedules nothing; claiming forgets the id but leaves what was scheduled.
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS, false);
    Dispatch(MysteryBoxReady(inAnHour));
    EXPECT_EQ(Stored(), "{}");
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS, true);
    Dispatch(MysteryBoxReady(inAnHour));
    Dispatch(MysteryBox::MysteryBoxManager::MysteryBoxClaimedEvent());
    EXPECT_EQ(Stored(), "{}");
    EXPECT_EQ(Scheduled().size(), 1u);

    Dispatch(NotificationsDisabledEvent(false));
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(LocalNotifications, ANewIdTakesTheSmallestFreeNumberSoItReplacesNoOtherNotification) {
    NorkaPlayerPrefs::pendingNotificationIds.SetValue(R"({"reward_a":1,"reward_b":2})");
    const SingletonRef<LocalNotificationManager> manager = Started();
    manager->RemovePendingNotificationIdFromList("reward_a");
    Dispatch(MysteryBoxReady(inAnHour));
    EXPECT_EQ(Stored(), R"({"reward_b":2,"reward_box_notification":1})");
    manager->AddPendingNotificationIdToList("reward_c");
    EXPECT_EQ(manager->PendingNotifications().At("reward_c"), 3);
}

TEST_F(LocalNotifications, AnUnreadableRecordOfPendingIdsStartsAfreshInsteadOfFailingEveryStart) {
    NorkaPlayerPrefs::pendingNotificationIds.SetValue("{not json");
    ExpectProblem("could not be read");
    Started();
    EXPECT_EQ(Stored(), "{}");
    Dispatch(MysteryBoxReady(inAnHour));
    EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(LocalNotifications, ATapOpensItsLinkOnceAndAPushMessageShownInFrontIsNotKept) {
    NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    const Ref<SceneObject> host = SceneObject::Create("Navigation");
    host->AddComponent<NavigationManager>();
    Started();
    LocalDeviceNotifications& device = LocalDeviceNotifications::Instance();
    int shown = 0;
    device.Show = [&](int id, const DeviceNotification&) { shown = id; };

    ShowTextNotificationEvent push;
    push.Title = "New mail";
    push.Body = "Open your inbox";
    push.DeepLink = "inbox";
    Dispatch(push);
    EXPECT_EQ(Stored(), "");
    ASSERT_NE(shown, 0);

    device.Tap(shown);
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(LogLines().count("Pending NOTIFICATION deeplink navigation: 'inbox'"), 1);
    device.Show = {};
}

} // namespace
} // namespace Vexlin::Testing
