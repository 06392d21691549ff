#include "core/prefs/AppSettings.h"
#include "tests/support/app/Journey.h"

namespace Vexlin {
namespace {

struct SettingsScreen : Testing::Journey {
    void OpenSettings() {
        Tap(Term("NavMenu/SETTINGS"));
        WaitFor("SettingsList");
        StepTime(1s);
    }
};

TEST_F(SettingsScreen, ShowsTheRowsOfTheAccountAndTheVersion) {
    LaunchSignedIn();
    OpenSettings();
    Screenshot("settings/top");
    EXPECT_TRUE(Sees(Term("Settings/TRADE_NOTIFICATIONS")));
    ScrollTo("Version", "SettingsList");
    EXPECT_EQ(TextOf("Version"), Term("Settings/VERSION_WITH_PARAMS", {"20.8.0"}));
    Screenshot("settings/bottom");
}

} // namespace
} // namespace Vexlin
