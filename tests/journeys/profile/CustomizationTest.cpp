/*
 * Plays the choosing of avatars and titles, from the customization screen and from the avatar
 * popup, and checks what is sent, shown and counted. On the screen, choices gather until
 * AcceptCustomization sends them together; in the popup, SelectAvatar sends the avatar at once.
 * Both ways use SelectEndpoint, so Saves tells whether and how often something was sent. The
 * helpers build on each other: OpenCustomization comes first, then OpenTitles, then ChooseNoTitle.
 * Other tests cover the profile header and the paths that lead to the screen.
 */
#include "engine/controls/Button.h"
#include "features/customization/business/CustomizationManager.h"
#include "features/customization/presentation/detail/AvatarDetailPopup.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/presentation/ProfileScreens.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/Navigator.h"
#include "ui/scroll/AutoScrollView.h"

namespace Vexlin::Testing {
namespace {

// The one key by which the tests count saves, read their bodies and make them fail.
constexpr auto SelectEndpoint = "users://customization_instances/select";

class Customization : public Journey {
protected:
    void OpenCustomization() {
        Navigator::Url()->NavigateToUrl(
            Navigator::LayoutMiddleMain,
            Profile::ProfileScreens::GetProfileCustomizationScreen(nullptr, nullptr));
        WaitFor("CustomizationTabs");
        StepTime(1s);
    }

    // Needs the customization screen open. The tab is looked for inside CustomizationTabs, so the
    // same words elsewhere on the screen are not tapped.
    void OpenTitles() {
        Tap(Locator(Term("ProfileMenu/TITLES_TAB")).In("CustomizationTabs"));
        WaitFor("TitleSlot1");
    }

    // Needs the titles tab open. This only changes the choice on the screen; nothing is saved
    // until AcceptCustomization is tapped.
    void ChooseNoTitle(const QString& slot) {
        Tap(slot);
        WaitFor("TitleWheel");
        Tap(Locator(Term("Common/None")).In("TitleWheel"));
        StepTime(1s);
    }

    // Refused requests count as well: a save that fails and is then repeated gives 2.
    std::size_t Saves() { return Requests(SelectEndpoint).size(); }
};

TEST_F(Customization, AnAvatarAndATitlePickedAreSavedInOneRequest) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    OpenCustomization();
    // Avatars are named after their instance; the grid's second cell is the second one shown.
    const Ref<AutoScrollView> grid = Find<AutoScrollView>(Locator("AvatarGrid").In("AvatarEditSelection"));
    // The test taps the cell at index 1, so at least two cells must exist before it goes on.
    WaitUntilTrue("the avatars are shown", [&] { return grid->Cells().size() > 1; });
    StepTime(1s);
    Screenshot("profile/customization-avatars");
    Tap(grid->Cells().at(1));
    WaitFor("SelectAvatar");
    StepTime(1s);
    Screenshot("profile/customization-avatar-detail");
    Tap("SelectAvatar");
    StepTime(1s);
    EXPECT_EQ(Saves(), 0u) << "the avatar waits in the header until the tray is accepted";

