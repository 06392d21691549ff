/*
 * Walks through the settings screen by tapping its rows and checks where each choice ends up: in
 * the stored settings, in the rows on show, in the requests the sandbox receives and in the
 * analytics events. Tests launch, open the screen from the navigation menu, act on rows by name
 * and step time so that a change can finish before its results are read. Tests about lasting
 * choices wrap the first run in EarlierRun and launch again, so that the checks after it rest on
 * what was kept.
 */
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/StringTables.h"
#include "core/prefs/AppSettings.h"
#include "engine/typography/TextItem.h"
#include "features/redemption/presentation/celebration/RedemptionCelebrationManager.h"
#include "features/settings/business/LanguageChangedEvent.h"
#include "platform/consent/ConsentService.h"
#include "platform/notifications/LocalDeviceNotifications.h"
#include "tests/support/app/Journey.h"
#include "ui/design/theme/Theme.h"

namespace Vexlin {
namespace {

constexpr auto UpdateSettings = "users://notification_preferences/update_settings";

struct SettingsScreen : Testing::Journey {
    // Needs a launched app with the navigation menu in reach. The label is looked up when this
    // runs, so it also works after a restart in another language.
    void OpenSettings() {
        Tap(Term("NavMenu/SETTINGS"));
        WaitFor("SettingsList");
        StepTime(1s);
    }

    /// Taps a switch row and lets its change finish.
    void Flip(const QString& row) {
        // The row may lie outside the visible part of the list, so it is scrolled to before the
        // tap.
        ScrollTo(row, "SettingsList");
        Tap(row);
        StepTime(1s);
    }

    /// The flags of the latest settings sent to the server, by name.
    boost::json::object LastSentFlags() {
        // The last request in the list is taken as the latest. With nothing sent the result is an
        // empty object, so a caller that needs a certain flag asserts that it is there first, as
        // at() throws on a missing key.
        const std::vector<Testing::SandboxRequest> sent = Requests(UpdateSettings);
        return sent.empty() ? boost::json::object() : sent.back().Json().at("settings").as_object();
    }

