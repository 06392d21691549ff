/*
 * Follows a push message from its arrival to the event bus, the device's notifications, the click
 * analytics and the link it opens. The fixture records each of these outputs in a list and
 * installs a "store" route that notes its call instead of opening anything. One test sends a
 * message through the sandbox process and a full start-up, another raises messages straight on the
 * messaging object, and the last starts without a service address.
 */
#include "ui/messaging/FirebaseMessagingManager.h"

#include "core/config/LaunchOptions.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "platform/device/Device.h"
#include "platform/messaging/LocalPushMessaging.h"
#include "tests/support/app/SandboxProcess.h"
#include "tests/support/app/TestSettings.h"
#include "tests/support/app/TrackedEvents.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/messaging/MessagingEvents.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/deeplinks/DeepLinkRoutes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Vexlin::Testing {
namespace {

using testing::ElementsAre;

// Wraps the wait in a task so that Await can run it with a time limit. The condition is taken by
// value and so lives in the coroutine, but whatever it captures by reference must outlast the
// wait.
Task<> Until(std::function<bool()> condition) {
    co_await WaitUntil(std::move(condition));
}

/// The manager with its handlers installed, and what it publishes.
struct PushMessages : EngineTest {
    PushMessages() {
        // These listeners are added for good and capture the fixture, so the destructor has to
        // remove them before a later test publishes an event.
        GlobalEventDispatcher::Dispatcher().AddListener<NotificationEvent>(
            Lifetime::Forever(), [this](const NotificationEvent& event) { arrived.append(event.Message); });
        GlobalEventDispatcher::Dispatcher().AddListener<ShowTextNotificationEvent>(
            Lifetime::Forever(), [this](const ShowTextNotificationEvent& event) { shown.append(event); });
        DeepLinkRoutes::SetAction("store", [this](QStringList, bool) {
            opened.append("store");
            return Task<bool>::Completed(true);
        });
    }

    ~PushMessages() override {
        GlobalEventDispatcher::Dispatcher().RemoveAllListeners();
        DeepLinkRoutes::RemoveAction("store");
        FirebaseMessagingManager::LocalNotificationsAvailable = {};
    }

    static PushMessage Message(const QString& title, StringMap<QString> data, bool opened) {
        return {.Notification = PushNotification{title, "Your pack waits"},
                .Data = data,
                .NotificationOpened = opened};
    }

    // Reads the link out of the event's metadata text. For "...'notification_deeplink':'store'}"
    // the part after the key is "store'}", and cutting two characters leaves "store". This relies
    // on the link being the last field.
    static QString Deeplink() {
        return TrackedEvents()
            .Metadata("notification.clicked")
            .section("'notification_deeplink':'", 1)
            .chopped(2);
    }