    OpenTitles();
    Tap("TitleSlot1");
    WaitFor("TitleWheel");
    StepTime(1s);
    Screenshot("profile/customization-title-wheel");
    // The button is looked up only if it is seen, so a tray that is hidden passes just as one that
    // is shown but locked.
    EXPECT_FALSE(Sees("AcceptCustomization") && Find<Button>("AcceptCustomization")->IsInteractable())
        << "the tray is locked while the wheel is open";
    Tap(Locator("TitleChoice").In("TitleWheel").Nth(2));
    StepTime(1s);
    Tap("AcceptCustomization");
    StepTime(2s);
    // This stops the test if no save was sent, since the next line reads the last request.
    ASSERT_EQ(Saves(), 1u);
    const auto types = Requests(SelectEndpoint).back().Json().at("customization_type").as_array();
    EXPECT_EQ(types.size(), 3u) << "the avatar and both title slots";
    EXPECT_EQ(Analytics().Count("profile.changed_avatar"), 1);
}

TEST_F(Customization, AcceptingNothingNewResendsTheTitlesAndAFailedSaveReportsNothing) {
    LaunchSignedIn();
    OpenCustomization();
    // The failure is armed before the tap, so that it meets the one save this test makes.
    sandbox.FailNext(SelectEndpoint, 500);
    ExpectProblem("");
    Tap("AcceptCustomization");
    StepTime(2s);
    ASSERT_EQ(Saves(), 1u);
    // The refused request keeps its body. It holds 2 entries where the test above has 3, because
    // no avatar was picked.
    EXPECT_EQ(Requests(SelectEndpoint).back().Json().at("customization_type").as_array().size(), 2u)
        << "both of the demo collector's titles, as on every save";
    EXPECT_EQ(Analytics().Count("profile.changed_user_title1"), 0) << "a refused save changed nothing";
    Screenshot("profile/customization-failed");
}

TEST_F(Customization, ChoosingNoFirstTitleClearsTheSlot) {
    LaunchSignedIn();
    OpenCustomization();
    OpenTitles();
    // The slot has to hold a title at first, or clearing it would prove nothing.
    EXPECT_TRUE(Sees("Seasoned"));
    ChooseNoTitle("TitleSlot1");
    Tap("AcceptCustomization");
    StepTime(2s);
    ASSERT_EQ(Saves(), 1u);
    const auto body = Requests(SelectEndpoint).back().Json();
    // An emptied slot is sent as null in its own place, at index 0, and is not left out of the
    // list.
    EXPECT_TRUE(body.at("customization_selection").as_array().at(0).is_null());
}

TEST_F(Customization, WithoutTitlesTheHeaderShowsTheNameAloneOnItsLine) {
    LaunchSignedIn();
    StepTime(1s);
    // The two titles are joined on one line, "Seasoned" and "Collector", so both slots must be
    // emptied before the name stands alone.
    EXPECT_EQ(TextOf(Locator("Titles").In("ProfileHeader")), "Seasoned Collector");
    EXPECT_FALSE(Sees(Locator("SoloName").In("ProfileHeader")));
    OpenCustomization();
    OpenTitles();
    ChooseNoTitle("TitleSlot1");
    ChooseNoTitle("TitleSlot2");
    Tap("AcceptCustomization");
    StepTime(2s);
    ASSERT_EQ(Saves(), 1u);
    WaitFor(Locator("SoloName").In("ProfileHeader"));
    EXPECT_EQ(TextOf(Locator("SoloName").In("ProfileHeader")), "DemoCollector");
    EXPECT_FALSE(Sees(Locator("Titles").In("ProfileHeader")));
    // Counting the name catches a header that shows the solo line while the usual name line is
    // still there.
    EXPECT_EQ(CountSeen(Locator("DemoCollector").In("ProfileHeader")), 1) << "one name line at a time";
    Screenshot("profile/header-solo-name");
}

TEST_F(Customization, WhenTheCustomizationDoesNotComeTheHeaderStillShowsTheName) {
    AllowProblem("Failed to fetch customization");
    // Set before the launch, because the header already needs the customization when home comes
    // up.
    sandbox.FailNext("users://customization_instances/find_create", 500, 0, 20);
    LaunchSignedIn();
    StepTime(2s);
    WaitFor(Locator("SoloName").In("ProfileHeader"));
    EXPECT_EQ(TextOf(Locator("SoloName").In("ProfileHeader")), "DemoCollector");
    EXPECT_FALSE(Sees(Locator("Titles").In("ProfileHeader")));
    EXPECT_EQ(CountSeen(Locator("DemoCollector").In("ProfileHeader")), 1) << "one name line at a time";
}

TEST_F(Customization, TheOwnAvatarInTheBarLeadsStraightToTheCustomizationScreen) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    StepTime(2s);
    Tap(Term("Profiles/AVATAR"));
    WaitFor("CustomizationTabs");
    // One tap counts twice: as a click on the avatar and as an entry into customizing.
    EXPECT_EQ(Analytics().Count("profile.avatar.clicked"), 1);
    EXPECT_EQ(Analytics().Count("profile.customize_mode.clicked"), 1);
}

TEST_F(Customization, TheOwnAvatarsPopupShowsItAsCurrentAndLeadsToTheCustomizationScreen) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    StepTime(2s);
    // The popup is given the avatar that the user wears now, fetched under their own id, so it
    // must call it current and offer no selection.
    const auto own = Await(Vexlin::Customization::CustomizationManager::Instance()->FetchCustomizationAsync(
        Profile::ProfileManager::Instance()->ProfileId()));
    ASSERT_TRUE(own && own->AvatarDefinition);
    Vexlin::Customization::AvatarDetailInitializationData detail;
    detail.ViewedDefinition = own->AvatarDefinition;
    detail.FromList = false;
    detail.OwnerId = Profile::ProfileManager::Instance()->ProfileId();
    detail.CustomizationMode = true;
    detail.EnableSelection = true;
    Vexlin::Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, false);
    WaitFor(Term("ProfileMenu/CURRENT_AVATAR"));
    EXPECT_FALSE(Find<Button>("SelectAvatar")->IsInteractable()) << "it is already the user's avatar";
    StepTime(1s);
    Screenshot("profile/own-avatar-popup");
    // The carousel shows the avatar as an item of its family, named.
    EXPECT_EQ(TextOf(Locator("AvatarName").In("AvatarCarousel")), own->AvatarDefinition->Name());
    Tap("ViewAvatars");
    WaitFor("CustomizationTabs");
    EXPECT_FALSE(Sees("AvatarCarousel")) << "the popup closed";
}

