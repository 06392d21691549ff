/*
 * Runs sign-in, session renewal, log-out and registration against the sandbox server and checks
 * what the rest of the app is told. The fixture's surroundings log profile reads, preference
 * reads, sign-outs and screens in order, and TakeCalls compares that log with the expected
 * sequence. Start-up renews a stored session, or waits for a sign-in when there is none or when it
 * has run out. Tasks that wait for a login flow are kept and checked later, because a sign-in made
 * further down completes them.
 */
#include "core/session/AuthorizationManager.h"

#include "core/account/AccountSummary.h"
#include "core/localization/I2Loc.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/startup/StartupProgress.h"
#include "engine/events/ScopeGuard.h"
#include "engine/time/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/http/Reachability.h"
#include "tests/core/session/SessionTest.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace Vexlin::Testing {
namespace {

class AuthorizationManagerTest : public SessionTest, public LifetimeOwner {
protected:
    // Puts sign-outs into the same log as the profile and preference reads, so the tests can check
    // their order against each other.
    AuthorizationManagerTest() {
        AuthorizationManager::SignedOut.Add(this, [this] { around->calls.append("signed out"); });
    }

    /// Forgets all that is not stored, and starts up.
    Task<bool> Restart() {
        // Empties the tokens in memory only; the stored ones stay, and the new manager has to
        // start from them, as after a real launch.
        AuthorizationManager::SetJwt({});
        AuthorizationManager::SetRefreshJwt({});
        StartupProgress::PreAuthStartupCompleted = false;
        session = AuthorizationManager::Create();
        return session->StartupAsync();
    }

    AuthResult SignInWith(const QString& password) {
        return Await(
            session->SignIn({.Identifier = "DemoCollector", .AuthType = "norka", .Access = password}));
    }

    /// The session ends, as when its tokens run out, while the profile is read, which then fails.
    const std::optional<Task<>>& EndTheSessionWhileTheProfileIsRead() {
        // The log-out starts inside the read, while the sign-in is still waiting for it. Its task
        // is kept in endedSession, since it does not complete until a later sign-in.
        around->profileRead = [this] {
            endedSession.emplace(session->LogOutCurrentUser());
            return false;
        };
        // Returned by reference, because it is empty until the profile is read; the caller looks
        // at it after its sign-in or registration.
        return endedSession;
    }

    SingletonRef<AuthorizationManager> session = AuthorizationManager::Instance();
    std::optional<Task<>> endedSession;
};

TEST_F(AuthorizationManagerTest, AFirstRunWaitsForASignInAndTheNextRenewsIt) {
    const Task<bool> firstRun = session->StartupAsync();
    // Start-up and a second waiter hang on the same login flow, and a single sign-in must release
    // both.
    const Task<bool> otherWaiter = session->WaitForLoginFlow();
    StepTime(1s);
    EXPECT_FALSE(firstRun.IsCompleted());

    // One failed read of the preferences is tried again, which is why they appear twice in the
    // calls below.
    around->preferenceFailures = 1;
    const QString profileId = SignInAsGuest();
    EXPECT_TRUE(firstRun.Result() && otherWaiter.Result());
    EXPECT_EQ(around->TakeCalls(), "profile preferences preferences");
    // Copied before the restart, so the search of the log covers the first session's tokens as
    // well as those held after the renewal.
    const QStringList tokens{NorkaPlayerPrefs::p_DrovelToken, NorkaPlayerPrefs::p_DrovelRefreshToken};

    EXPECT_TRUE(Await(Restart()));
    EXPECT_EQ(sandbox.Requests(Refresh).size(), 1u);
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelProfileId.Value(), profileId);
    EXPECT_FALSE(around->showsServerErrors);
    EXPECT_TRUE(WasLogged("Updating JWT!"));
    for (const QString& token :
         tokens + QStringList{AuthorizationManager::Jwt(), AuthorizationManager::RefreshJwt()}) {
        EXPECT_FALSE(WasLogged(token));
    }
}

