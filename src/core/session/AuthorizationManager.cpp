#include "core/session/AuthorizationManager.h"

#include "core/account/AccountSummary.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/localization/I2Loc.h"
#include "core/logging/VELog.h"
#include "core/network/NetworkUtility.h"
#include "core/prefs/NorkaPlayerPrefs.h"
#include "core/session/AuthErrorTerms.h"
#include "core/session/AuthorizationService.h"
#include "core/session/DiscoveryManager.h"
#include "core/session/SessionPorts.h"
#include "core/startup/StartupManager.h"
#include "core/startup/StartupProgress.h"
#include "engine/tasks/Tasks.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"
#include "platform/storage/ProtectedStorage.h"

namespace Vexlin {
namespace {

using namespace NorkaPlayerPrefs;

constexpr Seconds PopupPollInterval = 50ms;

void SetServerErrorPopupEnabled(bool isEnabled) {
    if (SessionPorts::Popups) {
        SessionPorts::Popups->SetServerErrorPopupEnabled(isEnabled);
    }
}

void SetFocusReported(bool isReported) {
    if (const auto discovery = DiscoveryManager::Instance()) {
        discovery->SetDiscoveryManagerStatus(isReported);
    }
}

void StoreUnlessEmpty(auto& record, const QString& value) {
    if (!value.isEmpty()) {
        record.SetValue(value);
    }
}

/// Takes the tokens of a sign-in or registration, or shows why there are none. Tokens of another profile than
/// the one signed in, as when a guest signs in to an account, end that profile's session first.
AuthResult AdoptTokens(const JwtResponse& answer) {
    if (answer && answer->Error) {
        AuthorizationManager::HandleAuthError(*answer->Error);
        return {false, answer->Error};
    }
    const QString previous = p_DrovelProfileId.Value();
    if (!answer || !AuthorizationManager::UpdateJwt(answer->Data, true)) {
        return {false, {}};
    }
    if (!previous.isEmpty() && previous != p_DrovelProfileId.Value()) {
        VELog::Log("Signed in as another profile: the session before it has ended");
        AuthorizationManager::SignedOut.RaiseGuarded();
    }
    return {true, {}};
}

Task<bool> FetchProfileAndPreferences() {
    const std::shared_ptr<ISessionProfile> profiles = SessionPorts::Profile;
    if (!profiles) {
        co_return true;
    }
    const Task<bool> profile = profiles->FetchBundleCurrentProfile();
    const Task<bool> preferences = profiles->GetPreferences();
    co_await WhenAll(profile, preferences);
    if (!profile.Result() || preferences.Result()) {
        co_return profile.Result();
    }
    VELog::Log("Updating profile preferences again");
    co_return co_await profiles->GetPreferences();
}

/// Fetches as much of a restored session's profile as the settings ask for.
Task<bool> ResumeProfile(QString profileId) {
    if (ConfigManager::Get(ConfigSection::Config, "FetchProfilePreferencesOnStartup", false)) {
        co_return co_await FetchProfileAndPreferences();
    }
    const std::shared_ptr<ISessionProfile> profiles = SessionPorts::Profile;
    if (!profiles) {
        co_return true;
    }
    profiles->SetCurrentProfileId(profileId);
    if (ConfigManager::Get(ConfigSection::Config, "FetchProfileOnStartup", false)) {
        co_return co_await profiles->FetchBundleCurrentProfile();
    }
    co_return true;
}

bool MetMaintenance(const AuthResult& result) {
    return result.Error && result.Error->NorkaCode == ErrorCodes::MAINTENANCE_MODE &&
           StartupManager::IsMaintenanceShowing();
}

void ReturnToSignIn() {
    SessionPorts::Popups->ClearAllPopups();
    SetServerErrorPopupEnabled(true);
    if (SessionPorts::OpenSignIn) {
        SessionPorts::OpenSignIn();
    }
}

} // namespace

bool AuthorizationManager::IsLoggedIn() {
    return !p_Name.Value().isEmpty() && !p_DrovelToken.Value().isEmpty();
}

bool AuthorizationManager::UpdateJwt(const std::optional<JwtData>& jwtData, bool updatePlayerPrefs) {
    if (!jwtData) {
        VELog::LogError("Trying to update JWT with invalid JwtData");
        return false;
    }
    if (jwtData->Jwt == jwt && jwtData->JwtRefreshToken == refreshJwt) {
        return true;
    }
    VELog::Log(Format("Updating JWT! GameConfig.App='{0}', jwtData='{1}', updatePlayerPrefs='{2}'",
                      GameConfig::App(), jwtData->ToString(), updatePlayerPrefs));
    jwt = jwtData->Jwt;
    refreshJwt = jwtData->JwtRefreshToken;
    if (updatePlayerPrefs) {
        StoreUnlessEmpty(p_DrovelProfileId, jwtData->ProfileId);
        {
            // The pair reaches the protected storage in one write: each write of its file waits for the
            // disk, and at launch the requests that follow the renewal wait for them.
            const ProtectedStorage::Together pair;
            StoreUnlessEmpty(p_DrovelToken, jwt);
            StoreUnlessEmpty(p_DrovelRefreshToken, refreshJwt);
        }
        PlayerPrefs::Save();
    }
    return true;
}

Task<bool> AuthorizationManager::StartupAsync() {
    if (!NetworkUtility::IsInternetReachable()) {
        co_return false;
    }
    SetServerErrorPopupEnabled(true);
    if (SessionPorts::InitializeNavigation) {
        SessionPorts::InitializeNavigation();
    }
    if (p_DrovelToken.Value().isEmpty()) {
        co_await WaitForLoginFlow();
    } else if (!co_await RestoreSession()) {
        co_return false;
    }
    SetServerErrorPopupEnabled(false);
    co_return !p_DrovelToken.Value().isEmpty();
}

Task<bool> AuthorizationManager::RestoreSession() {
    jwt = p_DrovelToken;
    // The renewal leaves at the end of a frame, with any other renewal asked in that frame. At launch nothing
    // else asks for a frame before the pace's next, most of a frame later, so that frame comes now.
    FrameLoop::RequestFrameBy(Clock::RealTime());
    AuthResult relogin = co_await Relogin();
    // A renewal that met maintenance opened its screen, which start-up waits under: the session is renewed
    // once it has gone. Told the error instead, which the screen turns away, start-up would go on with no
    // profile id given, and come home with the systems that ask for it failed, behind its error popup.
    while (MetMaintenance(relogin)) {
        co_await StartupManager::DelayIfMaintenanceModeAsync();
        relogin = co_await Relogin();
    }
    if (!relogin.Error) {
        co_return relogin.Success;
    }
    if (relogin.Error->NorkaCode == ErrorCodes::REFRESH_JWT_EXPIRED) {
        VELog::LogWarning("AuthorizationManager:REFRESH_JWT_EXPIRED");
        co_await JwtExpired();
    } else {
        HandleAuthError(*relogin.Error);
    }
    co_return true;
}

Task<bool> AuthorizationManager::WaitForLoginFlow() {
    return nextSignIn.GetTask();
}

void AuthorizationManager::CompleteLoginFlow() {
    std::exchange(nextSignIn, {}).TrySetResult(true);
    SignedIn.RaiseGuarded();
}

Task<AuthResult> AuthorizationManager::SignIn(AuthorizationData::DrovelLoginRequest request) {
    return FinishSignIn(AuthorizationService::Instance()->SignIn(std::move(request)));
}

Task<bool> AuthorizationManager::RegisterGuest() {
    co_return (co_await FinishSignIn(AuthorizationService::Instance()->RegisterGuest())).Success;
}

Task<AuthResult> AuthorizationManager::FinishSignIn(Task<JwtResponse> call) {
    AuthResult result = AdoptTokens(co_await call);
    if (result.Success) {
        profileAwaited = false;
        result.Success = co_await FetchProfileAndPreferences();
        if (SessionEndedMeanwhile()) {
            result.Success = false;
            co_return result;
        }
        AwaitProfileUnlessLoaded(result.Success);
        // A new session: screens report their errors themselves again. Until a sign-in has loaded its
        // profile, the user is still signing in again after the expiry, and the login's exit leads home.
        if (result.Success) {
            HasJwtExpired = false;
        }
        CompleteLoginFlow();
    }
    co_return result;
}

Task<AuthResult>
AuthorizationManager::RegisterUser(const AuthorizationData::DrovelRegisterUserRequest& request) {
    const auto body = ShallowCopyOf(request);
    if (const std::optional<AccountSummary> guest = AccountSummary::Current()) {
        body->ProfileId = guest->ProfileId;
    }
    return FinishRegistration(AuthorizationService::Instance()->RegisterUser(*body));
}

Task<AuthResult> AuthorizationManager::FinishRegistration(Task<JwtResponse> call) {
    const AuthResult result = AdoptTokens(co_await call);
    if (!result.Success) {
        co_return result;
    }
    HasJwtExpired = false;
    profileAwaited = false;
    const std::shared_ptr<ISessionProfile> profiles = SessionPorts::Profile;
    const bool loaded = !profiles || co_await profiles->FetchBundleCurrentProfile();
    if (loaded && profiles) {
        co_await profiles->GetPreferences();
    }
    if (SessionEndedMeanwhile()) {
        co_return {false, {}};
    }
    AwaitProfileUnlessLoaded(loaded);
    CompleteLoginFlow();
    co_return result;
}

/// A session that ran out while its profile was read was ended, and the user sent back to the sign-in:
/// the sign-in that opened it neither waits for that profile nor completes the flow, which the next one does.
bool AuthorizationManager::SessionEndedMeanwhile() {
    if (!p_DrovelToken.Value().isEmpty()) {
        return false;
    }
    VELog::LogWarning("The session ended while its profile was read: the sign-in is over");
    return true;
}

void AuthorizationManager::AwaitProfileUnlessLoaded(bool loaded) {
    // A guest who registers keeps its profile when the account's does not load.
    profileAwaited = !loaded && StartupProgress::PreAuthStartupCompleted && !AccountSummary::Current();
    if (profileAwaited) {
        VELog::LogWarning("Signed in, but the profile did not load: the screens that show it wait for it");
    }
}

Task<bool> AuthorizationManager::FetchAwaitedProfile() {
    const std::shared_ptr<ISessionProfile> profiles = SessionPorts::Profile;
    if (!profileAwaited || !profiles) {
        co_return true;
    }
    if (!co_await profiles->FetchBundleCurrentProfile()) {
        // A sign-in meanwhile may have brought it, and a sign-out ends the wait.
        co_return !profileAwaited;
    }
    co_await profiles->GetPreferences();
    if (std::exchange(profileAwaited, false)) {
        // What waits for the user's profile at a sign-in, such as the season in the header, goes on now.
        SignedIn.RaiseGuarded();
    }
    co_return true;
}

Task<AuthResult> AuthorizationManager::Relogin() {
    VELog::Log("Relogin");
    const JwtRefreshResult refresh =
        co_await AuthorizationService::Instance()->GroupedRefreshJwtAsync(jwt, p_DrovelRefreshToken);
    if (!refresh.Succeeded()) {
        co_return {false, refresh.Data ? refresh.Data->Error : std::nullopt};
    }
    const JwtData tokens = *refresh.Data->Data;
    UpdateJwt(tokens, true);
    co_return {co_await ResumeProfile(tokens.ProfileId), {}};
}

Task<> AuthorizationManager::JwtExpired() {
    VELog::Log("AuthorizationManager:JwtExpired");
    while (IsLoggedIn() && !SessionPorts::Popups) {
        co_await Delay(PopupPollInterval);
    }
    if (!IsLoggedIn()) {
        co_return;
    }
    SessionPorts::Popups->ClearAllPopups();
    // The ended session's other requests are about to fail, and need no popups of their own.
    SetServerErrorPopupEnabled(false);
    ShowSessionEndedNotice();
    HasJwtExpired = true;
    co_await LogOutCurrentUser();
}

Task<> AuthorizationManager::ShowSessionEndedNotice() {
    // The notice is the only way back to the sign-in: one turned away by the maintenance screen would leave
    // the user without a session on the screens behind it, so it waits for that screen to go.
    bool waited = false;
    while (SessionPorts::Popups && SessionPorts::Popups->RefusesPopups()) {
        waited = true;
        co_await Delay(PopupPollInterval);
    }
    if (!SessionPorts::Popups || (waited && IsLoggedIn())) {
        co_return;
    }
    SessionPorts::Popups->ShowNotice(I2Loc::Get("Profiles/RELOGIN_DUE_TO_INACTIVITY"),
                                     I2Loc::Get("Common/Ok"), &ReturnToSignIn);
}

Task<> AuthorizationManager::LogOutCurrentUser() {
    profileAwaited = false;
    jwt.clear();
    refreshJwt.clear();
    p_Name.Clear();
    p_DrovelProfileId.Clear();
    p_DrovelToken.Clear();
    p_DrovelRefreshToken.Clear();
    SetFocusReported(false);
    SignedOut.RaiseGuarded();
    co_await WaitForLoginFlow();
    SetFocusReported(true);
}

Task<AuthorizationManager::ValidationResponse>
AuthorizationManager::ValidateUsername(const QString& username) {
    return AuthorizationService::Instance()->ValidateUsername({.Username = username});
}

Task<AuthorizationManager::ValidationResponse> AuthorizationManager::ValidateEmail(QString email) {
    const ValidationResponse answer =
        co_await AuthorizationService::Instance()->ValidateEmail({.Email = email});
    if (answer && answer->Error) {
        HandleAuthError(*answer->Error);
        co_return nullptr;
    }
    co_return answer;
}

Task<bool> AuthorizationManager::SendVerificationEmail() {
    return AuthorizationService::Instance()->SendVerificationEmail();
}

Task<UserExistsResult> AuthorizationManager::CheckIfUserExists(QString authType, QString identifier,
                                                               std::optional<int> timeout, QString access) {
    AuthorizationData::UserExistsWithAccessRequest withAccess;
    withAccess.AuthType = authType;
    withAccess.Identifier = identifier;
    withAccess.Access = access;
    const AuthorizationData::UserExistsRequest withoutAccess = withAccess;

    const auto answer = co_await AuthorizationService::Instance()->CheckIfUserExists(
        access.isEmpty() ? withoutAccess : withAccess, timeout);
    if (answer && answer->Data) {
        co_return {true, answer->Data->UserExists, answer->Data->UserName};
    }
    if (SessionPorts::Popups) {
        SessionPorts::Popups->DisplayServerErrorPopup();
    }
    co_return {};
}

void AuthorizationManager::HandleAuthError(const Error& error) {
    const QString term = TermForAuthError(error);
    if (term.isEmpty()) {
        VELog::LogWarning(
            Format("Unhandled Norka Error Code={0}. Showing generic error popup.", error.NorkaCode));
        if (SessionPorts::Popups) {
            SessionPorts::Popups->DisplayServerErrorPopup(error);
        }
        return;
    }
    const QString message = I2Loc::Get(term);
    VELog::LogError(message);
    if (SessionPorts::Popups) {
        SessionPorts::Popups->ShowMessage(I2Loc::Get("Common/Error"), message);
    }
}

} // namespace Vexlin
