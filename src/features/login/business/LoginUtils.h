#pragma once

#include "engine/tasks/Task.h"

#include <QString>

namespace Vexlin::Login {

/// A check's answer: whether the input will do, and the text that explains a refusal. An empty input is
/// refused without a text.
struct InputCheck {
    bool valid = false;
    QString message;
};

/// The rules for what the login screens accept, and the prompt that invites a guest to sign up.
class LoginUtils {
public:
    static constexpr int MIN_USERNAME_SIGNIN_LENGTH = 3;
    static constexpr int MIN_USERNAME_LENGTH = 6;
    static constexpr int MIN_PASSWORD_LENGTH = 6;

    static InputCheck IsSigninUsernameValid(const QString& username);
    /// The local rules first; only a name that passes them is put to the server, whose silence lets it pass.
    static Task<InputCheck> IsSignupUsernameValid(QString username);
    static InputCheck IsPasswordValid(const QString& password, bool isSignup);
    static InputCheck IsEmailValid(const QString& email);
    /// Empty for blank text.
    static QString TrimFromWhitespaces(const QString& text);

    static void ShowContinueAsGuestPopup();
};

} // namespace Vexlin::Login
