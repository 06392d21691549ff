/*
 * Journey tests that drive the profile page through the app and check it by what is on screen, by
 * the requests the sandbox received and by the analytics events counted. Tests launched with the
 * Halcyra edition wait for OwnProfile or OtherProfile, while those with the default edition wait
 * for content inside ProfileModules. A test has to launch and sign in before it looks up a profile
 * or opens a page. Requests and events add up over a test, so many checks take a count first and
 * compare against it after the step under test.
 */
#include "core/localization/I2Loc.h"
#include "engine/objects/Scenes.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "features/profile/data/SocialService.h"
#include "features/profile/presentation/ProfileActions.h"
#include "features/profile/presentation/ProfileHeaderView.h"
#include "features/profile/presentation/detail/ProfileDetailController.h"
#include "features/profile/presentation/modules/ProfileModuleController.h"
#include "features/progression/data/ProgressionService.h"
#include "features/trophies/data/TrophyService.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/scrolltools/PullRefreshPanel.h"

#include "tests/support/app/Journey.h"
#include <QRegularExpression>

namespace Vexlin::Testing {
namespace {

using namespace Profile;

class ProfilePage : public Journey {
protected:
    // Looks the controller up in the scenes at each call, so a test that left the page and came
    // back does not hold on to an earlier one.
    static Ref<ProfileDetailController> Page() { return Scenes::FindComponent<ProfileDetailController>(); }

    // Fetches the profile first and hands it to the page ready made. It waits for OtherProfile, so
    // it serves the tests launched with the Halcyra edition; the modular page has its own helper
    // below.
    void OpenOtherCollector(const QString& id) {
        const ProfileViewModel theirs = Await(ProfileManager::Instance()->GetProfileWithId(id));
        ProfileHeaderView::OpenProfileScreen(theirs, false);
        WaitFor("OtherProfile");
    }

    // Reads a figure inside OwnProfile only, so an element of the same name elsewhere on the
    // screen cannot answer for it.
    QString Figure(const QString& name) { return TextOf(Locator(name).In("OwnProfile")); }

    /// The default edition's own page, with these feature states; `ladders` counts the VIP fetches before.
    void OpenOwnModularPage(const QString& features) {
        // The lines in `features` land under the FeatureStates section, one "Name = State" to a
        // line; with none given the section stays without entries.
        LaunchSignedIn("DemoCollector", {.settings = "[FeatureStates]\n" + features + "\n"});
        // Counted after the launch and before the tap, so ladder fetches made while signing in are
        // not put down to the page.
        ladders = Requests(Progression::ProgressionService::MY_VIP_PROGRESSION_ENDPOINT).size();
        Tap("ProfileName");
        WaitFor(Locator("SpotlightSeasonTitle").In("ProfileModules"));
        StepTime(2s);
        // This is a total since the launch, not a difference: the season may be fetched once by
        // the page and not at all before it.
        EXPECT_EQ(Requests(Progression::ProgressionService::PROGRESSION_GET_PROFILE_ENDPOINT).size(), 1u);
    }

    /// The default edition's modular page of another collector, signed in as the demo collector.
    void OpenOtherModularPage() {
        LaunchSignedIn();
        const ProfileViewModel theirs =
            Await(ProfileManager::Instance()->GetProfileWithId("tradewinds-zezezuve"));
        ProfileHeaderView::OpenProfileScreen(theirs, false);
        WaitFor(Locator("BlockCollector").In("ProfileModules"));
        StepTime(2s);
    }

