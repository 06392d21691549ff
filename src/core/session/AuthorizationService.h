#pragma once

#include "core/network/Service.h"
#include "core/session/GroupedJwtRefresh.h"

namespace Vexlin {

/// The client of the authentication endpoints. It keeps no session, and gives each envelope as it came, error
/// or not; a null one means that no answer came.
class AuthorizationService : public Service<AuthorizationService> {
public:
    using JwtData = AuthorizationData::JwtData;
    using ValidationResponse = ResponsePtr<AuthorizationData::ValidateResponse>;

    static constexpr auto CreateJwtEndpoint = "auth://auth/jwt";
    static constexpr auto RefreshJwtEndpoint = "auth://auth/refresh_jwt";
    static constexpr auto LoginEndpoint = "auth://auth/signin";
    static constexpr auto QuennelAppJWTEndpoint = "auth://auth/quennel_app_jwt";
    static constexpr auto ValidateUsernameEndpoint = "auth://auth/validate_username";
    static constexpr auto ResendEmailVerificationEndPoint = "auth://auth/send_email_verification";
    static constexpr auto ValidateEmailEndpoint = "auth://auth/validate_email";
    static constexpr auto RegisterGuestEndpoint = "auth://auth/register_guest";
    static constexpr auto RegisterUserEndpoint = "auth://auth/register_user";
    static constexpr auto UserExistsEndpoint = "auth://auth/exists";

    AuthorizationService();

    Task<JwtResponse> SignIn(AuthorizationData::DrovelLoginRequest request);
    Task<JwtResponse> RegisterGuest();
    Task<JwtResponse> RegisterUser(const AuthorizationData::DrovelRegisterUserRequest& request);

    Task<ValidationResponse> ValidateUsername(const AuthorizationData::ValidateUsernameRequest& request);
    Task<ValidationResponse> ValidateEmail(const AuthorizationData::ValidateEmailRequest& request);
    Task<ResponsePtr<AuthorizationData::UserExistsResponse>>
    CheckIfUserExists(const AuthorizationData::UserExistsRequest& request, std::optional<int> timeout = {});

    /// Shows the server-error popup when it fails.
    Task<bool> SendVerificationEmail();

    /// Asks for tokens by the stored user name.
    Task<JwtResponse> CreateJwt();
    /// CreateJwt, up to three times; then the server-error popup.
    Task<std::optional<JwtData>>
    GenerateJwt(std::function<void(const std::optional<JwtData>&)> callback = {});

    /// Renews the session, in one call with all who ask for the same tokens.
    Task<JwtRefreshResult> GroupedRefreshJwtAsync(const QString& expiredJwt, const QString& refreshJwt,
                                                  const CancellationToken& token = {});
    /// The same for the active edition's tokens in the multi-edition build. A failure shows the server-error
    /// popup.
    Task<JwtRefreshResult> GroupedRefreshQuennelJwtAsync(const QString& expiredJwt,
                                                         const QString& refreshJwt = {},
                                                         const CancellationToken& token = {});

private:
    static Task<JwtResponse> RefreshJwt(JwtRequestInfo tokens, CancellationToken token);
    static Task<JwtResponse> RefreshQuennelJwt(JwtRequestInfo tokens, CancellationToken token);

    GroupedJwtRefresh sessionRefresh;
    /// Its answers depend on the active edition, which is no part of their key, so none is kept.
    GroupedJwtRefresh editionRefresh;
};

} // namespace Vexlin
