#include "core/config/SceneNames.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/localization/I2Loc.h"
#include "core/session/SessionPorts.h"
#include "engine/events/ScopeGuard.h"
#include "engine/objects/Scenes.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "features/ftue/presentation/FTUEViewStateController.h"
#include "features/home/presentation/HomeScreenController.h"
#include "features/login/data/ProviderSignIn.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"
#include "ui/layout/container/MiddleLayoutTemplateInitializer.h"
#include "ui/layout/screens/LayoutDefinitions.h"
#include "ui/loading/LoadingManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/Navigator.h"
#include "ui/navigation/bars/FeatureScreens.h"

namespace Vexlin::Testing {
namespace {

struct FirstRun : Journey {
    /// Pulls the home list down; how many times home refreshed for it.
    int PullToRefresh() {
        int refreshes = 0;
        const QObject watcher;
        GlobalEventDispatcher::Dispatcher().AddListener<Home::HomeScreenController::HomeScreenRefreshedEvent>(
            &watcher, [&] { ++refreshes; });
        Drag(Term("Home/PULL_TO_REFRESH"), {0, -1600});
        StepTime(1s);
        return refreshes;
    }

    /// The refresh token runs out; the notice of it leads to the sign-in form.
    void EndTheSession() {
        sandbox.ExpireRefreshToken();
        Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile());
        WaitFor(Term("Profiles/RELOGIN_DUE_TO_INACTIVITY"));
        Tap(Term("Common/Ok"));
        WaitFor(Term("Login/SIGN_IN_TITLE"));
    }
};

TEST_F(FirstRun, SkipsThePagesAndPlaysAsAGuest) {
    Launch();
    WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
    StepTime(2s);
    Screenshot("first-run/welcome");
    Swipe(Term("FTUE/FLOW1_PAGE1_BODY"), Direction::Left);
    WaitFor(Term("FTUE/FLOW1_PAGE2_TITLE"));
    StepTime(1s);
    EXPECT_EQ(Analytics().Count("FTUE.Page2.Viewed"), 1);
    Tap("Skip");
    WaitFor(Term("FTUE/CONTINUE_AS_GUEST"));
    WaitUntilGone("Skip");
    Screenshot("first-run/login-selection");
    Tap(Term("FTUE/CONTINUE_AS_GUEST"));
    WaitFor("ProfileHeader");
    WaitFor(Term("Common/Guest"));
    StepTime(2s);
    Screenshot("first-run/home-as-guest");
    EXPECT_EQ(Requests("users://customization_instances/find_create").size(), 1u);
    EXPECT_FALSE(Requests("assets://images/avatars/avatar-comets.png").empty());

    // Pulling the list down brings the account up to date again.
    EXPECT_EQ(PullToRefresh(), 1);

    // A reward counts the coins up, and says by how much.
    sandbox.Grant({{"coins", 250}});
    Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile());
    WaitFor("+250");
    StepTime(1.5s);
    EXPECT_EQ(TextOf("Coins"), "5.2K");
    EXPECT_EQ(Requests("auth://auth/register_guest").size(), 1u);
    EXPECT_EQ(Analytics().Count("FTUE.Page2.Skip"), 1);
}

TEST_F(FirstRun, SignsInWithAPasswordAndARestartSkipsThePages) {
    EarlierRun([this] {
        Launch();
        Tap("Skip");
        Tap(Term("FTUE/SIGN_IN"));
        WaitFor(Term("Login/SIGN_IN_TITLE"));
        Type("Username", "democollector");
        Type("Password", "wrong-password");
        ExpectProblem(Term("Error/AUTH_INVALID_CREDENTIALS"));
        Tap("SignIn");
        WaitFor(Term("Error/AUTH_INVALID_CREDENTIALS"));
        Screenshot("first-run/wrong-password");
        Tap(Term("Common/Ok"));
        Type("Password", "Collect2026");
        Tap("SignIn");
        WaitFor("ProfileHeader");
        WaitFor("DemoCollector");
        WaitFor("Seasoned Collector");
        StepTime(2s);
        Screenshot("first-run/home-signed-in");
        const auto body = Requests("auth://auth/signin").back().Json();
        EXPECT_EQ(body.at("identifier"), "DEMOCOLLECTOR");
        EXPECT_EQ(body.at("auth_type"), "norka");
    });
    Launch();
    WaitFor("DemoCollector");
    EXPECT_FALSE(Sees(Term("FTUE/FLOW1_PAGE1_TITLE")));
    EXPECT_FALSE(Requests("users://profiles/find_one_with_social").empty());
}