    // Baseline set by OpenOwnModularPage. The VIP tests expect `ladders + 1` when the page fetches
    // the ladder and plain `ladders` when it must not.
    std::size_t ladders = 0;
};

TEST_F(ProfilePage, TheOwnPageShowsTheFetchedFiguresAndItsFavourites) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    Tap("ProfileName");
    WaitFor("OwnProfile");
    // Has to stand directly after the wait, before any time is stepped, because the dash is shown
    // only until the answer arrives.
    EXPECT_TRUE(Figure("CardsOwned").startsWith("-")) << "the figures are unknown until the profile comes";
    WaitUntilTrue("the trophies are counted", [&] { return Figure("Trophies").startsWith("160"); });
    // Accepts 1,234.56 but not 1234.56: at most three digits may come before a comma or the point,
    // and there the fourth digit follows instead. The closing word boundary turns down a third
    // decimal, as in 1,234.567. The pattern is open at the end, so words may follow the number.
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{1,3}(,\d{3})*\.\d\d\b)").match(Figure("CollectionScore")).hasMatch())
        << Figure("CollectionScore").toStdString() << ": grouped, with two decimals";
    EXPECT_EQ(Analytics().Count("profile.viewed_profile"), 1);
    EXPECT_TRUE(Analytics().Metadata("profile.viewed_profile").contains("True"));
    StepTime(2s);
    Screenshot("profile/own-page");
}

TEST_F(ProfilePage, AnotherCollectorsPageShowsWhatItWasGivenAndFetchesOnlyWhatItLacks) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    // Taken before the helper runs, so the lookup of the other collector is covered too: neither
    // it nor the page may use this endpoint.
    const std::size_t profiles = Requests(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT).size();
    OpenOtherCollector("tradewinds-halcyra");
    StepTime(1s);
    EXPECT_EQ(Requests(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT).size(), profiles)
        << "the page shows the profile it was given";
    // The trophy count is what the given profile lacks, so this request must have gone out.
    EXPECT_FALSE(Requests(Trophies::TrophyService::TROPHY_COUNT_ENDPOINT).empty());
    EXPECT_EQ(Page()->Shown()->Id, "tradewinds-halcyra");
    EXPECT_EQ(CountSeen(Term("Social/FOLLOW")), 1) << "the page's follow button, not the header's too";
    Screenshot("profile/other-page");

    Tap("TradeWith");
    WaitUntilGone("OtherProfile");
    StepTime(2s);
    Screenshot("profile/trade-from-profile");
}

TEST_F(ProfilePage, ABlockShowsAtOnceAndARefusedOnePutsEverythingBack) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    OpenOtherCollector("tradewinds-halcyra");
    // Armed before the tap and meant for one request only: the first block is refused and the
    // second, further down, goes through.
    sandbox.FailNext(SocialService::IGNORE_SOCIAL_ENDPOINT, 400, 10001);
    ExpectProblem("(un)ignoring");
    ExpectProblem("The sandbox was told to fail");
    Tap("BlockCollector");
    StepTime(1s);
    // Checked while the message is still open, so the page must have gone back by itself and not
    // because Ok was tapped.
    EXPECT_FALSE(Page()->Shown()->Ignored) << "the refusal is undone on the page";
    EXPECT_TRUE(Sees(Term("Common/BLOCK")));
    Tap(Term("Common/Ok"));

    // The same button sends a block again, which also shows that the refusal left it offering to
    // block and not to unblock.
    Tap("BlockCollector");
    WaitFor(Term("Social/BLOCKED_USER", {"TradeWinds"}));
    EXPECT_TRUE(Page()->Shown()->Ignored);
    EXPECT_TRUE(Sees(Term("Common/UNBLOCK")));
    // The block must reach the signed-in user's own list as well as the page, since the two are
    // held in different profiles.
    EXPECT_TRUE(ProfileManager::Instance()->Current()->IgnoredUsers.Find("tradewinds-halcyra"));
}

// Another collector's collection is named after them, under their full header; the user's own is not.
TEST_F(ProfilePage, AnotherCollectorsCollectionIsTheirsByNameUnderTheirFullHeader) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    OpenOtherCollector("tradewinds-halcyra");
    QObject listener;
    std::optional<DisplayMode> top;
    // Subscribed before the tap so that the change is not missed. `top` starts empty, and an empty
    // optional equals no mode, so the check for Full also fails if no change was announced at all.
    NavigationManager::DisplayModeChanged.Add(&listener, [&](DisplayMode mode) { top = mode; });
    Tap("TheirCollection");
    WaitUntilTrue("their collection opens", [] {
        return NavigationManager::Instance()->GetMiddleSceneTitle() ==
               I2Loc::GetPossesive("Cards/COLLECTION_POSSESIVE_S", "Cards/COLLECTION_CASE_POSSESIVE_NO_S",
                                   "TradeWinds");
    });
    StepTime(2s);
    EXPECT_EQ(top, DisplayMode::Full);
    Screenshot("profile/their-collection");

    // Opened by the action itself, straight from the other collector's collection, so title and
    // header must both change from theirs to the user's own.
    ProfileActions::OpenCollection(ProfileViewModel::Own());
    WaitUntilTrue("the own collection opens", [] {
        return NavigationManager::Instance()->GetMiddleSceneTitle() == Term("NavMenu/COLLECTION");
    });
    StepTime(1s);
    EXPECT_EQ(top, DisplayMode::Small);
}

