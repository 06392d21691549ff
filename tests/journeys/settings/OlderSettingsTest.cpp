/*
 * Exercises the settings screen as the Tavion edition shows it, tapping rows and comparing the
 * stored settings, the visible rows and the analytics. Launching and opening are separate steps,
 * so a test can store values in between and see how the screen opens with them. The tests cover
 * the notification switches and the kinds below them, the language, the touch sensitivity, the
 * e-mail choice and the effects switch.
 */
#include "core/prefs/AppSettings.h"
#include "core/visuals/AdjustableVisualManager.h"
#include "features/profile/data/ProfileService.h"
#include "features/settings/presentation/obsolete/ObsoleteWidgets.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

// Helpers for one signed-in user and one edition. Flip and Value work as a pair: the first taps a
// row on the screen, the second reads what was stored.
struct OlderSettings : Testing::Journey {
    void OpenSettings() {
        Launch();
        Open();
    }

    void Launch() {
        LaunchSignedIn("DemoCollector", {.edition = "Tavion"});
        StepTime(1s);
    }

    void Open() {
        Tap(Term("NavMenu/SETTINGS"));
        WaitFor("SettingsList");
        StepTime(1s);
    }

    // Scrolls first, as the row may lie outside the visible part of the list, and then leaves half
    // a second for the change to take effect before a test reads it.
    void Flip(const QString& row) {
        ScrollTo(row, "SettingsList");
        Tap(row);
        StepTime(0.5s);
    }

    // Reads the store and not the switch, so it shows what was kept, whatever the screen displays.
    static bool Value(const char* key) { return AppSettings::GetValueForSetting<bool>(key); }
};

TEST_F(OlderSettings, TradeSetsItsThreeKindsAndTheMasterSwitchSilencesEveryKind) {
    OpenSettings();
    Screenshot("settings/older");
    EXPECT_FALSE(Sees(Term("Settings/CHANGE_EMAIL"))) << "this form never offers the change of address";

    // One kind is stored off beforehand, so the check after the second flip proves that the trade
    // switch turns its kinds on and does not bring back their earlier values.
    AppSettings::SetValueForSetting(AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS, false);
    Flip("TradeNotifications");
    EXPECT_FALSE(Value(AppSettings::ALLOW_TRADE_NOTIFICATIONS));
    EXPECT_FALSE(Sees("TradeIncomingNotifications"));
    Flip("TradeNotifications");
    for (const char* key :
         {AppSettings::ALLOW_TRADE_NOTIFICATIONS, AppSettings::ALLOW_TRADE_ACCEPTED_NOTIFICATIONS,
          AppSettings::ALLOW_TRADE_DECLINED_NOTIFICATIONS, AppSettings::ALLOW_TRADE_INCOMING_NOTIFICATIONS}) {
        EXPECT_TRUE(Value(key)) << key;
    }
    // Turning trade on also set its three kinds, but only the two taps on the trade row are
    // counted.
    EXPECT_EQ(Analytics().Count("settings.changed_setting"), 2) << "a state set by the screen is no tap";

    Flip("AllNotifications");
    EXPECT_FALSE(Value(AppSettings::ALLOW_NOTIFICATIONS));
    // The master switch does more than hide the rows: the stored value of a kind reads off as
    // well.
    EXPECT_FALSE(Value(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS));
    EXPECT_FALSE(Sees("MailReceivedNotifications"));
    Flip("AllNotifications");
    EXPECT_TRUE(Value(AppSettings::ALLOW_MAIL_RECEIVED_NOTIFICATIONS));
    // Not every kind comes on with the master switch: mail reads on again here, while this one
    // reads off.
    EXPECT_FALSE(Value(AppSettings::ALLOW_SHORT_FUSION_NOTIFICATIONS));
    // The row has to be scrolled into view before it can be seen, so its absence above and its
    // presence here are not mere matters of position.
    ScrollTo("MailReceivedNotifications", "SettingsList");
    EXPECT_TRUE(Sees("MailReceivedNotifications"));

    ScrollTo("Version", "SettingsList");
    EXPECT_EQ(TextOf("Version"), Term("Settings/VERSION_WITH_PARAMS", {"20.8.0"}));
    Screenshot("settings/older-bottom");
}

TEST_F(OlderSettings, TheLanguageHasAGroupOfItsOwnAndSwitchesTheApp) {
    OpenSettings();
    ScrollTo("Languages", "SettingsList");
    EXPECT_TRUE(Sees(Term("Settings/GROUP_LANGUAGE")));
    Tap("Languages");
    WaitFor("Deutsch");
    Tap("Deutsch");
    Tap(Term("Common/Ok"));
    StepTime(1s);
    // The choice must reach both the stored setting, which holds the English name of the language,
    // and the texts of the screen that is already open.
    EXPECT_EQ(AppSettings::language.Value(), "German");
    EXPECT_TRUE(Sees("Sprache der App"));
    EXPECT_TRUE(Sees("Einstellungen"));
    Screenshot("settings/older-german");
}