// A sign-in that the back end never answers gives up after its time-out: the form comes back, filled in, to
// be sent again.
TEST_F(FirstRun, ASignInThatIsNeverAnsweredGivesTheFormBack) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    Type("Username", "democollector");
    Type("Password", "Collect2026");
    sandbox.HoldNext("auth://auth/signin");
    Tap("SignIn");
    StepUntilHeld();
    EXPECT_TRUE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    StepTime(31s);
    WaitUntilTrue("the loading cover has gone",
                  [] { return !LoadingManager::IsFullScreenLoadingScreenDisplayed(); });
    StepTime(1s);
    Screenshot("first-run/sign-in-unanswered");
    EXPECT_TRUE(Sees(Term("Login/SIGN_IN_TITLE")));
    sandbox.ReleaseAnswers();
    Tap("SignIn");
    // The form shows the name too, as it was typed.
    WaitFor("ProfileHeader");
    WaitFor("DemoCollector");
    EXPECT_EQ(Requests("auth://auth/signin").size(), 2u);
}

TEST_F(FirstRun, TheLoginFormsAnswerTheKeysAsAFormWould) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    PressBack();
    WaitUntilGone(Term("Login/SIGN_IN_TITLE"));
    WaitFor(Term("FTUE/CONTINUE_AS_GUEST"));

    Tap(Term("FTUE/SIGN_IN"));
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    Type("Username", "democollector");
    PressEnter();
    hands.Type("Collect2026");
    // Enter signs in only from the password, so each of these keys must have moved.
    hands.PressKey(Qt::Key_Backtab);
    hands.PressKey(Qt::Key_Tab);
    PressEnter();
    WaitFor("ProfileHeader");
    WaitFor("DemoCollector");
}

TEST_F(FirstRun, SignsUpWithAStandInGoogleAccount) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_UP"));
    WaitFor(Term("Login/SIGN_UP_TITLE"));
    Screenshot("first-run/sign-up-selection");
    Tap(Term("Login/GOOGLE_SIGN_UP"));
    WaitFor(Locator::Containing("stand-in"));
    Screenshot("first-run/google-stand-in");
    Tap(Term("Login/STAND_IN_NEW_ACCOUNT"));
    WaitFor(Term("Login/CHOOSE_USERNAME"));
    Type("NewUsername", "NEWFAN1");
    Tap("Terms");
    Tap("CreateAccount");
    WaitFor("ProfileHeader");
    WaitFor("NEWFAN1");
    StepTime(2s);
    Screenshot("first-run/home-new-account");
    const auto body = Requests("auth://auth/register_user").back().Json();
    EXPECT_EQ(body.at("auth_type"), "google");
    EXPECT_EQ(body.at("user_name"), "NEWFAN1");
    EXPECT_EQ(Analytics().Count("registration.google_account_created"), 1);
}

TEST_F(FirstRun, SignsInAgainAfterTheSessionRanOutAndAKnownFacebookUserSignsIn) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    Tap(Term("Login/FACEBOOK_SIGN_IN"));
    Tap("FacebookFan");
    WaitFor(I2Loc::Get("Error/AUTH_USER_FOUND", {"FacebookFan"}));
    Screenshot("first-run/facebook-user-found");
    Tap(Term("Common/Login"));
    WaitFor("ProfileHeader");
    WaitFor("FacebookFan");
    const auto existence = Requests("auth://auth/exists").back().Json();
    EXPECT_EQ(existence.at("identifier"), "fb-1001");
    EXPECT_TRUE(existence.as_object().contains("access"));

    ExpectProblem("Server returned null data on Profile find_one");
    ExpectProblem("Something went wrong when fetching profile");
    // Home's campaigns row may ask once more before the sign-in screen replaces it.
    AllowProblem("GetCampaignSpotlightsInfo returned null data");
    AllowTheNotificationSettingsToMeetAGate();
    EndTheSession();
    EXPECT_FALSE(Sees("Back"));
    EXPECT_FALSE(Sees("Close"));
    Type("Username", "DemoCollector");
    Type("Password", "Collect2026");
    Tap("SignIn");
    WaitFor("DemoCollector");
    WaitUntilGone(Term("Login/SIGN_IN_TITLE"));
    StepTime(1s);
    Screenshot("first-run/signed-in-again");
}