TEST_F(ProfilePage, WithoutAConnectionTheRefreshKeepsThePageItShows) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    OpenOtherCollector("tradewinds-halcyra");
    Tap("TheirCollection");
    StepTime(2s);
    // Armed only now, after the page and the collection have opened, so that the request lost is
    // the refresh made on the way back.
    sandbox.DropNext(ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    ExpectProblem("");
    PressBack();
    WaitFor("OtherProfile");
    StepTime(5s);
    // Stops the test here when nothing is shown, because the next line reads through the result.
    ASSERT_TRUE(Page()->Shown());
    EXPECT_EQ(Page()->Shown()->Id, "tradewinds-halcyra") << "no empty profile takes its place";
}

// The default edition builds its page of modules.
TEST_F(ProfilePage, TheModularPageIsBuiltAgainOnlyForTheCollectorItShows) {
    LaunchSignedIn();
    Tap("ProfileName");
    WaitFor("ProfileModules");
    WaitFor(Locator("Trophies").In("ProfileModules"));
    // Finds the controller anew at each call, so the wait below follows whichever one is in the
    // scenes at that moment.
    const auto page = [] { return Scenes::FindComponent<ProfileModuleController>(); };
    WaitUntilTrue("the own page is built", [&] { return !page()->Modules().isEmpty(); });
    // The viewed event serves as the sign of a build: one more means the page was built again. The
    // count is read once the modules exist, so the first build is already in it.
    const int views = Analytics().Count("profile.viewed_profile");
    StepTime(2s);
    Screenshot("profile/modular-own-page");

    // The user's own page is on screen, so a header for someone else must not touch it. The own
    // header set below is the counterpart, and raises the count by exactly one.
    ProfileManager::Instance()->SetProfileHeader(
        Await(ProfileManager::Instance()->GetProfileWithId("tradewinds-zezezuve")));
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("profile.viewed_profile"), views)
        << "another collector's header leaves the page";
    ProfileManager::Instance()->SetProfileHeader(ProfileViewModel::Own());
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("profile.viewed_profile"), views + 1)
        << "the shown collector's header builds it again";
}

TEST_F(ProfilePage, AnotherCollectorsModularPageOffersTheirActions) {
    OpenOtherModularPage();
    Screenshot("profile/modular-other-page");
    // The page follows them, and says so; the header above leaves it to the page.
    EXPECT_EQ(CountSeen(Term("Social/FOLLOW")), 1);
    // Looking for collectors belongs to the user's own page and must not appear among another's
    // modules.
    EXPECT_FALSE(Sees(Locator("FindCollectors").In("ProfileModules")));
    // Scoped to the modules so that the tap uses the page's button. Its words change from FOLLOW
    // to FOLLOWING when the request is answered, and the wait polls for that.
    Tap(Locator("FollowCollector").In("ProfileModules"));
    WaitUntilTrue("the follow is answered", [&] {
        return TextOf(Locator("FollowCollector").In("ProfileModules")) == Term("Social/FOLLOWING");
    });
    EXPECT_EQ(Requests(SocialService::FOLLOW_SOCIAL_ENDPOINT).size(), 1u);
    EXPECT_FALSE(Sees(Term("Social/FOLLOW")));
    StepTime(3s);
    Tap("BlockCollector");
    WaitFor(Term("Common/BLOCK"));
}