// Measures in real time how soon a frame follows a launch that happens between two frames. The
// loop runs at five frames a second, the launch is made from a timer after the first frame, and
// the first frame after it must come well before the pace's own.
TEST_F(AuthorizationManagerTest, ALaunchRenewsTheSessionWithoutWaitingForThePacesNextFrame) {
    SignInAsGuest();
    // On the system's clock at five frames a second, where the pace's next frame would come 200 ms after
    // the one that the launch follows.
    FrameLoop::SetTargetFrameRate(5);
    // Restores the default rate on each way out, including a failed ASSERT, which returns from the
    // test early.
    const ScopeGuard defaultRate([] { FrameLoop::SetTargetFrameRate(0); });
    const auto now = [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    std::vector<double> frames;
    std::optional<double> launched;
    Task<bool> startup;
    QEventLoop loop;
    auto watch = std::make_unique<QObject>();
    FrameLoop::Started.Add(watch.get(), [&] { frames.push_back(now()); });
    FrameLoop::Ended.Add(watch.get(), [&] {
        if (!launched) {
            // The 0 marks that the timer has been set, so later frames do not launch again; the
            // timer puts in the real time. The check after the loop asks for more than 0 for this
            // reason.
            launched = 0;
            // Between two frames, as the maintenance check's answer comes.
            QTimer::singleShot(0, watch.get(), [&] {
                launched = now();
                startup = Restart();
                QTimer::singleShot(150ms, &loop, &QEventLoop::quit);
            });
        }
    });
    FrameLoop::Start();
    // A limit for the case that no frame ends and the timer with the shorter wait is never set.
    QTimer::singleShot(2s, &loop, &QEventLoop::quit);
    loop.exec();
    FrameLoop::Stop();
    watch.reset();

    ASSERT_TRUE(launched && *launched > 0);
    const auto next = std::ranges::find_if(frames, [&](double frame) { return frame > *launched; });
    ASSERT_NE(next, frames.end()) << "no frame followed the launch within 150 ms";
    // The bound of 0.1 s lies clear of the pace's interval of 0.2 s, so a renewal that just waited
    // for the next regular frame would fail here.
    EXPECT_LT(*next - *launched, 0.1) << "the renewal's frame came sooner than the pace's";
    EXPECT_TRUE(WasLogged("Refreshing an expired session token"));
    EXPECT_TRUE(Await(startup));
    EXPECT_EQ(sandbox.Requests(Refresh).size(), 1u);
}

TEST_F(AuthorizationManagerTest, StartUpFailsQuietlyWithoutAnAnswerAndKeepsTheSession) {
    SignInAsGuest();
    // Two kinds of no answer: first the device has no network, then the network is there but the
    // server is gone. The override is lifted in between, so that the second failure comes from the
    // server alone.
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_FALSE(Await(Restart()));
    Reachability::Override({});
    sandbox.Kill();
    EXPECT_FALSE(Await(Restart()));
    // Neither failure says that the session is invalid, so the user stays logged in and sees no
    // popup.
    EXPECT_TRUE(AuthorizationManager::IsLoggedIn());
    EXPECT_TRUE(around->popups.isEmpty());
}

TEST_F(AuthorizationManagerTest, ASessionThatRanOutIsEndedAndStartUpWaitsForTheNext) {
    SignInAsGuest();
    // Drops the guest sign-in's calls, so the later comparison sees only what the expired session
    // caused.
    around->calls.clear();
    sandbox.ExpireRefreshToken();
    const Task<bool> startup = Restart();
    // Start-up does not complete until someone signs in, so the test steps to the moment of the
    // log-out instead of awaiting the task.
    ASSERT_TRUE(StepUntil([] { return !AuthorizationManager::IsLoggedIn(); }));

    EXPECT_EQ(around->popups, QStringList{I2Loc::Get("Profiles/RELOGIN_DUE_TO_INACTIVITY")});
    EXPECT_TRUE(session->HasJwtExpired);
    EXPECT_FALSE(NorkaPlayerPrefs::p_DrovelRefreshToken.Exists() || around->showsServerErrors ||
                 startup.IsCompleted());
    around->confirm();
    EXPECT_EQ(around->TakeCalls(), "signed out sign-in screen");
    SignInAs();
    // The new sign-in completes the start-up that was begun with the expired session, and clears
    // the expiry mark.
    EXPECT_TRUE(startup.Result());
    EXPECT_FALSE(session->HasJwtExpired);
}

TEST_F(AuthorizationManagerTest, EachRefusedSignInShowsOnePopupAndReleasesNobody) {
    const QStringList expected{I2Loc::Get("Error/AUTH_INVALID_CREDENTIALS"),
                               I2Loc::Get("Profiles/TOO_MANY_LOGIN_ATTEMPTS"), "server error"};
    // Problems are announced before the sign-ins that report them. Four sign-ins fail below but
    // three popups are expected: the answer without tokens is reported as invalid JwtData and adds
    // none.
    ExpectProblem(expected[0]);
    ExpectProblem(expected[1]);
    ExpectProblem("invalid JwtData");
    const Task<bool> flow = session->WaitForLoginFlow();

    EXPECT_EQ(SignInWith("Wrong1234").Error.value().NorkaCode, 13915);
    for (const int status : {429, 500}) {
        sandbox.FailNext("auth://auth/signin", status, 10003);
        EXPECT_FALSE(SignInWith("Collect2026").Success);
    }
    sandbox.AnswerNext("auth://auth/signin", {{"status", 200}});
    EXPECT_FALSE(SignInWith("Collect2026").Success) << "an answer without tokens is no session";

    EXPECT_EQ(around->popups, expected);
    // The waiter from before the first attempt is still waiting, since a failed sign-in must not
    // let the app go on.
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_EQ(sandbox.Requests("auth://auth/signin").at(0).Json().at("app_lang"),
              Device::Language().toStdString().c_str());
}

TEST_F(AuthorizationManagerTest, ASignInAsAnotherProfileEndsTheSessionBeforeIt) {
    SignInAsGuest();
    EXPECT_EQ(around->TakeCalls(), "profile preferences");
    // A different profile ends the guest's session first, and only then is the new profile read.
    // Signing in again as the same profile, as next, skips the sign-out.
    SignInAs("DemoCollector");
    EXPECT_EQ(around->TakeCalls(), "signed out profile preferences");
    SignInAs("DemoCollector");
    EXPECT_EQ(around->TakeCalls(), "profile preferences");
    // Kept and not awaited: the log-out reports at once, but its task completes with the next
    // sign-in.
    const Task<> signedOut = session->LogOutCurrentUser();
    EXPECT_EQ(around->TakeCalls(), "signed out");
    SignInAs("FoilFinder");
    // The sign-out was already reported by the log-out, so this sign-in does not report it again.
    EXPECT_EQ(around->TakeCalls(), "profile preferences");
    EXPECT_TRUE(signedOut.IsCompleted());
}

TEST_F(AuthorizationManagerTest, ASessionThatEndsWhileItsProfileIsReadLeavesTheSignInToTheNext) {
    StartupProgress::PreAuthStartupCompleted = true;
    // Sets the hook before the sign-in, so the session ends at the point where the tokens are
    // there and the profile is not.
    const std::optional<Task<>>& signedOut = EndTheSessionWhileTheProfileIsRead();
    EXPECT_FALSE(SignInWith("Collect2026").Success);
    EXPECT_FALSE(session->AwaitsProfile()) << "the screens would wait for a profile that no session can read";
    ASSERT_TRUE(signedOut);
    EXPECT_FALSE(signedOut->IsCompleted()) << "the ended session's sign-in completed the next one's flow";

    // Without the hook the next profile read goes through. The same sign-in now succeeds and
    // completes the log-out that was left waiting.
    around->profileRead = nullptr;
    EXPECT_TRUE(SignInWith("Collect2026").Success);
    EXPECT_TRUE(signedOut->IsCompleted());
    EXPECT_FALSE(session->AwaitsProfile());
}

// The same interruption by way of RegisterUser: the registration fails, nothing goes on waiting
// for a profile, and the log-out still waits for a later sign-in.
TEST_F(AuthorizationManagerTest, ASessionThatEndsWhileARegistrationReadsItsProfileEndsTheRegistration) {
    StartupProgress::PreAuthStartupCompleted = true;
    const std::optional<Task<>>& signedOut = EndTheSessionWhileTheProfileIsRead();
    AuthorizationData::DrovelRegisterUserRequest request;
    request.Username = "Newcomer";
    request.AuthType = AuthorizationData::NORKA_AUTH;
    request.Access = "Collect2026";
    request.Email = "new@example.test";
    request.AgeVerification = true;
    EXPECT_FALSE(Await(session->RegisterUser(request)).Success);
    EXPECT_FALSE(session->AwaitsProfile());
    ASSERT_TRUE(signedOut);
    EXPECT_FALSE(signedOut->IsCompleted()) << "the ended registration completed the next sign-in's flow";
}

TEST_F(AuthorizationManagerTest, ASignInSendsItsIdentityAndWaitsHalfAMinuteForTheAnswer) {
    AllowProblem("");
    // The answer is held back, so the sign-in can end by its time limit alone.
    sandbox.HoldNext("auth://auth/signin");
    const Task<AuthResult> signIn =
        session->SignIn({.Identifier = "DemoCollector", .AuthType = "norka", .Access = "Collect2026"});
    StepUntilHeld();
    const boost::json::object body = sandbox.Requests("auth://auth/signin").at(0).Json().as_object();
    for (const char* key : {"identifier", "auth_type", "access", "app_lang", "device_lang"}) {
        EXPECT_TRUE(body.contains(key)) << key;
    }

    // At 28 s the sign-in is still open and at 31 s it has ended, which puts the limit between
    // them, with room for steps of a whole second. It ends as an unsuccessful result, not as an
    // exception.
    StepTime(28s, 1s);
    EXPECT_FALSE(signIn.IsCompleted());
    StepTime(3s, 1s);
    ASSERT_TRUE(signIn.IsCompleted());
    EXPECT_FALSE(signIn.Result().Success);
}

TEST_F(AuthorizationManagerTest, AGuestBecomesAnAccountAndKeepsItsProfile) {
    const QString guestId = SignInAsGuest();
    // Makes the guest's profile the account that the app knows, before the registration that is to
    // keep it.
    AccountSummary::Source = [&] { return AccountSummary{.ProfileId = guestId}; };
    EXPECT_TRUE(Await(session->ValidateUsername("Newcomer"))->Data.value().IsValid);
    EXPECT_TRUE(Await(session->ValidateEmail("new@example.test"))->Data.value().IsValid);
    // The address is sent under user_name, the field that the validation request uses for its
    // value.
    EXPECT_EQ(sandbox.Requests("auth://auth/validate_email").at(0).Json().at("user_name"),
              "new@example.test");

    AuthorizationData::DrovelRegisterFacebookUserRequest request;
    request.Username = "Newcomer";
    request.AuthType = AuthorizationData::FACEBOOK_AUTH;
    request.Access = "fb-1";
    request.AccessToken = "provider-token";
    request.Email = "new@example.test";
    request.AgeVerification = true;
    // Cleared after the guest's sign-in, so a "signed out" in the next comparison could only come
    // from the registration.
    around->calls.clear();
    EXPECT_TRUE(Await(session->RegisterUser(request)).Success);
    EXPECT_EQ(around->TakeCalls(), "profile preferences") << "the guest's session goes on as the account";

    EXPECT_TRUE(sandbox.Requests("auth://auth/register_user").at(0).body.contains("access_token"));
    // The stored profile id is still the guest's, so registering turned that profile into the
    // account and did not create another.
    EXPECT_EQ(NorkaPlayerPrefs::p_DrovelProfileId.Value(), guestId);
    EXPECT_TRUE(Await(session->CheckIfUserExists("facebook", "fb-1")).UserExists);
    // The id is passed in to be looked up, but it must not go out under the name access, which
    // sign-in and registration use for the credential.
    EXPECT_FALSE(sandbox.Requests("auth://auth/exists").at(0).body.contains("access"));
    EXPECT_TRUE(Await(session->SendVerificationEmail()));
}

} // namespace
} // namespace Vexlin::Testing
