/*
 * Runs the Facebook and Google logins through one class, whose `provider` field picks the library,
 * the auth word and the steps that differ. Authenticate forgets the previous user and starts
 * DecideAsync, which runs the provider's sign-in, stores the identity and asks the server about
 * the account. A known user goes through OfferSignIn to SignIn, which reads the stored identity; a
 * new one is reported as `New`, and the form reads the same identity through the getters. There is
 * one shared instance per provider, so a later attempt overwrites the identity of an earlier one.
 */
#include "features/login/business/ProviderLoginManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/startup/StartupProgress.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/LoginNavigation.h"
#include "ui/loading/LoadingManager.h"
#include "ui/popups/PopupManager.h"

namespace Vexlin::Login {
namespace {

// In seconds, as the config key it backs up says.
constexpr int DefaultLoginRequestsTimeout = 30;

} // namespace

ProviderLoginManager::ProviderLoginManager(Provider provider) : provider(provider) {}

// The static instance outlives a single attempt, so the identity is still there when the sign-up
// form asks for it, and popup callbacks can refer to `this`.
ProviderLoginManager& ProviderLoginManager::Facebook() {
    static ProviderLoginManager manager(Provider::Facebook);
    return manager;
}

ProviderLoginManager& ProviderLoginManager::Google() {
    static ProviderLoginManager manager(Provider::Google);
    return manager;
}

// The pointer does not own the library and can be null, which DecideAsync and SignOut test for.
IProviderSignIn* ProviderLoginManager::Library() const {
    return (provider == Provider::Facebook ? ProviderSignIn::Facebook : ProviderSignIn::Google).get();
}

QString ProviderLoginManager::AuthWord() const {
    return provider == Provider::Facebook ? AuthorizationData::FACEBOOK_AUTH : AuthorizationData::GOOGLE_AUTH;
}

// Also the start of the config key, as in "GoogleLoginRequestsTimeoutSec".
QString ProviderLoginManager::Source() const {
    return provider == Provider::Facebook ? "Facebook" : "Google";
}

Task<LoginType> ProviderLoginManager::Authenticate(bool signup, std::shared_ptr<LoadingGuard> callerLoading) {
    // Every attempt starts with a fresh sign-in of the provider.
    if (provider == Provider::Facebook && Library() && Library()->IsLoggedIn()) {
        VELog::Log("FacebookLoginManager.Authenticate FB is logged in. Logging Out");
    }
    // Clears the identity too, so an attempt that is cancelled leaves no earlier user for the
    // getters to return.
    SignOut();
    // The task is held rather than awaited at once, so the click is tracked without waiting for
    // the flow to end.
    const Task<LoginType> result = DecideAsync(signup, callerLoading);
    if (provider == Provider::Facebook) {
        AnalyticsManager::TrackRegistrationEvent(signup ? "registration.facebook_button_clicked_new"
                                                        : "registration.facebook_button_clicked_existing");
    }
    co_return co_await result;
}

Task<LoginType> ProviderLoginManager::DecideAsync(bool signup, std::shared_ptr<LoadingGuard> callerLoading) {
    // Ends before the caller's overlay is hidden, so that request is still the caller's to end.
    if (!Library()) {
        co_return LoginType::None;
    }
    // The provider's own sign-in shows over the app, which the overlay would otherwise cover.
    callerLoading->Hide();
    const ProviderAnswer answer = co_await Library()->Login();
    if (ReportProviderFailure(answer)) {
        co_return LoginType::None;
    }
    // The dereference relies on ReportProviderFailure, which returns false just when there is an
    // identity with both a user id and a token.
    identity = *answer.Identity;
    // The caller's request has ended, so the server check needs one of its own. It is hidden again
    // before any popup of this flow.
    LoadingGuard checking = LoadingManager::ShowFullScreenLoadingScreen();

    const QString timeoutKey = Source() + "LoginRequestsTimeoutSec";
    const int timeout = ConfigManager::Get(ConfigSection::UI, timeoutKey, DefaultLoginRequestsTimeout);
    // Facebook proves the user with its token; Google's existence check names the user alone.
    const QString access = provider == Provider::Facebook ? identity.Token : QString();
    const UserExistsResult exists = co_await AuthorizationManager::Instance()->CheckIfUserExists(
        AuthWord(), identity.UserId, timeout, access);
    checking.Hide();

    // A check that failed does not tell whether the account exists, so it must not be taken for a
    // new user.
    if (!exists.Success) {
        co_return LoginType::None;
    }
    // Tested before `signup`, so a user who wanted to register but already has an account is
    // offered a sign-in instead.
    if (exists.UserExists) {
        co_return co_await OfferSignIn(exists.UserName);
    }
    if (signup) {
        // The provider stays signed in and the identity stays stored, as the sign-up form still
        // needs them.
        co_return LoginType::New;
    }
    ShowNoAccount();
    // Google is signed out at once; Facebook keeps its session and identity until the next attempt
    // clears them.
    if (provider == Provider::Google) {
        SignOut();
    }
    co_return LoginType::None;
}

// True means that the flow must stop. A Facebook error decides first, even if an identity came
// with it; after that a complete identity is a success for either provider.
bool ProviderLoginManager::ReportProviderFailure(const ProviderAnswer& answer) {
    if (provider == Provider::Facebook && !answer.Error.isEmpty()) {
        PopupManager::Instance()->Instantiate(answer.Error, I2Loc::Get("Common/Error"), std::nullopt,
                                              I2Loc::Get("Common/Cancel"));
        VELog::LogError("ErrorMessage: `" + answer.Error + "`");
        AnalyticsManager::TrackSignIn(false, Source(), answer.Error);
        VELog::Log("FACEBOOK ERROR: " + answer.Error);
        return true;
    }
    if (answer.Identity && !answer.Identity->UserId.isEmpty() && !answer.Identity->Token.isEmpty()) {
        return false;
    }
    // Facebook gave neither an error nor a complete identity, as when the user cancels, so the
    // flow stops without a popup.
    if (provider != Provider::Google) {
        return true;
    }
    if (answer.Identity && answer.Identity->UserId.isEmpty()) {
        // Google signed the user in, but named no one.
        VELog::LogError("Google Sign In Failed!");
        ShowGoogleSignInError();
        return true;
    }
    // Reached without an identity, or with one that has a user id but no token. With no error
    // text, both are logged as cancelled.
    VELog::LogError("Error logging into google auth " +
                    (answer.Error.isEmpty() ? "cancelled" : answer.Error));
    PopupManager::Instance()->Instantiate(I2Loc::Get("Profiles/UNABLE_TO_COMPLETE_PROCESS"),
                                          I2Loc::Get("Profiles/Sign-In Error"), I2Loc::Get("Common/Ok"));
    return true;
}

void ProviderLoginManager::ShowGoogleSignInError() {
    // Being offline would explain the failure better than a Google error does, so it is tested
    // first.
    if (!NetworkUtility::IsInternetReachable()) {
        PopupManager::Instance()->DisplayServerErrorPopup();
        return;
    }
    PopupManager::Instance()->Instantiate(I2Loc::Get("Error/GoogleSignInError"), I2Loc::Get("Common/Error"));
}

void ProviderLoginManager::ShowNoAccount() {
    PopupManager::Instance()->Instantiate(I2Loc::Get("Profiles/ACCOUNT_DOES_NOT_EXIST"),
                                          I2Loc::Get("Profiles/Sign-In Error"), I2Loc::Get("Common/Ok"));
}

// Turns the popup's two callbacks into one awaited answer. The callbacks capture copies of
// `accepted`, which complete the same task that this method waits for.
Task<LoginType> ProviderLoginManager::OfferSignIn(QString userName) {
    TaskCompletionSource<bool> accepted;
    PopupManager::Instance()->Instantiate(I2Loc::Get("Error/AUTH_USER_FOUND", {userName}), std::nullopt,
                                          I2Loc::Get("Common/Login"), I2Loc::Get("Common/Cancel"),
                                          {this, [accepted] { accepted.TrySetResult(true); }},
                                          {this, [accepted] { accepted.TrySetResult(false); }});
    if (co_await accepted.GetTask()) {
        co_return co_await SignIn();
    }
    // Declining forgets the Google user; a Facebook session stays until the next attempt.
    if (provider == Provider::Google) {
        SignOut();
    }
    co_return LoginType::None;
}

Task<LoginType> ProviderLoginManager::SignIn() {
    // The identity was complete when it was stored, but another attempt on this shared instance
    // may have cleared it while the popup was open.
    if (identity.UserId.isEmpty() || identity.Token.isEmpty()) {
        PopupManager::Instance()->DisplayServerErrorPopup();
        co_return LoginType::None;
    }
    const AuthorizationData::DrovelLoginRequest request{
        .Identifier = identity.UserId, .AuthType = AuthWord(), .Access = identity.Token};
    // Read before the await, because start-up can finish during the sign-in. KeepUntilHome
    // compares this value with the one afterwards.
    const bool startedBefore = StartupProgress::IsStarted;
    LoadingGuard loading = LoadingManager::ShowFullScreenLoadingScreen();
    const AuthResult result = co_await AuthorizationManager::Instance()->SignIn(request);
    // A sign-in can fail without an error, when the profile did not load.
    AnalyticsManager::TrackSignIn(result.Success, Source(), result.Error ? result.Error->Reason : QString());
    if (provider == Provider::Facebook) {
        VELog::Log(QString("Facebook Login success(%1) FBMgr.IsLoggedIn(%2)")
                       .arg(result.Success ? "true" : "false", Library()->IsLoggedIn() ? "true" : "false"));
    }
    if (!result.Success) {
        co_return LoginType::None;
    }
    LoginNavigation::KeepUntilHome(loading, startedBefore);
    // A user who came from a guest session or an expired one gets plain `Existing` here as well,
    // since this class does not consult LoginStart.
    co_return LoginType::Existing;
}

void ProviderLoginManager::SignOut() {
    if (Library() && Library()->IsLoggedIn()) {
        Library()->Logout();
    }
    // Done even when there is no library or no session, so the getters return empty strings
    // afterwards.
    identity = {};
}

} // namespace Vexlin::Login
