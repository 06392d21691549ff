/*
 * Finds, checks and fills in account records. Lookups go by lower-case keys that the setters write
 * beside the readable values, so a name or address changed without its setter would no longer be
 * found. The setters touch only the record in hand: the caller runs the `RequireFree` checks first
 * and stores the record with `Put` afterwards.
 */
#include "sandbox/auth/Accounts.h"

#include "sandbox/auth/AuthError.h"

#include <QRegularExpression>

namespace Vexlin::Sandbox {
namespace {

// `Guest-` and 8 characters make a name of 14. Its hyphen fails the pattern in `RequireFreeName`,
// so nobody can register a name of this shape.
constexpr int GuestSuffixLength = 8;

void RequireMatch(const QString& text, const char* pattern, int code, const char* complaint) {
    // With this option `.` also takes line breaks, so a password holding one passes the length
    // rule and is refused for its whitespace instead.
    const QRegularExpression rule(pattern, QRegularExpression::DotMatchesEverythingOption);
    if (!rule.match(text).hasMatch()) {
        throw ApiError(code, complaint);
    }
}

} // namespace

Object Accounts::AddGuest() {
    Object account = Record({{"auth_type", AuthType::Guest}});
    SetName(account, "Guest-" + NewId().left(GuestSuffixLength));
    return Put(std::move(account));
}

std::optional<Object> Accounts::FindByName(const QString& userName) const {
    return FindBy("name_key", userName.toLower());
}

std::optional<Object> Accounts::FindByEmail(const QString& email) const {
    return email.isEmpty() ? std::nullopt : FindBy("email_key", email.toLower());
}

std::optional<Object> Accounts::FindByIdentity(const QString& authType, const QString& identifier) const {
    if (AuthType::Providers.contains(authType)) {
        return FindBy("provider_key", authType + '/' + identifier);
    }
    if (authType != AuthType::Own) {
        throw ApiError(AuthError::InvalidAuthType, "There is no such way to sign in");
    }
    const auto account = identifier.contains('@') ? FindByEmail(identifier) : FindByName(identifier);
    // An account of a provider can be found by its name or address too, but it must not sign in as
    // an own account.
    return account && TextAt(*account, "auth_type") == AuthType::Own ? account : std::nullopt;
}

void Accounts::RequireFreeName(const QString& userName) const {
    RequireMatch(userName, R"(\A[\w.]{6,24}\z)", AuthError::InvalidUsername,
                 "A user name has 6 to 24 letters, digits, dots or underscores");
    // Looks for the words anywhere in the name, so "scrapbook" is refused as well.
    RequireMatch(userName.toLower(), R"(\A(?!.*(damn|crap)))", AuthError::Profanity,
                 "This user name is not allowed");
    if (FindByName(userName) || userName.contains(AuthType::Own, Qt::CaseInsensitive)) {
        throw ApiError(AuthError::UsernameTaken, "This user name is taken");
    }
}

void Accounts::RequireFreeEmail(const QString& email) const {
    RequireMatch(email, R"(\A[^@\s]+@[^@\s]+\.[^@\s.]+\z)", AuthError::InvalidEmailFormat,
                 "This is not an e-mail address");
    if (FindByEmail(email)) {
        throw ApiError(AuthError::AuthInUse, "This e-mail address is already in use");
    }
}

void Accounts::SetName(Object& account, const QString& userName) {
    Update(account, {{"user_name", userName}, {"name_key", userName.toLower()}});
}

void Accounts::SetEmail(Object& account, const QString& email) {
    Update(account, {{"email", email}, {"email_key", email.toLower()}, {"verified", false}});
}

// Call this after `SetEmail`, which puts `verified` back to false.
void Accounts::SetProviderId(Object& account, const QString& authType, const QString& providerId) {
    Update(account, {{"provider_key", QString(authType + '/' + providerId)}, {"verified", true}});
}

void Accounts::RequireStrongPassword(const QString& password) {
    // The first broken rule decides the code: "abc" is refused for its length, not for its missing
    // digit.
    RequireMatch(password, R"(\A.{8,64}\z)", AuthError::PasswordLength, "A password has 8 to 64 characters");
    RequireMatch(password, R"(\A\S*\z)", AuthError::PasswordWhitespace, "A password has no spaces");
    RequireMatch(password, "[0-9]", AuthError::PasswordNumber, "A password needs a digit");
    RequireMatch(password, "[a-z]", AuthError::PasswordLower, "A password needs a small letter");
    RequireMatch(password, "[A-Z]", AuthError::PasswordUpper, "A password needs a capital letter");
}

std::optional<Object> Accounts::FindBy(const char* key, const QString& text) const {
    std::vector<Object> found = Where(key, text);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

} // namespace Vexlin::Sandbox
