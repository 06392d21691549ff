#pragma once

#include "core/config/AuthConstants.h"
#include "engine/records/Json.h"

/// The records of the authentication endpoints.
namespace Vexlin::AuthorizationData {

// The values of "auth_type". A guest has none.
inline constexpr auto FACEBOOK_AUTH = AuthConstants::FBAuth;
inline constexpr auto GOOGLE_AUTH = AuthConstants::GoogleAuth;
inline constexpr auto NORKA_AUTH = AuthConstants::NorkaAuth;
inline constexpr auto APPLE_AUTH = AuthConstants::AppleAuth;

/// Signs in, or with nothing but the languages registers a guest. The service fills the languages in.
struct DrovelLoginRequest {
    RECORD(DrovelLoginRequest);
    /// The user name, or the provider's id of the user.
    FIELD(QString, Identifier, "identifier");
    FIELD(QString, AuthType, "auth_type");
    /// The password, or the provider's access token.
    FIELD(QString, Access, "access");
    FIELD(QString, DeviceLang, "device_lang");
    FIELD(QString, AppLang, "app_lang");
    FIELD(QString, ProfileId, "profile_id");
};

/// Registers an account, or turns the guest `ProfileId` into one.
struct DrovelRegisterUserRequest : PolymorphicRecord {
    RECORD(DrovelRegisterUserRequest);
    FIELD(QString, Username, "user_name");
    FIELD(QString, AuthType, "auth_type");
    FIELD(QString, Access, "access");
    FIELD(QString, DeviceLang, "device_lang");
    FIELD(QString, AppLang, "app_lang");
    FIELD(QString, Email, "email");
    FIELD(QString, ProfileId, "profile_id");
    FIELD(bool, AgeVerification, "age_verification");
};

struct DrovelRegisterFacebookUserRequest : DrovelRegisterUserRequest {
    RECORD(DrovelRegisterFacebookUserRequest, DrovelRegisterUserRequest);
    FIELD(QString, AccessToken, "access_token");
};

struct CreateJwtRequest {
    RECORD(CreateJwtRequest);
    FIELD(QString, UserName, "user_name");
};

struct RefreshJwtRequest {
    RECORD(RefreshJwtRequest);
    FIELD(QString, RefreshToken, "refresh_token");
};

/// A session: its profile, the token that goes with every request, and the one that renews it.
struct JwtData {
    RECORD(JwtData);
    FIELD(QString, ProfileId, "profile_id");
    FIELD(QString, Jwt, "jwt");
    FIELD(QString, JwtRefreshToken, "refresh_jwt");

    /// For logs: of the tokens it only says whether they are there.
    QString ToString() const {
        const auto presence = [](const QString& token) { return token.isEmpty() ? "absent" : "present"; };
        return "ProfileId=" + ProfileId + " Jwt=" + presence(Jwt) +
               " JwtRefreshToken=" + presence(JwtRefreshToken);
    }
};

struct ValidateUsernameRequest {
    RECORD(ValidateUsernameRequest);
    FIELD(QString, Username, "user_name");
};

struct ValidateEmailRequest {
    RECORD(ValidateEmailRequest);
    /// The server does expect the address under this key.
    FIELD(QString, Email, "user_name");
};

struct ValidateResponse {
    RECORD(ValidateResponse);
    FIELD(bool, IsValid, "valid");
};

struct EmailVerificationData {
    RECORD(EmailVerificationData);
    FIELD(bool, success, "data");
};

struct UserExistsRequest : PolymorphicRecord {
    RECORD(UserExistsRequest);
    FIELD(QString, AuthType, "auth_type");
    FIELD(QString, Identifier, "identifier");
};

struct UserExistsWithAccessRequest : UserExistsRequest {
    RECORD(UserExistsWithAccessRequest, UserExistsRequest);
    FIELD(QString, Access, "access");
};

struct UserExistsResponse {
    RECORD(UserExistsResponse);
    FIELD(bool, UserExists, "exists");
    FIELD(QString, UserName, "user_name");
};

} // namespace Vexlin::AuthorizationData
