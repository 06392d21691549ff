#include "core/localization/I2Loc.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin {
namespace {

struct BottomBar : Testing::Journey {
    void StartAsGuest(const QString& settings = {}) {
        LaunchAsGuest({.settings = settings});
        WaitFor(Term("NavBar/HOME"));
        StepTime(1s);
    }
};

TEST_F(BottomBar, ShowsUnderHomeWithOnlyTheFeaturesThatAreOn) {
    StartAsGuest("[FeatureStates]\nSets = Off\nAwards = Off\nStore = Off\nTrade = Off\nMissions = "
                 "Off\nCampaigns = Off\nFusion = Off\nUpgrades = Off\nContests = Off\n");
    Screenshot("navigation/bottom-bar-home");
    // The mark of the selected button was placed while the bar still grew in, and stays above the label.
    const Ref<QQuickItem> mark = Find<QQuickItem>("SelectionIndicator");
    const Ref<QQuickItem> home = Find<QQuickItem>(Term("NavBar/HOME"));
    EXPECT_LT(mark->mapToScene({0, mark->height()}).y(), home->mapToScene({0, 0}).y());
    // Every other feature is off here, and the panel of further features would be empty.
    EXPECT_FALSE(Sees(Term("NavBar/STORE")));
    EXPECT_FALSE(Sees(Term("NavBar/MORE")));

    // A second press soon after the first is ignored; one after the screen is up and a pause opens it again.
    Tap(Term("NavBar/HOME"));
    StepTime(0.2s);
    Tap(Term("NavBar/HOME"));
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("nav_menu.home.Clicked"), 1);
    Tap(Term("NavBar/HOME"));
    WaitFor("ProfileHeader");
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("nav_menu.home.Clicked"), 2);
    EXPECT_TRUE(Find<QQuickItem>(Term("NavBar/HOME"))->property("highlighted").toBool());
}

TEST_F(BottomBar, OpensThePanelOfFurtherFeaturesWhereAnInertOneIsDimmed) {
    StartAsGuest("[FeatureStates]\nMissions = TempOff\nCampaigns = TempOff\nFusion = TempOff\nTrade = Off\n");
    Tap(Term("NavBar/MORE"));
    WaitFor(Term("NavBar/QUESTS"));
    StepTime(0.5s);
    Screenshot("navigation/bottom-bar-more");
    // Home behind the panel may show tiles with the same names, so look in the panel alone.
    const Testing::Locator panel("MoreFeaturesPanel");
    EXPECT_TRUE(Sees(Testing::Locator::Term("NavBar/CRAFTING").In(panel)));
    EXPECT_FALSE(Sees(Testing::Locator::Term("NavBar/MISSIONS").In(panel)));
    EXPECT_FALSE(Sees(Testing::Locator::Term("NavBar/TRADE").In(panel)));
    EXPECT_EQ(Analytics().Count("nav_menu.Clicked"), 1);

    // An inert button does nothing, and a press on a popup over the panel is not a press outside it.
    hands.Tap(Find<QQuickItem>(Term("NavBar/QUESTS")));
    StepTime(0.5s);
    EXPECT_EQ(Analytics().Count("nav_menu.quests.Clicked"), 0);
    PopupManager::Instance()->Instantiate(I2Loc::Get("Common/No Connection"));
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Common/No Connection"));
    StepTime(0.5s);
    EXPECT_TRUE(Sees(Term("NavBar/QUESTS")));

    // A press outside the panel closes it.
    Tap("Guest");
    WaitUntilGone(Term("NavBar/QUESTS"));
}

