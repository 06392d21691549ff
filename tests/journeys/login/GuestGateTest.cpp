#include "core/localization/I2Loc.h"
#include "core/session/AuthorizationService.h"
#include "features/login/business/LoginNavigation.h"
#include "features/login/business/LoginPorts.h"
#include "features/mysterybox/business/MysteryBoxManager.h"
#include "features/profile/business/ProfileManager.h"
#include "features/profile/data/ProfileService.h"
#include "tests/support/app/Journey.h"
#include "ui/navigation/deeplinks/DeepLinkManager.h"

namespace Vexlin::Testing {
namespace {

using Login::LoginNavigationHandler;

struct GuestGate : Journey {
    /// From the guest's gate to a filled-in sign-in of the demo account.
    void OpenTheSignInFromTheGate() {
        EXPECT_TRUE(LoginNavigationHandler::ShowGuestPopup("attempt_to_go_to_trade_section"));
        Tap(Term("Common/Continue"));
        Tap(Term("Login/HAVE_ACCOUNT"));
        Type("Username", "DemoCollector");
        Type("Password", "Collect2026");
    }

    /// A header drawn without anybody's profile says so.
    bool ShowedNobodySince(qsizetype line) const {
        return !LogLines().mid(line).filter("Trying to initialize with no profile data!").isEmpty();
    }
};

TEST_F(GuestGate, TurnsTheGuestIntoAnAccountAndAsksForAVerifiedAddress) {
    LaunchAsGuest();
    WaitFor(Term("Common/Guest"));
    const QString guestId = Profile::ProfileManager::Instance()->ProfileId();

    EXPECT_TRUE(LoginNavigationHandler::ShowGuestPopup("attempt_to_go_to_trade_section"));
    WaitFor(Term("Profiles/GUEST_POPUP_WARNING_TITLE"));
    Screenshot("guest-gate/warning");
    Tap(Term("Common/Continue"));
    Tap(Term("Login/NORKA_SIGN_UP"));
    // The answer for a name that was edited away comes last, and is for a name no longer in the field.
    sandbox.HoldNext(AuthorizationService::ValidateUsernameEndpoint);
    Type("NewUsername", "NewFan1");
    PressEnter();
    ASSERT_TRUE(StepUntil([&] { return sandbox.HeldAnswerCount() == 1; }));
    Type("NewUsername", "DemoCollector");
    PressEnter();
    WaitFor(Term("Profiles/USERNAME_NOT_AVAILABLE"));
    sandbox.ReleaseAnswers();
    StepTime(1s);
    EXPECT_TRUE(Sees(Term("Profiles/USERNAME_NOT_AVAILABLE")));
    Type("NewUsername", "NewFan1");
    PressEnter();
    WaitUntilGone(Term("Profiles/USERNAME_NOT_AVAILABLE"));
    Type("Email", "newfan1@vexlin.test");
    PressEnter();
    Type("NewPassword", "Abcdefg1");
    PressEnter();
    Type("ConfirmPassword", "Abcdefg1");
    PressEnter();
    Tap("Terms");
    Screenshot("guest-gate/form");
    Tap("CreateAccount");
    WaitUntilGone("CreateAccount");
    WaitFor("NEWFAN1");
    const auto body = Requests("auth://auth/register_user").back().Json();
    EXPECT_EQ(body.at("profile_id").as_string(), guestId.toStdString());
    EXPECT_EQ(body.at("user_name"), "NEWFAN1");
    EXPECT_EQ(Profile::ProfileManager::Instance()->ProfileId(), guestId);
    // The account's name shows while the change of screen still covers everything drawn below it, the
    // popups too: a tap there would go down on the popup and come up on the cover. Wait till home is
    // uncovered.
    WaitFor(Term("Home/PULL_TO_REFRESH"));
    StepTime(1s);

    EXPECT_TRUE(LoginNavigationHandler::ShowGuestPopup("following_button_clicked_profile"));
    WaitFor(Term("Profiles/Must Validate Email"));
    Tap(Term("Profiles/CHECK_VERIFY"));
    WaitFor(I2Loc::Get("Profiles/VERIFY_FAIL_WITH_EMAIL", {"newfan1@vexlin.test"}));
    StepTime(1s);
    Screenshot("guest-gate/not-verified");
    Tap(Term("Common/Resend Email"));
    WaitFor(I2Loc::Get("Settings/VERIFICATION_SENT_SUCCESS", {"newfan1@vexlin.test"}));
    EXPECT_EQ(Requests("auth://auth/send_email_verification").size(), 1u);
    StepTime(3s);

    sandbox.VerifyEmail();
    EXPECT_TRUE(LoginNavigationHandler::ShowGuestPopup("following_button_clicked_profile"));
    Tap(Term("Profiles/CHECK_VERIFY"));
    WaitFor(Term("Profiles/VERIFY_SUCCESS"));
    StepTime(2s);
    EXPECT_FALSE(LoginNavigationHandler::ShowGuestPopup("following_button_clicked_profile"));
}

TEST_F(GuestGate, ASignInFromTheGateFetchesTheAccountsMysteryBoxOnce) {
    LaunchAsGuest();
    WaitFor(Term("Common/Guest"));
    int refreshes = 0;
    const auto refresh = Login::LoginPorts::RefreshMysteryBox;
    ASSERT_TRUE(refresh);
    Login::LoginPorts::RefreshMysteryBox = [&refreshes, refresh]() -> Task<> {
        ++refreshes;
        co_await refresh();
    };
    OpenTheSignInFromTheGate();
    Tap("SignIn");
    WaitFor(Locator("DemoCollector").In("ProfileHeader"));
    StepTime(1s);
    EXPECT_EQ(refreshes, 1);
    ASSERT_TRUE(MysteryBox::MysteryBoxManager::Instance()->CurrentMysteryBox())
        << "the account's box, the guest's having gone with the guest";
    Login::LoginPorts::RefreshMysteryBox = refresh;
}

// A sign-in keeps the account's session when its profile fails to load, as the chaos of the back end can make
// it. Nothing of the guest is left, and no screen opens without the account's profile: a link or the close
// button waits under the loading screen while it is read again, and offers to try again when that fails too.
TEST_F(GuestGate, ASignInWhoseProfileFailsLeavesNothingOfTheGuestAndHoldsTheScreensUntilItComes) {
    // A guest who comes back has left the first-time pages, and links are followed.
    EarlierRun([this] {
        LaunchAsGuest();
        WaitFor(Term("Common/Guest"));
    });
    Launch();
    WaitFor(Term("Common/Guest"));
    const QString guestId = Profile::ProfileManager::Instance()->ProfileId();
    const int before = Requests().back().id;
    OpenTheSignInFromTheGate();
    sandbox.GarbleNext(Profile::ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    AllowErrorLines();
    Tap("SignIn");
    WaitFor(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    StepTime(1s);
    Screenshot("guest-gate/profile-failed");
    EXPECT_FALSE(Profile::ProfileManager::CurrentProfile());
    EXPECT_FALSE(Sees(Term("Common/Guest")));
    Tap(Term("Common/Ok"));
    WaitUntilGone(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    const qsizetype held = LogLines().size();

    // The link into the inbox waits; the read fails again, and the screen stays as it was.
    sandbox.GarbleNext(Profile::ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    const Task<bool> link = DeepLinkManager::Navigate("inbox", DeepLinkSource::LINK_WIDGET);
    WaitFor(Term("Error/Try Again"));
    StepTime(1s);
    Screenshot("guest-gate/profile-try-again");
    EXPECT_FALSE(Profile::ProfileManager::CurrentProfile());
    EXPECT_FALSE(Sees("A gift for the new season"));
    EXPECT_TRUE(Sees("SignIn"));

    Tap(Term("Error/Try Again"));
    WaitFor("A gift for the new season");
    EXPECT_TRUE(Await(link));
    ASSERT_TRUE(Profile::ProfileManager::CurrentProfile());
    EXPECT_EQ(Profile::ProfileManager::Instance()->ProfileId(), "democollector-zezezuve");
    EXPECT_FALSE(ShowedNobodySince(held));
    for (const SandboxRequest& request : Requests()) {
        if (request.id > before) {
            EXPECT_FALSE(request.body.contains(guestId) || request.query.contains(guestId))
                << request.endpoint.toStdString();
            EXPECT_NE(request.status, 403) << request.endpoint.toStdString();
        }
    }
    WaitForTheNewScreen();
    StepTime(2s);
    Screenshot("guest-gate/held-link-opened");
}

// Closed after such a sign-in, the sign-in leads home as soon as the profile has come.
TEST_F(GuestGate, ClosingASignInWhoseProfileFailedLeadsHomeWithTheAccountsProfile) {
    LaunchAsGuest();
    WaitFor(Term("Common/Guest"));
    OpenTheSignInFromTheGate();
    sandbox.GarbleNext(Profile::ProfileService::FETCH_PROFILE_WITH_SOCIAL_ENDPOINT);
    AllowErrorLines();
    Tap("SignIn");
    WaitFor(Term("Common/MSG_APP_ENCOUNTERED_ERROR"));
    Tap(Term("Common/Ok"));
    const qsizetype held = LogLines().size();
    Tap("Close");
    WaitFor("DEMOCOLLECTOR");
    WaitFor(Term("Home/PULL_TO_REFRESH"));
    EXPECT_EQ(Profile::ProfileManager::Instance()->ProfileId(), "democollector-zezezuve");
    EXPECT_FALSE(ShowedNobodySince(held));
}

} // namespace
} // namespace Vexlin::Testing