    QList<PushMessage> arrived;
    QList<ShowTextNotificationEvent> shown;
    QStringList opened;
};

TEST_F(PushMessages, AnOpenedMessageFollowsItsLinkAndIsReportedWithTheBaseFields) {
    QTemporaryDir dataFolder;
    SandboxProcess sandbox;
    LaunchOptions::Parse({"vexlin", "--data-dir", dataFolder.path(), "--settings", sandbox.SettingsPath()})
        .Apply();
    QFile settings(sandbox.SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The sandbox's own settings are kept and the feature state is appended, so the app still
    // talks to the sandbox while the store route is switched on.
    UseSettings(settings.readAll() + "\n[FeatureStates]\nStore = On\n");
    // Links are refused until the first-time pages are completed, so the flag must be set before
    // the link is followed.
    NorkaPlayerPrefs::FtueCompleted.SetValue(true);
    const Ref<SceneObject> host = SceneObject::Create("Navigation");
    host->AddComponent<NavigationManager>();
    const SingletonRef<FirebaseMessagingManager> manager = FirebaseMessagingManager::Create();
    int reported = 0;
    manager->MessageReceived.Add(Lifetime::Forever(), [&](const PushMessage&) { ++reported; });
    // The message is addressed by the token this device will have, "desktop-" and the device id,
    // and it is sent before start-up, so it has to wait until the manager fetches it.
    sandbox.Control("push_message", {{"token", ("desktop-" + Device::Id()).toStdString()},
                                     {"title", "It's \"new\""},
                                     {"body", "Open it"},
                                     {"data", {{"deeplink", "store"}}},
                                     {"opened", true}});

    EXPECT_TRUE(Await(manager->StartupAsync()));
    Await(Until([&] { return reported > 0; }), 10s);

    EXPECT_EQ(manager->CachedMessagingToken(), "desktop-" + Device::Id());
    EXPECT_TRUE(LogLines().contains("Pending NOTIFICATION deeplink navigation: 'store'"));
    // Up to here the link is only pending. The hand-over after start-up is what runs the route.
    Await(NavigationManager::Instance()->PostStartupNavigateAsync({}));
    EXPECT_THAT(opened, ElementsAre("store"));

    const Value parameters = TrackedEvents().Last("notification.clicked");
    // ElementsAre compares the order too, so the base fields must follow the metadata in just this
    // sequence.
    EXPECT_THAT(parameters.AsMap()->Keys(),
                ElementsAre("metadata", "norka_user_id", "norka_profile_id", "norka_device_id", "event_time",
                            "app_name", "app_version", "os", "os_version"));
    // Both kinds of quote are dropped from the title, which turns It's "new" into Its new and
    // keeps the quoted metadata readable.
    EXPECT_EQ(TrackedEvents().Metadata("notification.clicked"),
              "{'notification_type':'remote','notification_title':'Its new','notification_text':'Open it',"
              "'notification_deeplink':'store'}");
    // Each message is handed out once.
    StepTime(LocalPushMessaging::PollInterval * 2);
    EXPECT_EQ(reported, 1);
}

TEST_F(PushMessages, WhatReachesTheDeviceTrayAnalyticsAndListeners) {
    UseSettings("");
    const SingletonRef<FirebaseMessagingManager> manager = FirebaseMessagingManager::Create();
    manager->InitAsync();
    int reported = 0;
    manager->MessageReceived.Add(Lifetime::Forever(), [&](const PushMessage&) { ++reported; });
    FirebaseMessagingManager::LocalNotificationsAvailable = [] { return true; };

    // In front, without a link: a notification of the device that opens nothing.
    manager->Messaging().MessageReceived.Raise(Message("Hi", {}, false));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Title, "Hi");
    EXPECT_EQ(shown[0].DeepLink, std::nullopt);
    EXPECT_EQ(Deeplink(), "");

    // In front, with a link.
    manager->Messaging().MessageReceived.Raise(Message("Hi", {{"deeplink", "store"}}, false));
    // value(1) gives a default event when there is no second one, so a missing notification fails
    // the check instead of reading past the end of the list.
    EXPECT_EQ(shown.value(1).DeepLink, "store");
    EXPECT_EQ(Deeplink(), "store");

    // Opened from the tray without a link.
    manager->Messaging().MessageReceived.Raise(Message("Hi", {}, true));
    EXPECT_EQ(shown.size(), 2);
    // An opened message without a link is reported as "N/A", while one that arrives in front
    // without a link is reported with an empty text.
    EXPECT_EQ(Deeplink(), "N/A");

    // Data alone reaches the bus and nothing else.
    const int tracked = TrackedEvents().Count("notification.clicked");
    manager->Messaging().MessageReceived.Raise(PushMessage{.Data = {{"deeplink", "store"}}});
    // All four messages raised reach the bus, but only the three that carry a notification reach
    // the manager's own listeners.
    EXPECT_EQ(arrived.size(), 4);
    EXPECT_EQ(TrackedEvents().Count("notification.clicked"), tracked);
    EXPECT_EQ(reported, 3);
    // The second message had a link but was not opened, and the third was opened but had no link,
    // so the route never ran.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PushMessages, WithoutTheServiceStartUpFailsAndAsksForNoToken) {
    // An empty address is what makes the service unavailable in this test.
    UseSettings("[API]\nPushMessagesUrl =");
    const SingletonRef<FirebaseMessagingManager> manager = FirebaseMessagingManager::Create();

    ExpectProblem("FirebaseMessagingManager could not resolve all Firebase dependencies: UnavailableMissing");
    EXPECT_FALSE(Await(manager->StartupAsync()));
    // The extra frames give a token request time to show itself, so the empty token below means
    // that none was made.
    StepFrames(3);

    EXPECT_EQ(manager->CachedMessagingToken(), "");
}

} // namespace
} // namespace Vexlin::Testing
