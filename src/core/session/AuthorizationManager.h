#pragma once

#include "core/network/records/Response.h"
#include "core/prefs/PlayerPrefRecord.h"
#include "core/session/AuthorizationData.h"
#include "core/startup/IStartupSystemAsync.h"
#include "core/startup/StartupSingleton.h"
#include "engine/events/Event.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Vexlin {

/// How an attempt to get a session ended. A failure without an error record got no answer, or no profile.
struct AuthResult {
    bool Success = false;
    std::optional<Vexlin::Error> Error;
};

struct UserExistsResult {
    /// Whether the server answered the question.
    bool Success = false;
    bool UserExists = false;
    QString UserName;
};

/// Owns the session with the main back end: restores it at start-up, signs in, registers, renews and ends it,
/// and shows the popup for each refusal.
class AuthorizationManager : public StartupSingleton<AuthorizationManager>, public IStartupSystemAsync {
public:
    using JwtData = AuthorizationData::JwtData;
    using ValidationResponse = ResponsePtr<AuthorizationData::ValidateResponse>;

    /// Raised after a sign-in or registration, once the profile has been asked for, and again when a profile
    /// that did not come then has loaded; not for a restored session.
    static inline Event<> SignedIn;
    /// Raised when a user's session has ended: at sign-out, and at a sign-in of another user, before that
    /// user's profile is asked for.
    static inline Event<> SignedOut;

    // The tokens in memory. Never log them.
    static QString Jwt() { return jwt; }
    static void SetJwt(const QString& token) { jwt = token; }
    static QString RefreshJwt() { return refreshJwt; }
    static void SetRefreshJwt(const QString& token) { refreshJwt = token; }

    /// Whether a session is stored.
    static bool IsLoggedIn();

    /// Makes these the current tokens and, if asked, stores those that are not empty.
    static bool UpdateJwt(const std::optional<JwtData>& jwtData, bool updatePlayerPrefs);

    /// Renews the stored session or, without one, waits for the user to sign in.
    Task<bool> StartupAsync() override;

    /// Ends when a sign-in or a registration next succeeds.
    Task<bool> WaitForLoginFlow();

    Task<AuthResult> SignIn(AuthorizationData::DrovelLoginRequest request);
    /// With a current profile, this turns the guest into the account.
    Task<AuthResult> RegisterUser(const AuthorizationData::DrovelRegisterUserRequest& request);
    Task<bool> RegisterGuest();
    Task<AuthResult> Relogin();

    /// Tells the user that the session has run out, and signs out.
    Task<> JwtExpired();
    /// Signs out at once, and ends at the next sign-in.
    Task<> LogOutCurrentUser();

    /// Gives the envelope as it came, without a popup.
    Task<ValidationResponse> ValidateUsername(const QString& username);
    /// Null after a refusal, which shows its popup, and without an answer.
    Task<ValidationResponse> ValidateEmail(QString email);
    Task<bool> SendVerificationEmail();
    Task<UserExistsResult> CheckIfUserExists(QString authType, QString identifier,
                                             std::optional<int> timeout = {}, QString access = {});

    static void HandleAuthError(const Error& error);

    /// Whether a sign-in after start-up kept its session, but its profile did not load: the screens that show
    /// the user wait until FetchAwaitedProfile brings it.
    bool AwaitsProfile() const { return profileAwaited; }
    /// Asks again for the profile that such a sign-in lacks, and its preferences; true once the profile is
    /// there, or nothing is awaited. A failed read shows its popup, as any read of the profile does.
    Task<bool> FetchAwaitedProfile();

    /// The session was ended because its refresh token ran out.
    bool HasJwtExpired = false;
    PlayerPrefRecord<bool> HasWarnedCommentRules{"HAS_WARNED_COMMENT_RULES"};

private:
    /// Whether start-up may go on.
    Task<bool> RestoreSession();
    Task<AuthResult> FinishSignIn(Task<ResponsePtr<JwtData>> call);
    Task<AuthResult> FinishRegistration(Task<ResponsePtr<JwtData>> call);
    void CompleteLoginFlow();
    static bool SessionEndedMeanwhile();
    /// Start-up reads the profile of a sign-in that it waits for itself; later, the screens wait for it.
    void AwaitProfileUnlessLoaded(bool loaded);
    /// Tells the user that the session has run out, and leads to the sign-in.
    Task<> ShowSessionEndedNotice();

    static inline QString jwt;
    static inline QString refreshJwt;

    TaskCompletionSource<bool> nextSignIn;
    bool profileAwaited = false;
};

} // namespace Vexlin
