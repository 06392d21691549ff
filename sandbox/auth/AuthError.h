/*
 * Gives each reason for a refusal its own number, which the account checks and the sign-in
 * endpoints throw inside an `ApiError`; an unknown account and a wrong password, for example,
 * carry different codes.
 */
#pragma once

/// The error codes of signing in and signing up.
namespace Vexlin::Sandbox::AuthError {

constexpr int InvalidAuthType = 13900;
constexpr int MissingAgeVerification = 13903;
constexpr int AuthInUse = 13904;
constexpr int UsernameTaken = 13905;
constexpr int InvalidUsername = 13906;
constexpr int Profanity = 13907;
constexpr int InvalidEmailFormat = 13908;
constexpr int PasswordWhitespace = 13909;
constexpr int PasswordNumber = 13910;
constexpr int PasswordLower = 13911;
constexpr int PasswordUpper = 13912;
constexpr int PasswordLength = 13913;
constexpr int NoUserForCredentials = 13914;
constexpr int InvalidCredentials = 13915;
constexpr int ExternalAuthError = 13916;

} // namespace Vexlin::Sandbox::AuthError
