/*
 * Opens the bundle launcher in the Quennel edition and checks how it presents the other editions
 * to users with and without profiles there. Editions lacking a profile are dimmed, and a user with
 * none at all gets a message. One test goes on to switch the edition and then checks that a
 * personal info request still succeeds.
 */
#include "core/config/GameConfig.h"
#include "engine/geometry/CanvasGroup.h"
#include "features/profile/business/PersonalInfoManager.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/navigation/Navigator.h"

namespace Vexlin {
namespace {

struct Launcher : Testing::Journey {
    void OpenLauncher(const QString& user) {
        LaunchSignedIn(user, {.edition = "Quennel"});
        StepTime(1s);
        Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain,
                                        LayoutDefinitions::GetBundleLauncherScreen());
        WaitFor("Username");
        StepTime(1s);
    }

    float AlphaOf(const QString& edition) {
        // The opacity sits on a CanvasGroup somewhere below the edition's item. The item must
        // contain one, since the result is used without a check.
        return Find<QQuickItem>(edition)->findChild<CanvasGroup*>()->Alpha();
    }
};

TEST_F(Launcher, GreysTheEditionsWithoutAProfileAndSwitchesToAnother) {
    OpenLauncher("TwoEditions");
    EXPECT_EQ(TextOf("Username"), "TwoEditions");
    EXPECT_EQ(AlphaOf("Halcyra"), 1.0F);
    EXPECT_EQ(AlphaOf("Tavion"), 0.5F);
    EXPECT_EQ(AlphaOf("Ostrel"), 0.5F);
    EXPECT_FALSE(Sees(Term("Error/QUENNEL_NO_ACCOUNTS")));
    Screenshot("settings/launcher");

    // The switch rebuilds every factory whose looks may differ by edition, each of them found.
    Tap("Halcyra");
    // The tap only starts the switch; the app's edition changes some frames later, so it is polled
    // before the old screen is expected to go.
    ASSERT_TRUE(StepUntil([] { return GameConfig::App() == GameConfig::AppName::Halcyra; }));
    WaitUntilGone("Username");
    WaitForTheNewScreen();
    Screenshot("settings/launcher-switched");

    // The older back ends are still told of the host edition's profile, now with the other edition's token.
    ASSERT_TRUE(Await(Profile::PersonalInfoManager::Instance()->GetPersonalInfo()));
    EXPECT_EQ(Requests("gateway://auth/fan/personal_info").back().status, 200);
}

TEST_F(Launcher, AUserWithoutOtherProfilesIsToldSo) {
    OpenLauncher("HostOnly");
    WaitFor(Term("Error/QUENNEL_NO_ACCOUNTS"));
    // The same edition was at 1.0 for the user with two editions, so the dimming follows the
    // user's profiles.
    EXPECT_EQ(AlphaOf("Halcyra"), 0.5F);
    EXPECT_EQ(AlphaOf("Tavion"), 0.5F);
    Screenshot("settings/launcher-alone");
}

TEST_F(Launcher, ALauncherWithoutItsButtonsStillAsksAndTellsAUserWithoutOtherProfiles) {
    LaunchSignedIn("HostOnly", {.edition = "Quennel"});
    StepTime(1s);
    // The controller is shown alone in a popup scene, with no edition buttons or user name around
    // it. It must still ask for the associated profiles and show the message.
    ShowScene("Popup");
    Show("Item { BundleLauncherController {} }");
    WaitFor(Term("Error/QUENNEL_NO_ACCOUNTS"));
    EXPECT_FALSE(Requests("users://profiles/associated_profiles").empty());
}

} // namespace
} // namespace Vexlin