    // Reads the switch's own stored flag, whatever its parent says. With the device switch off, a
    // kind that was on still gives true here and false from Enabled.
    static bool Value(const char* key) { return AppSettings::GetValueForSetting<bool>(key); }
    static bool Enabled(const char* key) { return AppSettings::GetEnabledForSetting(key); }
};

TEST_F(SettingsScreen, ShowsTheRowsThatTheConfigurationOffersAndTheVersion) {
    // The one entry passed at launch, SoundEffects = false, is what takes that row out of the
    // list.
    LaunchSignedIn("DemoCollector", {.settings = "[Settings]\nSoundEffects = false\n"});
    OpenSettings();
    Screenshot("settings/top");
    EXPECT_TRUE(Sees(Term("Settings/TRADE_NOTIFICATIONS")));
    EXPECT_FALSE(Sees("SoundEffects")) << "the configuration hides the row";
    ScrollTo("Vibrations", "SettingsList");
    EXPECT_TRUE(Sees("Vibrations"));
    ScrollTo("ReceiveEmails", "SettingsList");
    EXPECT_TRUE(Sees("ReceiveEmails"));
    EXPECT_TRUE(Sees("ChangeEmail"));
    ScrollTo("Version", "SettingsList");
    // The expected text is the term with this literal filled in, so the literal has to change
    // together with the version the app reports.
    EXPECT_EQ(TextOf("Version"), Term("Settings/VERSION_WITH_PARAMS", {"20.8.0"}));
    Screenshot("settings/bottom");
}

TEST_F(SettingsScreen, BlockedUsersOpensTheListOfThoseTheUserIgnores) {
    LaunchSignedIn();
    OpenSettings();
    ScrollTo("BlockedUsers", "SettingsList");
    Tap("BlockedUsers");
    WaitFor("FoilChaser");
    EXPECT_TRUE(Sees("GrailMaven"));
    StepTime(1s);
    Screenshot("settings/blocked-users");
    // A row that opens a screen is reported by the same event as a switch, with '.Clicked' where a
    // switch gives its new state.
    EXPECT_EQ(Analytics().Metadata("settings.changed_setting"),
              "{'setting_name':'BlockedUsers','active':'.Clicked'}");
}

TEST_F(SettingsScreen, AGuestIsOfferedNoEmailRows) {
    LaunchAsGuest();
    StepTime(1s);
    OpenSettings();
    // Reaching a row that a guest does get shows that the list is filled, so the two absences
    // below are not just those of a list still empty.
    ScrollTo("DoNotSellMyInfo", "SettingsList");
    EXPECT_FALSE(Sees("ReceiveEmails"));
    EXPECT_FALSE(Sees("ChangeEmail"));
}

// The parent switch and its kinds are checked in four places: stored values, effective values,
// visible rows and the flags sent. The second run then checks that the parent's value and the
// hidden rows survive.
TEST_F(SettingsScreen, TradeOffStoresOnlyItsOwnSwitchHidesItsKindsTellsTheServerAndLasts) {
    EarlierRun([this] {
        LaunchSignedIn();
        OpenSettings();
        // Seen before the switch is turned off, so that its absence afterwards can only come from
        // the change.
        EXPECT_TRUE(Sees("TradeIncomingNotifications"));
        Flip("TradeNotifications");
        EXPECT_FALSE(Value(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
        EXPECT_FALSE(Enabled(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
        // The kinds below keep their values, but count as off while their parent is.
        EXPECT_TRUE(Value(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS));
        EXPECT_FALSE(Enabled(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS));
        EXPECT_FALSE(Sees("TradeIncomingNotifications"));
        Screenshot("settings/trade-off");
        const boost::json::object flags = LastSentFlags();
        // The one switch reaches the server as a flag for each kind, and these carry the effective
        // state: trade_accepted is sent as false although its own stored value is still true.
        for (const char* kind : {"trade_received", "trade_accepted", "trade_declined"}) {
            ASSERT_TRUE(flags.contains(kind)) << kind;
            EXPECT_FALSE(flags.at(kind).as_bool()) << kind;
        }
        EXPECT_EQ(Analytics().Metadata("settings.changed_setting"),
                  "{'setting_name':'trade_notifications','active':'False'}");
    });
    // Launches without signing in again, unlike the earlier run, so the session has to be carried
    // over for the menu to appear.
    Launch();
    WaitFor(Term("NavMenu/SETTINGS"));
    StepTime(1s);
    OpenSettings();
    EXPECT_FALSE(Value(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
    EXPECT_FALSE(Sees("TradeIncomingNotifications"));
    // A row outside the trade group still shows, so only the kinds below the switched parent are
    // hidden.
    EXPECT_TRUE(Sees("NewFollowerNotifications"));
}

TEST_F(SettingsScreen, TheDeviceSwitchSilencesEveryKindAndFollowsThePermission) {
    LaunchSignedIn();
    OpenSettings();
    // This switch stands above the trade switch and the other kinds, so turning it off hides even
    // TradeNotifications, which is itself a parent.
    Flip("OnDeviceNotifications");
    EXPECT_FALSE(Value(AppSettings::ALLOW_NOTIFICATIONS));
    EXPECT_FALSE(Enabled(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS));
    EXPECT_TRUE(Value(AppSettings::ALLOW_MYSTERY_BOX_NOTIFICATIONS)) << "the kinds keep their own values";
    EXPECT_FALSE(Sees("TradeNotifications"));
    // Goes through whatever flags were sent instead of naming them, so a kind added later is
    // covered without a change here.
    for (const auto& [kind, value] : LastSentFlags()) {
        EXPECT_FALSE(value.as_bool()) << std::string_view(kind);
    }

    // Turning the parent on again is enough to bring the rows back, because the kinds kept their
    // own values.
    Flip("OnDeviceNotifications");
    EXPECT_TRUE(Value(AppSettings::ALLOW_NOTIFICATIONS));
    EXPECT_TRUE(Sees("TradeNotifications"));

    // The device withdraws its permission while the app is away: the switch shows off, and on again when
    // the permission comes back, with nothing stored meanwhile.
    LocalDeviceNotifications::Instance().SetPermission(NotificationPermission::Denied);
    // Each change of the permission is followed by a trip out of the app and back, and the rows
    // are looked at only after that return.
    LeaveFor(2s);
    StepTime(1s);
    EXPECT_FALSE(Sees("TradeNotifications"));
    // The stored choice stays true while the permission is denied. That is why the rows can return
    // with the permission, without another tap on the switch.
    EXPECT_TRUE(Value(AppSettings::ALLOW_NOTIFICATIONS));
    Screenshot("settings/notifications-denied");
    LocalDeviceNotifications::Instance().SetPermission(NotificationPermission::Allowed);
    LeaveFor(2s);
    StepTime(1s);
    EXPECT_TRUE(Sees("TradeNotifications"));
}

TEST_F(SettingsScreen, ALanguageIsStoredAnnouncedOnceAndRelabelsTheScreen) {
    LaunchSignedIn();
    OpenSettings();
    // Counts over the whole test: it must reach 1 with the first choice and still be 1 after the
    // same language is confirmed again.
    int announced = 0;
    GlobalEventDispatcher::Dispatcher().AddListener<Settings::LanguageChangedEvent>(
        Lifetime::Forever(), [&](const Settings::LanguageChangedEvent& event) {
            ++announced;
            EXPECT_EQ(event.Language, "German");
        });
    ScrollTo("Languages", "SettingsList");
    Tap("Languages");
    WaitFor("Deutsch");
    Screenshot("settings/languages");
    // The row carries the language's own name, Deutsch, while the setting, the event and the
    // profile update use German and analytics gets german in lower case.
    Tap("Deutsch");
    Tap(Term("Common/Ok"));
    StepTime(1s);
    EXPECT_EQ(AppSettings::language.Value(), "German");
    EXPECT_EQ(StringTables::Instance()->CurrentLanguage(), "German");
    EXPECT_EQ(announced, 1);
    // The back end learns it too, and words what it sends in it from then on.
    ASSERT_EQ(Requests("legacy://profile/update").size(), 1);
    EXPECT_TRUE(Requests("legacy://profile/update").back().body.contains("Language=German"));
    // These are literal words instead of Term lookups, because a lookup would follow the current
    // language and could match even if the wrong one were in use.
    EXPECT_TRUE(Sees("Sprache der App"));
    // The header follows at once: its title and its way home.
    EXPECT_TRUE(Sees("Einstellungen"));
    EXPECT_TRUE(Sees("Start"));
    EXPECT_FALSE(Sees("Settings"));
    EXPECT_FALSE(Sees("Home"));
    Screenshot("settings/german");
    EXPECT_EQ(Analytics().Metadata("settings.changed_setting"),
              "{'setting_name':'language','active':'german'}");

    // The same language again is stored and reported, but announced to nobody.
    Tap("Languages");
    WaitFor("Deutsch");
    // No row is tapped this time, so Ok confirms the language that is already chosen.
    Tap(Term("Common/Ok"));
    StepTime(1s);
    EXPECT_EQ(announced, 1);
    // One event comes from the first choice and one from the repeated one, while the announcements
    // stay at one.
    EXPECT_EQ(Analytics().Count("settings.changed_setting"), 2);
}

TEST_F(SettingsScreen, TheDevelopersToolsKeepTheSampleSwitchAndShowANotification) {
    EarlierRun([this] {
        LaunchSignedIn();
        OpenSettings();
        ScrollTo("Version", "SettingsList");
        Tap("DeveloperTools");
        WaitFor("Button1");
        EXPECT_EQ(TextOf("Button1"), "Untoggled");
        // The label's colour follows the switch.
        const auto ink = [this] {
            // Looks the label up afresh on every call, so the same lambda gives the colour before
            // and after the switch. It relies on the button's item having a label property that
            // holds a TextItem; otherwise the cast gives null.
            return qobject_cast<TextItem*>(Find("Button1")->Item()->property("label").value<QObject*>())
                ->GetColor();
        };
        EXPECT_EQ(ink(), Color(Theme::ColorOf("text")));
        WaitFor("HudHidden");
        Tap("PrototypeToggle");
        // The toggle asks first, and the button's text and colour are compared only after Ok has
        // been tapped and the change has had time to land.
        WaitFor("TOGGLE?");
        Tap(Term("Common/Ok"));
        StepTime(0.5s);
        EXPECT_EQ(TextOf("Button1"), "Toggled");
        EXPECT_EQ(ink(), Color(Theme::ColorOf("success")));
        Screenshot("settings/developer-tools");
        Tap("MemoryReport");
        EXPECT_TRUE(TextOf("Report").startsWith("@ settings"));
        Tap("SampleNotification");
        WaitFor("NotificationDetailsPopup");
    });
    // The second run has to open the tools page again, as only the state of the switch is expected
    // to last.
    Launch();
    WaitFor(Term("NavMenu/SETTINGS"));
    StepTime(1s);
    OpenSettings();
    ScrollTo("Version", "SettingsList");
    Tap("DeveloperTools");
    WaitFor("Button1");
    EXPECT_EQ(TextOf("Button1"), "Toggled") << "the state is kept";
}

TEST_F(SettingsScreen, TheDevelopersToolsAreStillOfferedAfterAVisitToAnotherScreen) {
    LaunchSignedIn();
    OpenSettings();
    // Any row that opens another screen would do here: what matters is that the settings screen is
    // hidden and then shown again by going back.
    ScrollTo("BlockedUsers", "SettingsList");
    Tap("BlockedUsers");
    WaitFor("FoilChaser");
    StepTime(1s);
    PressBack();
    WaitFor("SettingsList");
    StepTime(1s);
    ScrollTo("Version", "SettingsList");
    EXPECT_TRUE(Sees("DeveloperTools")) << "hiding the screen must not hide the group for good";
    // Opening the page as well shows that the row still works after the return, beyond being
    // visible.
    Tap("DeveloperTools");
    WaitFor("Button1");
}

TEST_F(SettingsScreen, TheDevelopersToolsPlayASampleCelebrationAndListTheEffects) {
    LaunchSignedIn();
    OpenSettings();
    ScrollTo("Version", "SettingsList");
    Tap("DeveloperTools");
    WaitFor("Button1");

    // Nothing switched on: nothing to play.
    ScrollTo("PlayCelebration", "DeveloperToolsList");
    Tap("PlayCelebration");
    EXPECT_EQ(TextOf("CelebrationStatus"), Term("Debug/CELEBRATION_NOTHING"));
    ScrollTo("NextTheme", "DeveloperToolsList");
    Tap("NextTheme");
    // The button's own text names the theme in use, so one tap must move it on to MysteryBox.
    EXPECT_EQ(TextOf("NextTheme"), "MysteryBox");
    Tap("CelebrateCoins");
    ScrollTo("CelebrateCards", "DeveloperToolsList");
    Tap("CelebrateCards");
    ScrollTo("PlayCelebration", "DeveloperToolsList");
    Screenshot("settings/developer-celebrations");
    Tap("PlayCelebration");
    WaitUntilTrue("the celebration plays", [] {
        const auto celebrations = Redemption::RedemptionCelebrationManager::Instance();
        // The manager may not exist until a celebration is first played, so null counts as not
        // playing yet. The wait for the end can skip that check, since this one has already seen
        // an instance.
        return celebrations && celebrations->Playing();
    });
    FinishCelebration();
    WaitUntilTrue("the celebration ends",
                  [] { return !Redemption::RedemptionCelebrationManager::Instance()->Playing(); });

    ScrollTo("ClearEffectPools", "DeveloperToolsList");
    EXPECT_FALSE(VisibleTexts("RevealEffects").isEmpty());
    Screenshot("settings/developer-effects");
    Tap("ClearEffectPools");
    // The label is the term with the number of pooled effects filled in, so clearing must bring it
    // to 0.
    EXPECT_EQ(TextOf("PooledEffects"), Term("Debug/VFX_POOLED", {0}));
}

TEST_F(SettingsScreen, ChoicesOfLanguageNotificationsAndPrivacyOutliveARestart) {
    EarlierRun([this] {
        LaunchSignedIn();
        OpenSettings();
        Flip("TradeNotifications");
        ScrollTo("PrivacyPreferences", "SettingsList");
        Tap("PrivacyPreferences");
        WaitFor("RejectAll");
        Tap("RejectAll");
        // The popup lies over the list, so it has to be gone before the next row is scrolled to
        // and tapped.
        WaitUntilGone("PrivacyPopup");
        StepTime(1s);
        ScrollTo("Languages", "SettingsList");
        Tap("Languages");
        WaitFor(Term("Settings/LANGUAGE_SPANISH_SPAIN"));
        Tap(Term("Settings/LANGUAGE_SPANISH_SPAIN"));
        Tap(Term("Common/Ok"));
        StepTime(1s);
        // The key is looked up again here, so the expected text is already the Spanish one.
        EXPECT_TRUE(Sees(Term("Settings/LANGUAGE"))) << "the screen speaks Spanish now";
    });
    Launch();
    WaitFor(Term("NavMenu/SETTINGS"));
    // Checked before the settings screen is opened: the language has to be restored by the start
    // itself and not by the screen.
    EXPECT_EQ(StringTables::Instance()->CurrentLanguage(), "Spanish");
    StepTime(1s);
    OpenSettings();
    Screenshot("settings/spanish-after-restart");
    EXPECT_FALSE(Value(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
    EXPECT_FALSE(Sees("TradeIncomingNotifications"));
    EXPECT_EQ(ConsentService::System().ConsentStatus("APP02"), ConsentService::ConsentWithheld);
    ScrollTo("Languages", "SettingsList");
    Screenshot("settings/spanish-middle");
    const std::vector<Testing::SandboxRequest> saved =
        Requests("users://profile_preferences/set_preferences");
    // Asserted because back() on an empty vector is undefined. Rejecting everything must withhold
    // the consent on the device and also reach the server as data_tracking false.
    ASSERT_FALSE(saved.empty());
    EXPECT_FALSE(saved.back().Json().at("privacy").at("data_tracking").as_bool());
}

} // namespace
} // namespace Vexlin
