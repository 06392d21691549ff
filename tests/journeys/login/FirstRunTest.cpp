#include "core/localization/I2Loc.h"
#include "features/profile/business/ProfileManager.h"
#include "tests/support/app/Journey.h"

namespace Vexlin::Testing {
namespace {

using FirstRun = Journey;

QString Term(const char* term) {
    return I2Loc::Get(term);
}

TEST_F(FirstRun, SkipsThePagesAndPlaysAsAGuest) {
    Launch();
    WaitFor(Term("FTUE/FLOW1_PAGE1_TITLE"));
    StepTime(2s);
    Screenshot("first-run/welcome");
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

    // A reward counts the coins up, and says by how much.
    sandbox.Grant({{"coins", 250}});
    Await(Profile::ProfileManager::Instance()->RefreshCurrentProfile());
    WaitFor("+250");
    StepTime(1.5s);
    EXPECT_EQ(TextOf("Coins"), "5.2K");
    EXPECT_EQ(Requests("auth://auth/register_guest").size(), 1u);
    EXPECT_EQ(Analytics().Count("FTUE.Page1.Skip"), 1);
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
}

} // namespace
} // namespace Vexlin::Testing