TEST_F(FirstRun, AProviderSignInWithoutAnAccountOrAProfileIsReportedAsFailed) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    EXPECT_FALSE(Sees(Locator::Containing("Apple")));
    Tap(Term("Login/GOOGLE_SIGN_IN"));
    Tap(Term("Login/STAND_IN_NEW_ACCOUNT"));
    WaitFor(Term("Profiles/ACCOUNT_DOES_NOT_EXIST"));
    Tap(Term("Common/Ok"));
    EXPECT_TRUE(Requests("auth://auth/signin").empty());

    // The sign-in itself goes through, but the profile does not load: that failure has no error of its own.
    Tap(Term("Login/FACEBOOK_SIGN_IN"));
    Tap("FacebookFan");
    WaitFor(I2Loc::Get("Error/AUTH_USER_FOUND", {"FacebookFan"}));
    sandbox.FailNext("users://profiles/find_one_with_social");
    ExpectProblem("Server returned null data on Profile find_one_with_social");
    ExpectProblem("Something went wrong when fetching profile");
    Tap(Term("Common/Login"));
    ASSERT_TRUE(StepUntil([&] { return Analytics().Count("user.sign_in") == 1; }));
    const QString signIn = Analytics().Metadata("user.sign_in");
    EXPECT_TRUE(signIn.contains("'successful':'False'")) << signIn.toStdString();
    EXPECT_TRUE(signIn.contains("'error':''")) << signIn.toStdString();
}

// A sign-in again after the session ran out, whose profile came too late, failed; the next one is still a
// sign-in again, and takes the user home instead of leaving the loading screen over the form.
TEST_F(FirstRun, ASignInAgainAfterOneWhoseProfileCameTooLateGoesHome) {
    AllowErrorLines(); // the ended session's requests and the late profile are reported where they fail
    LaunchSignedIn();
    EndTheSession();
    const auto signInWithFacebook = [this] {
        Tap(Term("Login/FACEBOOK_SIGN_IN"));
        Tap("FacebookFan");
        WaitFor(I2Loc::Get("Error/AUTH_USER_FOUND", {"FacebookFan"}));
        Tap(Term("Common/Login"));
    };
    sandbox.DelayNext("users://profiles/find_one_with_social", 20);
    signInWithFacebook();
    WaitFor("OK");
    Tap("OK");
    ASSERT_TRUE(Sees(Term("Login/SIGN_IN_TITLE")));

    signInWithFacebook();
    WaitUntilGone(Term("Login/SIGN_IN_TITLE"));
    WaitFor("FacebookFan");
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_FALSE(NavigationManager::NavigationLocked());
}

// A new account made after the session ran out: start-up is long done, so the sign-up itself goes home.
TEST_F(FirstRun, ASignUpAfterTheSessionRanOutGoesHome) {
    AllowErrorLines(); // the ended session's requests are reported where they fail
    LaunchSignedIn();
    EndTheSession();
    Tap(Term("Login/NO_ACCOUNT"));
    WaitFor(Term("Login/SIGN_UP_TITLE"));
    Tap(Term("Login/GOOGLE_SIGN_UP"));
    Tap(Term("Login/STAND_IN_NEW_ACCOUNT"));
    WaitFor(Term("Login/CHOOSE_USERNAME"));
    Type("NewUsername", "NEWFAN2");
    Tap("Terms");
    Tap("CreateAccount");

    WaitUntilGone("CreateAccount");
    WaitFor("NEWFAN2");
    WaitFor("ProfileHeader");
    StepTime(1s);
    Screenshot("first-run/signed-up-after-expiry");
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_FALSE(NavigationManager::NavigationLocked());
}

// Playing as a guest after the session ran out: start-up is long done, so the guest step goes home itself,
// although the registration has ended the expiry by then. No screen leads from the sign-in to the first-time
// pages today, so the pages are opened as start-up opens them and their guest step is run from here.
TEST_F(FirstRun, AGuestAfterTheSessionRanOutGoesHome) {
    AllowErrorLines(); // the ended session's requests are reported where they fail
    LaunchSignedIn();
    EndTheSession();
    Navigator::Url()->NavigateToUrl(Navigator::FTUEMain);
    WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
    const Ref<FTUE::FTUEViewStateController> pages = Scenes::FindComponent<FTUE::FTUEViewStateController>();
    ASSERT_TRUE(pages);
    pages->HandleGuestPressed();

    WaitFor(Term("Common/Guest"));
    ASSERT_TRUE(
        StepUntil([] { return NavigationManager::Instance()->CurrentURL().contains("MiddleLayout"); }));
    WaitUntilGone(Term("FTUE/FLOW1_PAGE1_TITLE"));
    EXPECT_FALSE(LoadingManager::IsFullScreenLoadingScreenDisplayed());
    EXPECT_FALSE(NavigationManager::NavigationLocked());
}