TEST_F(OlderSettings, RowsWithItemsOfTheirOwnStoreWhatTheyShowAndTheKindsFollowTheMasterSwitch) {
    OpenSettings();
    Flip("Toasters");
    EXPECT_FALSE(Value(AppSettings::TOASTERS_ENABLED));

    // Only the last value of a drag is kept, a moment after it ends.
    ScrollTo("TouchSensitivity", "SettingsList");
    // The starting value is read and not assumed; the drag to the right only has to raise it.
    const double before = AppSettings::GetValueForSetting<double>(AppSettings::TOUCH_SENSITIVITY);
    Drag("TouchSensitivity", Vector2(200, 0));
    StepTime(1s);
    EXPECT_GT(AppSettings::GetValueForSetting<double>(AppSettings::TOUCH_SENSITIVITY), before);
    Screenshot("settings/older-sound-and-feel");

    ScrollTo("AllNotifications", "SettingsList", User::Direction::Down);
    // Found once while the kinds are shown and then kept, so the same object is asked after each
    // flip, even when it is inactive.
    const Ref<SceneObject> kinds = Find("SettingsList")->FindDescendant("NotificationKinds");
    Flip("AllNotifications");
    EXPECT_FALSE(kinds->IsActive());
    Flip("AllNotifications");
    EXPECT_TRUE(kinds->IsActive());

    ScrollTo("DeveloperTools", "SettingsList");
    Tap("DeveloperTools");
    WaitFor("Button1");
    Screenshot("settings/older-developer-tools");
}

TEST_F(OlderSettings, SwitchesOpenAsStoredAndTheEffectsSwitchStoresItsSetting) {
    // The values below are stored before the settings open, as the test is about the state in
    // which the switches first appear.
    Launch();
    AppSettings::SetValueForSetting(AppSettings::ALLOW_NOTIFICATIONS, true);
    // One kind off and one on under an allowed master switch: a screen that copied the master's
    // state to its kinds would show both on.
    AppSettings::SetValueForSetting(AppSettings::ALLOW_WHEEL_NOTIFICATIONS, false);
    AppSettings::SetValueForSetting(AppSettings::ALLOW_COIN_NOTIFICATIONS, true);
    AppSettings::SetValueForSetting(AppSettings::TOASTERS_ENABLED, false);
    Open();
    // Asks the switch in the row for its own state, so what is shown can be compared with what was
    // stored. The row must exist when this is called.
    const auto on = [&](const char* row) {
        return Find(row)->GetComponentInChildren<Settings::AppSettingToggleItem>()->IsOn();
    };
    EXPECT_FALSE(on("WheelNotifications")) << "a kind stored off shows off under an allowed master switch";
    EXPECT_TRUE(on("CoinNotifications"));
    ScrollTo("Toasters", "SettingsList");
    EXPECT_FALSE(on("Toasters")) << "a row with a setting of its own opens as stored";

    // A refused e-mail choice is said so, and the switch stays as the user set it.
    ScrollTo("ReceiveEmails", "SettingsList");
    const bool emails = on("ReceiveEmails");
    ExpectProblem("failed to set email opt-in");
    // The failure applies to the next request to this endpoint, so it has to be in place before
    // the flip that sends it.
    sandbox.FailNext(Profile::ProfileService::POST_EMAIL_OPT_IN_ENDPOINT, 500);
    Flip("ReceiveEmails");
    WaitFor(Term("Common/Ok"));
    Tap(Term("Common/Ok"));
    StepTime(0.5s);
    // If the switch was on at first, it must be off now: the refused request does not turn it
    // back.
    EXPECT_EQ(on("ReceiveEmails"), !emails);

    const auto visuals = AdjustableVisualManager::Instance();
    // The effects setting is compared with its own starting value, so the test works from either
    // state, and the second flip puts it back as it was.
    const bool effects = visuals->GetValue(AdjustableVisuals::KeyType::CollectibleRedemptionFX);
    Flip("RedemptionFX");
    EXPECT_EQ(visuals->GetValue(AdjustableVisuals::KeyType::CollectibleRedemptionFX), !effects);
    Flip("RedemptionFX");
    EXPECT_EQ(visuals->GetValue(AdjustableVisuals::KeyType::CollectibleRedemptionFX), effects);
}

} // namespace
} // namespace Vexlin
