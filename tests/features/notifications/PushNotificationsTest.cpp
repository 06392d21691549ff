/*
 * Tests how the notification switches and the messaging token are kept in step with the server.
 * Settings travel both ways: GetNotificationSettings writes the server's eight kinds into
 * AppSettings under rules about their parent switches, and a toggle event sends the local switches
 * back. A token is registered after a configured delay and is kept in the player prefs while the
 * server has not accepted it. The tests read the outcome from AppSettings, from the sandbox's
 * recorded requests and from the prefs.
 */
#include "features/notifications/business/PushNotificationsManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/prefs/AppSettings.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "features/notifications/data/PushNotificationService.h"
#include "tests/support/app/ServerTest.h"

namespace Vexlin::Testing {
namespace {

using namespace Notifications;
using Service = PushNotificationService;

class PushNotifications : public ServerTest {
protected:
    // Half a second is short enough to wait for and long enough to let a second token arrive
    // within the delay.
    PushNotifications() : ServerTest("[Config]\nDelayRegisterMessagingToken = 0.5") {}

    void SetUp() override {
        ServerTest::SetUp();
        SignInAs("DemoCollector");
    }

    /// The eight flags of the latest settings that the app sent, in wire order.
    QString SentFlags() {
        const std::vector<SandboxRequest> sent = sandbox.Requests(Service::UPDATE_SETTINGS_ENDPOINT);
        // Nothing sent yet gives an empty string, which lets a test step until the first request
        // has gone out.
        if (sent.empty()) {
            return {};
        }
        const boost::json::value body = sent.back().Json();
        const boost::json::object& settings = body.at("settings").as_object();
        QString flags;
        // A boost::json object is walked in the order in which its keys were parsed, so each
        // position in the string stands for the same flag.
        for (const auto& [key, value] : settings) {
            flags += value.as_bool() ? "1" : "0";
        }
        return flags;
    }

    // A setting has a value and an enabled state that are set separately, so the tests have a
    // reader for each.
    static bool Value(const char* key) { return AppSettings::GetValueForSetting<bool>(key); }
    static bool Enabled(const char* key) { return AppSettings::GetEnabledForSetting(key); }

    // Created with the fixture, so before SetUp signs the user in.
    SingletonRef<PushNotificationsManager> manager = PushNotificationsManager::Create();
};

TEST_F(PushNotifications, TheServersKindsFillTheSwitchesAndTurnOnTheParentsOfATradeKind) {
    // The server holds one trade kind and mail; locally the trade switch and the master switch are off.
    Await(Service::Instance()->UpdateSettings(false, true, false, false, false, false, true, false));
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NOTIFICATIONS, false);
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, false);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_NOTIFICATIONS, false);
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_TRADE_NOTIFICATIONS, false);

    // The server's accepted kind implies that trade messages are wanted, so the trade switch and
    // the master switch must both come back on, in value and in enabled state. The declined kind
    // follows the server and goes off.
    EXPECT_TRUE(Await(manager->GetNotificationSettings()));

    EXPECT_TRUE(Value(AppSettings::ALLOW_NOTIFICATIONS) && Enabled(AppSettings::ALLOW_NOTIFICATIONS));
    EXPECT_TRUE(Value(AppSettings::ALLOW_TRADE_NOTIFICATIONS) &&
                Enabled(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
    EXPECT_TRUE(Value(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS));
    EXPECT_FALSE(Value(AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS));
    EXPECT_FALSE(Value(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS));
    EXPECT_TRUE(Value(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS));
}

TEST_F(PushNotifications, KindsAllOffChangeNothingUnderAnOffMasterAndOnlyTheOpenBranchesOtherwise) {
    Await(Service::Instance()->UpdateSettings(false, false, false, false, false, false, false, false));
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NOTIFICATIONS, false);

    EXPECT_TRUE(Await(manager->GetNotificationSettings()));
    // The server says off for every kind, but under a switched-off master its answer is not taken
    // over, so the local values stay on.
    EXPECT_TRUE(Value(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS));
    EXPECT_TRUE(Value(AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS));

    // With the master on, the five other kinds follow the server; the trade kinds wait for their switch.
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NOTIFICATIONS, true);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_NOTIFICATIONS, false);
    EXPECT_TRUE(Await(manager->GetNotificationSettings()));
    EXPECT_FALSE(Value(AppSettings::ALLOW_NEW_FOLLOWER_NOTIFICATIONS));
    EXPECT_FALSE(Value(AppSettings::ALLOW_TIMELINE_POST_LIKED_NOTIFICATIONS));
    // The server has this kind off too, yet it keeps its old value while the trade switch above it
    // is off.
    EXPECT_TRUE(Value(AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS));

    sandbox.FailNext(Service::GET_SETTINGS_ENDPOINT, 500, 10000);
    ExpectProblem("returned an error");
    EXPECT_FALSE(Await(manager->GetNotificationSettings()));
}