TEST_F(ProfilePage, TheTrophiesOfAnotherCollectorsModularPageAreTheirs) {
    OpenOtherModularPage();
    Tap(Locator("Trophies").In("ProfileModules"));
    WaitFor("TrophyGrid");
    StepTime(2s);
    // The last request is the one that filled the grid just opened. The screen looks alike for any
    // collector, so whose trophies were asked for is read from the request's body.
    const auto finds = Requests(Trophies::TrophyService::FIND_TROPHY_INSTANCES_ENDPOINT);
    ASSERT_FALSE(finds.empty());
    EXPECT_TRUE(finds.back().body.contains("tradewinds-zezezuve")) << finds.back().body.toStdString();
    EXPECT_EQ(Analytics().Count("opp.trophy"), 1);
}

// Showing a page twice could leave two handlers on its refresh. The test covers the page with the
// trophy case, goes back, and then counts the fetches of a single pull.
TEST_F(ProfilePage, AModularPageLeftAndOpenedAgainFetchesOncePerPull) {
    LaunchSignedIn();
    Tap("ProfileName");
    WaitFor(Locator("Trophies").In("ProfileModules"));
    StepTime(2s);
    // The trophy case covers the page, and going back shows the same page again.
    Tap(Locator("Trophies").In("ProfileModules"));
    WaitFor("TrophyGrid");
    StepTime(1s);
    PressBack();
    WaitFor(Locator("Trophies").In("ProfileModules"));
    StepTime(2s);
    const Ref<ProfileModuleController> page = Scenes::FindComponent<ProfileModuleController>();
    Ref<PullRefreshPanel> pull;
    // Other scenes may have pull panels of their own, so the one sharing the page's scene is
    // picked. If none does, `pull` stays null and the assertion below ends the test.
    for (const Ref<PullRefreshPanel>& panel : Scenes::FindComponents<PullRefreshPanel>()) {
        if (panel->Object()->GetScene() == page->Object()->GetScene()) {
            pull = panel;
        }
    }
    ASSERT_TRUE(pull);
    const auto fetches = [this] { return Requests(ProfileService::FETCH_PROFILE_WITH_STATUS).size(); };
    // Read right before the pull, which leaves out the fetches of opening and returning. Were the
    // refresh handled twice, the result would be `before + 2`.
    const size_t before = fetches();
    // Raises the panel's event directly, so the outcome does not depend on the length or speed of
    // a drag.
    pull->OnRefresh.Raise();
    StepTime(3s);
    EXPECT_EQ(fetches(), before + 1) << "one refresh for the page, not one for each time it was shown";
}

// The own modular page carries the user's running season and VIP ladder; each follows its own feature.
TEST_F(ProfilePage, TheOwnModularPageShowsTheSeasonAndTheVipLadder) {
    OpenOwnModularPage("");
    EXPECT_TRUE(Sees(Locator("VipStreak").In("ProfileModules")));
    // Exactly one ladder fetch beyond those of the launch.
    EXPECT_EQ(Requests(Progression::ProgressionService::MY_VIP_PROGRESSION_ENDPOINT).size(), ladders + 1);
    Drag("ProfileModules", Vector2(0, 700));
    StepTime(1s);
    Screenshot("profile/modular-own-season-and-vip");
}

TEST_F(ProfilePage, APausedVipLadderShowsEmptyWithoutARequest) {
    // TempOff keeps the ladder's place on the page and fills it with the no-data content, whereas
    // Off in the next test removes the module. In both cases the request count must stay at the
    // baseline.
    OpenOwnModularPage("VIPProgressions = TempOff");
    EXPECT_TRUE(Sees(Locator("VipNoData").In("ProfileModules")));
    EXPECT_EQ(Requests(Progression::ProgressionService::MY_VIP_PROGRESSION_ENDPOINT).size(), ladders);
}

TEST_F(ProfilePage, AnOffVipLadderIsLeftOut) {
    OpenOwnModularPage("VIPProgressions = Off");
    // The helper has already waited for the season module, so the page is built by now and the
    // absence is not just a matter of being early.
    EXPECT_FALSE(Sees(Locator("VipSpotlight").In("ProfileModules")));
    EXPECT_EQ(Requests(Progression::ProgressionService::MY_VIP_PROGRESSION_ENDPOINT).size(), ladders);
}

} // namespace
} // namespace Vexlin::Testing
