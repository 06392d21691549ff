/*
 * Checks how game events become notifications on the device and how those are withdrawn again.
 * Events go through the global dispatcher to a started LocalNotificationManager, and the tests
 * then compare two records: the stored JSON map from notification id to number, and the device's
 * schedule, keyed by the same numbers. The two may differ on purpose, since a silenced short craft
 * has a number but no device entry, and a claimed box has a device entry but no number. The wheel
 * is tested apart, because its time comes from arcade data on the sandbox server.
 */
#include "features/notifications/business/LocalNotificationManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthorizationManager.h"
#include "engine/objects/Application.h"
#include "engine/time/Clock.h"
#include "features/profile/business/ProfileManager.h"
#include "platform/notifications/LocalDeviceNotifications.h"
#include "tests/support/app/ServerTest.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/navigation/NavigationManager.h"

#include <QRegularExpression>

namespace Vexlin::Testing {
namespace {

using namespace Notifications;
using MysteryBoxReady = MysteryBox::MysteryBoxManager::MysteryBoxReadyEvent;

class LocalNotifications : public EngineTest {
protected:
    // Set in the constructor, which runs before SetUp and the test body, so the settings are there
    // before a manager is created.
    LocalNotifications() { UseSettings("[Notifications]\nId = vexlin"); }

    // Callers may drop the returned reference; the manager goes on handling the events they
    // dispatch afterwards.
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