// Unlike the tests that name the edition Halcyra, this one launches with the default, where
// ViewAvatars leads to a sheet with a close button of its own and not to the customization screen.
TEST_F(Customization, WhereSheetsAreUsedTheAvatarsOpenInASheet) {
    LaunchSignedIn();
    StepTime(2s);
    const auto own = Await(Vexlin::Customization::CustomizationManager::Instance()->FetchCustomizationAsync(
        Profile::ProfileManager::Instance()->ProfileId()));
    Vexlin::Customization::AvatarDetailInitializationData detail;
    detail.ViewedDefinition = own->AvatarDefinition;
    detail.FromList = false;
    detail.EnableSelection = true;
    Vexlin::Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, false);
    Tap("ViewAvatars");
    WaitFor("CloseAvatars");
    StepTime(2s);
    Screenshot("profile/avatars-sheet");
    Tap("CloseAvatars");
    WaitUntilGone("CloseAvatars");
}

TEST_F(Customization, AnAvatarChosenInItsPopupIsReportedOnlyOnceSaved) {
    LaunchSignedIn("DemoCollector", {.edition = "Halcyra"});
    StepTime(2s);
    const auto manager = Vexlin::Customization::CustomizationManager::Instance();
    const auto own =
        Await(manager->FetchCustomizationAsync(Profile::ProfileManager::Instance()->ProfileId()));
    const auto options = Await(manager->FetchOptionsAsync(false));
    Vexlin::Customization::AvatarDefinitionPtr other;
    // Takes the first avatar that needs no unlocking and is not worn already; with either of these
    // the popup could not offer a plain selection.
    for (const auto& avatar : options->GetAll<Vexlin::Customization::AvatarCustomizationDefinition>()) {
        if (!avatar->RequiresUnlock() && avatar->Id() != own->AvatarId()) {
            other = avatar;
            break;
        }
    }
    ASSERT_TRUE(other);
    // Opens the popup for the same avatar both times, since it is gone after the refused save as
    // well as after the good one.
    const auto open = [&] {
        Vexlin::Customization::AvatarDetailInitializationData detail;
        detail.ViewedDefinition = other;
        detail.FromList = true;
        detail.EnableSelection = true;
        Vexlin::Customization::AvatarDetailPopup::InstantiateAvatarDetailPopup(detail, false);
        WaitFor(Term("ProfileMenu/SELECT_AVATAR"));
    };

    open();
    sandbox.FailNext(SelectEndpoint, 400, 10001);
    Tap("SelectAvatar");
    WaitFor(Term("Common/Ok"));
    Tap(Term("Common/Ok"));
    StepTime(1s);
    // The refused attempt was sent, so it counts as a save, but it must not be reported as a
    // changed avatar.
    EXPECT_EQ(Saves(), 1u);
    EXPECT_EQ(Analytics().Count("profile.changed_avatar"), 0);
    EXPECT_FALSE(Sees("SelectAvatar"));

    // The avatar can still be selected, which shows that the refusal left the user's own one in
    // place.
    open();
    Tap("SelectAvatar");
    WaitUntilGone("SelectAvatar");
    StepTime(1s);
    // Two requests but one report: only the second attempt went through.
    EXPECT_EQ(Saves(), 2u);
    EXPECT_EQ(Analytics().Count("profile.changed_avatar"), 1);
}

// The header of the own profile page leads to the customisation of what it shows.
TEST_F(Customization, TheOwnProfilePagesHeaderOpensTheCustomization) {
    LaunchSignedIn();
    Tap("ProfileName");
    WaitFor("CustomizeProfile");
    StepTime(1s);
    Screenshot("profile/header-customize");
    Tap("CustomizeProfile");
    WaitFor("CustomizationTabs");
    // The button on the profile page counts the same event as the avatar in the bar does.
    EXPECT_EQ(Analytics().Count("profile.customize_mode.clicked"), 1);
}

} // namespace
} // namespace Vexlin::Testing