TEST_F(BottomBar, TheMenuDimsAComingFeatureAndTheBackKeyClosesIt) {
    StartAsGuest("[FeatureStates]\nMissions = TempOff\n");
    Tap(Term("NavMenu/MENU"));
    // Home's activity tiles use the menu's names too, so look in the menu alone.
    const Testing::Locator menu("NavMenuPanel");
    WaitFor(Testing::Locator::Term("NavMenu/MISSIONS").In(menu));
    StepTime(0.5s);
    Screenshot("navigation/menu");
    EXPECT_TRUE(Sees(Testing::Locator::Term("NavMenu/STORE").In(menu)));
    EXPECT_FALSE(
        Find<QQuickItem>(Testing::Locator::Term("NavMenu/MISSIONS").In(menu))->property("usable").toBool());
    EXPECT_EQ(Analytics().Count("nav_menu.Clicked"), 1);
    EXPECT_FALSE(Await(DeepLinkManager::Navigate("missions", DeepLinkSource::TOASTER)));

    PressBack();
    WaitUntilGone(Testing::Locator::Term("NavMenu/MISSIONS").In(menu));
    Tap(Term("NavMenu/MENU"));
    Tap(Testing::Locator::Term("NavMenu/HOME").In(menu));
    WaitUntilGone(Testing::Locator::Term("NavMenu/MISSIONS").In(menu));
    StepTime(2s);
    EXPECT_EQ(Analytics().Count("nav_menu.home.Clicked"), 1);
}

TEST_F(BottomBar, TheMoreButtonCountsWhatWaitsInThePanelsFeatures) {
    LaunchSignedIn();
    WaitFor(Term("NavBar/HOME"));
    // The awards in the panel have claimable ones for this user.
    WaitFor("MorePip");
    StepTime(1s);
    Screenshot("navigation/bottom-bar-more-pip");
    const QString shown = Find<QQuickItem>("MorePipCount")->property("text").toString();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, "0");

    // The panel shows where the count comes from: on the buttons of the features that have something waiting.
    Tap(Term("NavBar/MORE"));
    const Testing::Locator awards = Testing::Locator("MorePanelCount").In(Term("NavBar/AWARDS"));
    WaitFor(awards);
    StepTime(1s);
    Screenshot("navigation/more-panel-counts");
    EXPECT_FALSE(TextOf(awards).isEmpty());
    EXPECT_NE(TextOf(awards), "0");
    EXPECT_FALSE(Sees(Testing::Locator("MorePanelCount").In(Term("NavBar/QUESTS"))));
}

TEST_F(BottomBar, LightsTheButtonOfAScreenReachedFromOutsideTheMiddle) {
    StartAsGuest();
    const auto lit = [this](const QString& button) {
        return Find<QQuickItem>(Term(button))->property("highlighted").toBool();
    };
    EXPECT_TRUE(lit("NavBar/HOME")) << "home, straight after the first-time pages";
    Tap(Term("NavBar/MORE"));
    Tap(Term("NavBar/AWARDS"));
    WaitUntilTrue("the awards lit", [&] { return lit("NavBar/MORE") && !lit("NavBar/HOME"); });

    // A sign-up from the avatar leaves through the full-screen sign-in pages and comes back home.
    Tap(Term("Profiles/AVATAR"));
    StepTime(1s);
    if (Sees(Term("NavMenu/MY_PROFILE"))) {
        Tap(Term("NavMenu/MY_PROFILE"));
    }
    Tap(Term("Common/Continue"));
    Tap(Term("Login/NORKA_SIGN_UP"));
    Type("NewUsername", "BarFan1");
    Type("Email", "barfan1@vexlin.test");
    Type("NewPassword", "Abcdefg1");
    Type("ConfirmPassword", "Abcdefg1");
    Tap("Terms");
    Tap("CreateAccount");
    WaitFor("BARFAN1");
    StepTime(1s);
    Screenshot("navigation/bottom-bar-after-sign-up");
    EXPECT_TRUE(lit("NavBar/HOME"));
    EXPECT_FALSE(lit("NavBar/MORE"));
}

TEST_F(BottomBar, TheMoreButtonShowsNoCountWhenNothingWaits) {
    // A newcomer has a trade and a first mission waiting; without those nothing else waits.
    StartAsGuest("[FeatureStates]\nTrade = Off\nMissions = Off\n");
    StepTime(2s);
    EXPECT_FALSE(Sees("MorePip"));
}

} // namespace
} // namespace Vexlin