// A screen asked for while another is being built waits for it, under the curtain, and so does a back press.
// When the session ends meanwhile, both belong to the ended session: neither may open its screen over the
// sign-in or close it.
TEST_F(FirstRun, WhatTheEndedSessionAskedForNeverOpensOverTheSignIn) {
    AllowErrorLines(); // the ended session's requests are reported where they fail
    LaunchSignedIn();
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    navigation->NavigateToMail(LayoutDefinitions::MailTabs::Inbox, false);
    WaitFor("Inbox");
    StepTime(1s);
    ASSERT_TRUE(navigation->CanNavigateBack());

    // A build that outlasts the session, as one on a loaded machine does.
    MiddleLayoutTemplateInitializer::scenesLoading = true;
    const ScopeGuard built([] { MiddleLayoutTemplateInitializer::scenesLoading = false; });
    Navigator::Url()->NavigateToUrl(Navigator::LayoutMiddleMain, FeatureScreens::Store(),
                                    {.clearStack = true});
    navigation->NavigateBack();
    StepFrames(2);
    sandbox.ExpireRefreshToken();
    Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile());
    StepTime(1s);
    // The notice takes the back key as its OK, also where the curtain would hide it.
    PressBack();
    WaitFor(Term("Login/SIGN_IN_TITLE"));
    MiddleLayoutTemplateInitializer::scenesLoading = false;

    StepTime(3s);
    EXPECT_TRUE(Sees(Term("Login/SIGN_IN_TITLE")));
    EXPECT_EQ(navigation->CurrentSceneName(), SceneNames::Login());
    EXPECT_EQ(Analytics().Count("store.view_store_front"), 0);
}

// The notice's OK starts the sign-in, and until the curtain covers home a tap there still reaches it: the
// screen it asks for waits for a sign-in instead of opening over the form.
TEST_F(FirstRun, AScreenAskedForAsTheSignInOpensWaitsForASignIn) {
    AllowErrorLines(); // the ended session's requests are reported where they fail
    LaunchSignedIn();
    EndTheSession();
    const Ref<NavigationManager> navigation = NavigationManager::Instance();
    navigation->NavigateToMail(LayoutDefinitions::MailTabs::Inbox, false);
    navigation->NavigateBack();
    StepTime(3s);
    EXPECT_TRUE(Sees(Term("Login/SIGN_IN_TITLE")));
    EXPECT_EQ(navigation->CurrentSceneName(), SceneNames::Login());

    Type("Username", "DemoCollector");
    Type("Password", "Collect2026");
    Tap("SignIn");
    WaitUntilGone(Term("Login/SIGN_IN_TITLE"));
    WaitFor("ProfileHeader");
    navigation->NavigateToMail(LayoutDefinitions::MailTabs::Inbox, false);
    WaitFor("Inbox");
}

/// A Google sign-in that ends with a user but no user id.
struct NamelessGoogle : Login::IProviderSignIn {
    bool IsLoggedIn() const override { return false; }
    Task<Login::ProviderAnswer> Login() override {
        return Task<Login::ProviderAnswer>::Completed(
            {.Identity = Login::ProviderIdentity{.Token = "token"}});
    }
    void Logout() override {}
};

TEST_F(FirstRun, AGoogleSignInThatNamesNoOneSaysSo) {
    Launch();
    Tap("Skip");
    Tap(Term("FTUE/SIGN_IN"));
    const std::shared_ptr<Login::IProviderSignIn> standIn = Login::ProviderSignIn::Google;
    Login::ProviderSignIn::Google = std::make_shared<NamelessGoogle>();
    ExpectProblem("Google Sign In Failed!");
    Tap(Term("Login/GOOGLE_SIGN_IN"));
    WaitFor(Term("Error/GoogleSignInError"));
    Login::ProviderSignIn::Google = standIn;
    EXPECT_TRUE(Requests("auth://auth/exists").empty());
}

TEST_F(FirstRun, AHomePassThatEndsAfterTheVisitBindsNothing) {
    LaunchAsGuest();
    WaitFor(Term("Home/PULL_TO_REFRESH"));
    TaskCompletionSource<> accountUpdate;
    SessionPorts::AutoJoinProgressions = [accountUpdate] { return accountUpdate.GetTask(); };
    const Ref<SceneObject> home =
        Find(Term("Home/PULL_TO_REFRESH"))->GetComponentInParent<Home::HomeScreenController>()->Object();
    for (int visit = 0; visit < 2; ++visit) {
        home->SetActive(false);
        StepFrames();
        home->SetActive(true);
        StepFrames();
    }
    accountUpdate.TrySetResult();
    StepFrames(2);

    EXPECT_EQ(PullToRefresh(), 1);
    SessionPorts::AutoJoinProgressions = {};
}

} // namespace
} // namespace Vexlin::Testing