TEST_F(PushNotifications, TheSwitchesGoToTheServerAsTheyAreAllowedUnderTheirParents) {
    Await(manager->Init());
    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_TRADE_NOTIFICATIONS, false);
    GlobalEventDispatcher::Dispatcher().Dispatch(PushNotificationToggledEvent());
    EXPECT_TRUE(StepUntil([&] { return !SentFlags().isEmpty(); }));
    // The first three flags are the trade kinds, held at 0 by their disabled parent; the other
    // five keep their own value.
    EXPECT_EQ(SentFlags(), "00011111");

    AppSettings::SetEnabledForSetting(AppSettings::ALLOW_NOTIFICATIONS, false);
    GlobalEventDispatcher::Dispatcher().Dispatch(NotificationsDisabledEvent(false));
    // Waits for the second request by number, because SentFlags() is already filled by the first
    // and would give the old flags.
    EXPECT_TRUE(StepUntil([&] { return sandbox.Requests(Service::UPDATE_SETTINGS_ENDPOINT).size() == 2; }));
    EXPECT_EQ(SentFlags(), "00000000");
}

TEST_F(PushNotifications, ARefusedWriteIsReadAsTheServersErrorAndAnExpiredTokenIsRenewedFirst) {
    // Reads the settings back from the server, so the checks show what was really stored there.
    const auto stored = [this] { return Await(Service::Instance()->GetSettings()).value(); };
    sandbox.ExpireToken();
    Await(Service::Instance()->UpdateSettings(true, false, false, false, false, false, false, false));
    // The first attempt is refused for its expired token and the second goes out after the
    // renewal; the caller awaits a single call.
    EXPECT_EQ(sandbox.Requests(Service::UPDATE_SETTINGS_ENDPOINT).size(), 2u);
    EXPECT_TRUE(stored().TradeReceived);
    EXPECT_FALSE(stored().MailReceived);

    // Any other refusal changes nothing on either side, and only the log tells of it.
    sandbox.FailNext(Service::UPDATE_SETTINGS_ENDPOINT, 403, 10001);
    // Had this write gone through, trade would be off and mail on, the reverse of what is checked
    // below.
    Await(Service::Instance()->UpdateSettings(false, false, false, false, false, false, true, false));
    EXPECT_TRUE(WasLogged("update_settings was refused: code=10001"));
    EXPECT_TRUE(stored().TradeReceived);
    EXPECT_FALSE(stored().MailReceived);
}

TEST_F(PushNotifications, AnUnregisteredTokenIsKeptForTheNextStartAndClearedOnceTheServerTakesIt) {
    // Two failures are needed, because one call to RegisterToken tries twice before it gives up
    // and keeps the token.
    sandbox.FailNext(Service::REGISTER_ENDPOINT, 500, 10000, 2);
    EXPECT_FALSE(Await(manager->RegisterToken("first-token")));
    EXPECT_EQ(sandbox.Requests(Service::REGISTER_ENDPOINT).size(), 2u);
    EXPECT_EQ(NorkaPlayerPrefs::MessagingTokenToRegister.Value(), "first-token");

    // The next start registers it again, and takes the server's kinds.
    manager = PushNotificationsManager::Create();
    Await(manager->Init());
    // The two failed attempts and the one that succeeded at this start.
    EXPECT_EQ(sandbox.Requests(Service::REGISTER_ENDPOINT).size(), 3u);
    EXPECT_FALSE(NorkaPlayerPrefs::MessagingTokenToRegister.Exists());
    EXPECT_EQ(sandbox.Requests(Service::GET_SETTINGS_ENDPOINT).size(), 1u);
}

TEST_F(PushNotifications, ANewerTokenCancelsTheRegistrationThatWaitsForItsDelay) {
    Task<bool> first = manager->RegisterToken("first-token");
    // Still inside the delay of 0.5 seconds, so the first token has not been sent when the second
    // one arrives.
    StepTime(0.2s);
    Task<bool> second = manager->RegisterToken("second-token");
    EXPECT_FALSE(Await(first));
    EXPECT_TRUE(Await(second));
    // The single request belongs to the second token; the first was cancelled while it waited and
    // returns false.
    EXPECT_EQ(sandbox.Requests(Service::REGISTER_ENDPOINT).size(), 1u);
    EXPECT_FALSE(NorkaPlayerPrefs::MessagingTokenToRegister.Exists());
}

} // namespace
} // namespace Vexlin::Testing
