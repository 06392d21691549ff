#include "core/session/AuthErrorTerms.h"

#include "core/network/records/ErrorCodes.h"

namespace Vexlin {

QString TermForAuthError(const Error& error) {
    using namespace ErrorCodes;
    static const QHash<int, QString> terms{
        {INVALID_AUTH_TYPE, "Error/AUTH_INVALID_AUTH_TYPE"},
        {BLOCKED_DEVICE, "Error/AUTH_BLOCKED_DEVICE"},
        {BLOCKED_EMAIL, "Error/AUTH_BLOCKED_EMAIL"},
        {MISSING_AGE_VERIFICATION, "Error/AUTH_MISSING_AGE_VERIFICATION"},
        {AUTH_IN_USE, "Error/AUTH_AUTH_IN_USE"},
        {USERNAME_TAKEN, "Error/AUTH_USERNAME_TAKEN"},
        {INVALID_USERNAME, "Error/AUTH_INVALID_USERNAME"},
        {PROFANITY, "Error/AUTH_INVALID_USERNAME"},
        {INVALID_EMAIL_FORMAT, "Error/AUTH_INVALID_EMAIL_FORMAT"},
        {PASSWORD_WHITESPACE, "Error/AUTH_PASSWORD_WHITESPACE"},
        {PASSWORD_NUMBER, "Error/AUTH_PASSWORD_NUMBER"},
        {PASSWORD_LOWER, "Error/AUTH_PASSWORD_LOWER"},
        {PASSWORD_UPPER, "Error/AUTH_PASSWORD_UPPER"},
        {PASSWORD_LENGTH, "Error/AUTH_PASSWORD_LENGTH"},
        {NO_USER_FOR_CREDENTIALS, "Error/AUTH_NO_USER_FOR_CREDENTIALS"},
        {INVALID_CREDENTIALS, "Error/AUTH_INVALID_CREDENTIALS"},
        {EXTERNAL_AUTH_ERROR, "Error/AUTH_EXTERNAL_AUTH_ERROR"},
        {REFRESH_JWT_EXPIRED, "Profiles/RELOGIN_DUE_TO_INACTIVITY"},
    };
    const bool isThrottled = error.Code && error.Code->Code == TOO_MANY_REQUESTS;
    return terms.value(error.NorkaCode, isThrottled ? "Profiles/TOO_MANY_LOGIN_ATTEMPTS" : QString());
}

} // namespace Vexlin