    // Read once for each test, so repeated events carry exactly the same time, and far enough
    // ahead to be still to come.
    DateTime inAnHour = Clock::UtcNow().AddHours(1);
};

TEST_F(LocalNotifications, ReadyRewardsAreScheduledAndTheirSwitchesCancelThem) {
    Started();
    Dispatch(MysteryBoxReady(inAnHour));
    Dispatch(TimedClaimables::CoinRewardReadyEvent(inAnHour, "daily"));
    // The same box announced twice keeps number 1 and takes no third number, as the stored map
    // shows.
    Dispatch(MysteryBoxReady(inAnHour));

    EXPECT_EQ(Stored(), R"({"reward_box_notification":1,"reward_daily":2})");
    ASSERT_TRUE(Scheduled().contains(1));
    EXPECT_EQ(Scheduled().at(1).Text, "A new mystery box is ready to open.");
    // Only the start of the data is compared, because more fields follow the id.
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

    // The claim has already emptied the stored map, so this last entry cannot be found through a
    // pending id; turning everything off has to clear the device's schedule as well.
    Dispatch(NotificationsDisabledEvent(false));
    EXPECT_TRUE(Scheduled().empty());
}

// Builds the start event of a craft. With claimable set, the craft is already finished and gets
// neither a number nor a notification.
Collectibles::CraftingStartedEvent Craft(const QString& id, DateTime end, bool claimable = false) {
    Collectibles::CraftingStartedEvent started;
    started.CraftId = id;
    started.endTime = end;
    started.IsClaimable = claimable;
    return started;
}

TEST_F(LocalNotifications, CraftsAreAnnouncedAtTheirEndUnlessTheyAreShortAndShortOnesAreOff) {
    AppSettings::SetValueForSetting(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS, false);
    Started();
    // One reading of the clock serves all crafts, so that the half-hour limit can be tested to the
    // second.
    const DateTime now = Clock::Now();
    Dispatch(Craft("short", now.AddMinutes(20)));
    // Exactly 30 minutes still counts as short; one second more, as in the next craft, makes it
    // long.
    Dispatch(Craft("edge", now.AddMinutes(30)));
    Dispatch(Craft("long", now.AddMinutes(30).AddSeconds(1)));
    Dispatch(Craft("done", now.AddMinutes(60), true));

    // Short crafts keep their number but are not on the device.
    EXPECT_EQ(Stored(), R"({"fusion_short":1,"fusion_edge":2,"fusion_long":3})");
    ASSERT_EQ(Scheduled().size(), 1u);
    ASSERT_TRUE(Scheduled().contains(3));
    EXPECT_EQ(Scheduled().at(3).Text, "Your craft is ready. Come and collect your new card!");
    EXPECT_TRUE(Scheduled().at(3).IntentData.startsWith(R"({"deeplink":"crafting2","id":"fusion_long",)"));
    // One line for each of the four events, the claimable craft included. The $ leaves out lines
    // that continue after the name, such as the refusal checked at the end of this test.
    EXPECT_EQ(LogLines().filter(QRegularExpression("HandleLocalNotificationEventInvoked$")).size(), 4);

    // A second start of the same craft schedules nothing new; collecting forgets it, skipping cancels it.
    Dispatch(Craft("long", now.AddHours(5)));
    // The second event asked for five hours, but the time of the first one stands.
    EXPECT_EQ(Scheduled().at(3).FireTime, now.AddMinutes(30).AddSeconds(1));
    Collectibles::CraftingCollectedEvent collected;
    collected.CraftId = "short";
    Dispatch(collected);
    Collectibles::CraftingSkippedEvent skipped;
    skipped.CraftId = "long";
    Dispatch(skipped);
    EXPECT_TRUE(Scheduled().empty());
    // Collecting freed number 1 and skipping freed number 3, so only the edge craft is left, with
    // a number but nothing on the device.
    EXPECT_EQ(Stored(), R"({"fusion_edge":2})");

    // Switching short crafts off drops those that end within half an hour; the fusion switch drops the rest.
    AppSettings::SetValueForSetting(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS, true);
    // With 2 still held by the edge craft, this one takes number 1 and the later one takes 3.
    // Allowing short crafts does not bring the edge craft onto the device, hence two entries and
    // not three.
    Dispatch(Craft("soon", now.AddMinutes(10)));
    Dispatch(Craft("later", now.AddHours(2)));
    EXPECT_EQ(Scheduled().size(), 2u);
    Dispatch(ShortFusionNotificationsDisabledEvent());
    // Both the soon craft and the edge craft end within half an hour and lose their numbers,
    // though only the first was on the device.
    EXPECT_EQ(Stored(), R"({"fusion_later":3})");
    EXPECT_EQ(Scheduled().size(), 1u);
    Dispatch(FusionNotificationsDisabledEvent());
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(Stored(), "{}");

    AppSettings::SetValueForSetting(AppSettings::ALLOW_FUSION_NOTIFICATIONS, false);
    Dispatch(Craft("off", now.AddHours(2)));
    EXPECT_EQ(Stored(), "{}");
    EXPECT_TRUE(WasLogged("HandleLocalNotificationEventInvoked: Fusion not allowed"));
}

TEST_F(LocalNotifications, NothingAnnouncedToAUserWhoseSessionEndedIsLeftForTheNext) {
    const SingletonRef<LocalNotificationManager> manager = Started();
    // One way of announcing something to the user. The time is a parameter so that each kind can
    // be announced once before the session ends and again, with another time, after it.
    struct Kind {
        const char* name;
        QString id;
        std::function<void(DateTime)> announce;
    };
    const Kind kinds[] = {
        {"a craft", "fusion_forge", [](DateTime end) { Dispatch(Craft("forge", end)); }},
        {"the wheel", LocalNotificationManager::WHEEL_ID,
         [&](DateTime next) {
             // The wheel is announced by calling the manager directly; the id goes into the list
             // first so that it has a number when the notification is created.
             manager->AddPendingNotificationIdToList(LocalNotificationManager::WHEEL_ID);
             manager->HandleCreateWheelNotification(next, LocalNotificationManager::WHEEL_ID);
         }},
        {"a timed reward", "reward_daily",
         [](DateTime ready) { Dispatch(TimedClaimables::CoinRewardReadyEvent(ready, "daily")); }},
        {"the box", LocalNotificationManager::MYSTERY_BOX_ID,
         [](DateTime ready) { Dispatch(MysteryBoxReady(ready)); }},
    };
    for (const Kind& kind : kinds) {
        kind.announce(inAnHour);
    }
    ASSERT_EQ(Scheduled().size(), 4u);

    AuthorizationManager::SignedOut.Raise();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(Stored(), "{}");
    // If this flag stayed set, the next user would hear nothing of the wheel, since a wheel marked
    // as sent is not announced again.
    EXPECT_FALSE(NorkaPlayerPrefs::wasWheelNotificationSent.Value()) << "the wheel announced was theirs";

    // The next user's own, the same ids included, are theirs to be told of.
    const DateTime later = inAnHour.AddHours(1);
    for (const Kind& kind : kinds) {
        kind.announce(later);
        // Find gives a null pointer for an id that is not pending, so the assertion has to come
        // before the number is used.
        const int* number = manager->PendingNotifications().Find(kind.id);
        ASSERT_TRUE(number) << kind.name;
        ASSERT_TRUE(Scheduled().contains(*number)) << kind.name;
        EXPECT_EQ(Scheduled().at(*number).FireTime, later) << kind.name;
    }
}

TEST_F(LocalNotifications, ANewIdTakesTheSmallestFreeNumberSoItReplacesNoOtherNotification) {
    // Written before the manager starts, because it is at start-up that the stored ids are taken
    // over.
    NorkaPlayerPrefs::pendingNotificationIds.SetValue(R"({"reward_a":1,"reward_b":2})");
    const SingletonRef<LocalNotificationManager> manager = Started();
    // Leaves only number 2 in use. Numbering by count would give the next id 1 + 1 = 2 and
    // overwrite reward_b on the device; the smallest free number is 1.
    manager->RemovePendingNotificationIdFromList("reward_a");
    Dispatch(MysteryBoxReady(inAnHour));
    EXPECT_EQ(Stored(), R"({"reward_b":2,"reward_box_notification":1})");
    manager->AddPendingNotificationIdToList("reward_c");
    // Numbers 1 and 2 are both taken by now, so the smallest free one is 3.
    EXPECT_EQ(manager->PendingNotifications().At("reward_c"), 3);
}

TEST_F(LocalNotifications, AnUnreadableRecordOfPendingIdsStartsAfreshInsteadOfFailingEveryStart) {
    // The start must log the unreadable text and replace it with an empty map, after which new
    // events are scheduled as usual.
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
    // Takes the place of showing the message and notes its number, which the tap below needs; 0
    // means that nothing was shown.
    device.Show = [&](int id, const DeviceNotification&) { shown = id; };

    ShowTextNotificationEvent push;
    push.Title = "New mail";
    push.Body = "Open your inbox";
    push.DeepLink = "inbox";
    Dispatch(push);
    EXPECT_EQ(Stored(), "");
    ASSERT_NE(shown, 0);

    device.Tap(shown);
    // Leaving the app and coming back after the tap must not open the link again, so the log may
    // name it only once.
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(LogLines().count("Pending NOTIFICATION deeplink navigation: 'inbox'"), 1);
    // The callback refers to a local variable of this test, so it must not stay on the shared
    // device object.
    device.Show = {};
}

// Uses the sandbox server because the time of the next play depends on the user's profile and
// ticket wallet.
class WheelNotifications : public ServerTest {
protected:
    WheelNotifications() : ServerTest("[Notifications]\nId = vexlin") {}
};

TEST_F(WheelNotifications, TheWheelIsAnnouncedOnceForWhenTheDripsPayForAPlay) {
    SignInAs("DemoCollector");
    const SingletonRef<Profile::ProfileManager> profiles = Profile::ProfileManager::Create();
    // Has to finish before ProfileId() is used for the arcade calls below.
    Await(profiles->FetchBundleCurrentProfile());
    const SingletonRef<Arcade::ArcadeManager> arcade = Arcade::ArcadeManager::Create();
    const SingletonRef<LocalNotificationManager> manager = LocalNotificationManager::Create();
    ASSERT_TRUE(Await(manager->StartupAsync()));
    const auto& scheduled = LocalDeviceNotifications::Instance().Scheduled();

    // Without an instance there is no time to announce.
    ExpectProblem("Fetching Play time without an instance");
    // No arcade instance has been looked up yet, so the event finds no play time; it must log that
    // and leave no wheel id behind.
    GlobalEventDispatcher::Dispatcher().Dispatch(Arcade::ArcadeManager::WheelEnergyUpdatedEvent());
    EXPECT_FALSE(manager->PendingNotifications().Contains(LocalNotificationManager::WHEEL_ID));

    Await(arcade->FindAvailableAsync(profiles->ProfileId()));
    // Empties the wallet on the server. The fetch after it makes the arcade see 0 tickets, so
    // there is a wait to announce.
    sandbox.Control("records", {{"collection", "arcade_wallets"},
                                {"record", {{"id", profiles->ProfileId().toStdString()}, {"number", 0}}}});
    Await(arcade->GetTicketWalletAsync(profiles->ProfileId()));
    arcade->RaiseEnergyUpdated();
    ASSERT_EQ(scheduled.size(), 1u);
    // Refers to an entry in the device's own map, so it must not be read once the notification is
    // cancelled below.
    const DeviceNotification& wheel = scheduled.begin()->second;
    EXPECT_EQ(wheel.FireTime, arcade->GetNextPlayTime());
    EXPECT_EQ(wheel.Text, "The prize wheel is ready for another spin.");
    EXPECT_TRUE(wheel.IntentData.startsWith(R"({"deeplink":"wheel","id":"wheel_wheel_notification",)"));
    EXPECT_TRUE(NorkaPlayerPrefs::wasWheelNotificationSent.Value());

    // Until the arcade marks it unsent after a play, later shortages announce nothing.
    GlobalEventDispatcher::Dispatcher().Dispatch(WheelNotificationsDisabledEvent());
    arcade->RaiseEnergyUpdated();
    EXPECT_TRUE(scheduled.empty());
    // Does here what the arcade does after a play, which opens the way for one more announcement.
    NorkaPlayerPrefs::wasWheelNotificationSent.SetValue(false);
    arcade->RaiseEnergyUpdated();
    EXPECT_EQ(scheduled.size(), 1u);
}

} // namespace
} // namespace Vexlin::Testing
