/*
 * Checks what is typed into the login forms and builds the prompt that invites a guest to sign up.
 * Each check runs from the cheapest test to the dearest and returns at the first refusal, with a
 * localized text for the form. The sign-up username check is the one that waits for the server.
 * None of them trims its input, so surrounding spaces count towards the length unless the caller
 * has removed them.
 */
#include "features/login/business/LoginUtils.h"

#include "core/localization/I2Loc.h"
#include "core/network/records/ErrorCodes.h"
#include "core/session/AuthorizationManager.h"
#include "engine/tasks/Tasks.h"
#include "features/login/business/LoginNavigation.h"
#include "platform/device/EmailUtility.h"
#include "ui/popups/PopupManager.h"

#include <QRegularExpression>

namespace Vexlin::Login {
namespace {

InputCheck Refused(const char* term) {
    return {false, I2Loc::Get(term)};
}

} // namespace

InputCheck LoginUtils::IsSigninUsernameValid(const QString& username) {
    if (username.isEmpty()) {
        return {};
    }
    // The limit is 3 here and 6 at sign-up, so a name of four characters may sign in but could not
    // be registered.
    if (username.size() < MIN_USERNAME_SIGNIN_LENGTH) {
        return Refused("Profiles/USERNAME_TOO_SHORT");
    }
    return {true, {}};
}

Task<InputCheck> LoginUtils::IsSignupUsernameValid(QString username) {
    if (username.isEmpty()) {
        // Unlike the other checks, this one gives an empty input a text.
        co_return Refused("Profiles/USERNAME_IS_EMPTY");
    }
    if (username.size() < MIN_USERNAME_LENGTH) {
        co_return Refused("Profiles/USERNAME_TOO_SHORT");
    }
    // Matches anywhere in the name and in any case, so "myNorka1" is refused without asking the
    // server.
    if (username.contains("NORKA", Qt::CaseInsensitive)) {
        co_return Refused("Profiles/USERNAME_NOT_AVAILABLE");
    }
    const auto answer = co_await AuthorizationManager::Instance()->ValidateUsername(username);
    // No answer and an answer without an error both become 0. Codes not tested below let the name
    // pass.
    const int code = answer && answer->Error ? answer->Error->NorkaCode : 0;
    if (code == ErrorCodes::INVALID_USERNAME || code == ErrorCodes::PROFANITY) {
        co_return Refused("Error/AUTH_INVALID_USERNAME");
    }
    if (code == ErrorCodes::USERNAME_TAKEN) {
        co_return Refused("Profiles/USERNAME_NOT_AVAILABLE");
    }
    co_return InputCheck{true, {}};
}

// Sign-in tests the length alone, while sign-up wants 8 to 64 characters without whitespace, with
// a digit, a lower-case and an upper-case letter from the ASCII range. "abcdef" passes at sign-in
// and fails at sign-up; "Abcdefg1" passes both.
InputCheck LoginUtils::IsPasswordValid(const QString& password, bool isSignup) {
    if (password.isEmpty()) {
        return {};
    }
    if (!isSignup) {
        return password.size() < MIN_PASSWORD_LENGTH ? Refused("Profiles/PASSWORD_TOO_SHORT")
                                                     : InputCheck{true, {}};
    }
    // \z, unlike $, admits no final line break.
    static const QRegularExpression rules(R"(\A(?=.{8,64}\z)(?=.*\d)(?=.*[a-z])(?=.*[A-Z])\S*\z)",
                                          QRegularExpression::DotMatchesEverythingOption);
    return rules.match(password).hasMatch() ? InputCheck{true, {}} : Refused("Error/AUTH_PASSWORD_MIN_REQ");
}

InputCheck LoginUtils::IsEmailValid(const QString& email) {
    if (email.isEmpty()) {
        return {};
    }
    return EmailUtility::IsValid(email) ? InputCheck{true, {}} : Refused("Profiles/EMAIL_INVALID");
}

QString LoginUtils::TrimFromWhitespaces(const QString& text) {
    return text.trimmed();
}

void LoginUtils::ShowContinueAsGuestPopup() {
    PopupData popup;
    popup.title = I2Loc::Get("FTUE/FTUE_GUEST_POPUP_TITLE");
    popup.message = I2Loc::Get("FTUE/FTUE_GUEST_POPUP_BODY");
    popup.cancelText = I2Loc::Get("Common/DISMISS");
    popup.confirmText = I2Loc::Get("Profiles/Sign Up");
    // Dismissing counts as the end of the first-time flow in analytics; choosing to sign up does
    // not record that here.
    popup.cancelCallback = PopupCallback(Lifetime::Forever(), [] {
        AnalyticsManager::TrackRegistrationEvent("GuestPopUp.Dismiss");
        AnalyticsManager::TrackFTUECompleted();
    });
    popup.confirmCallback = PopupCallback(Lifetime::Forever(), [] {
        LoginNavigation::OpenLogin(ViewState::SignupSelection);
        AnalyticsManager::TrackRegistrationEvent("GuestPopUp.SignUp");
    });
    PopupManager::Instance()->Instantiate(popup);
}

} // namespace Vexlin::Login
