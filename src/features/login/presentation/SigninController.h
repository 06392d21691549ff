/*
 * Declares the sign-in screen, whose change handlers copy the two input fields into username and
 * password, so that validation and the sign-in request work from those copies and not from the
 * fields.
 */
#pragma once

#include "features/login/presentation/BaseSignController.h"

namespace Vexlin {
class ButtonPresenter;
class InputField;
} // namespace Vexlin

namespace Vexlin::Login {

/// Signs in to an existing account: with a name and password, or with Facebook or Google.
class SigninController : public BaseSignController {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseSignController::BaseSignController;

    void Activate(AuthType authType) override;
    // Reads only the kept copies and changes nothing on screen, unlike the check of the sign-up
    // form.
    bool IsUsernameAndPasswordValid() const;

protected:
    void Awake() override;

private:
    void Reset();
    void HandleUsernameChanged(const QString& text);
    void HandlePasswordChanged(const QString& text);
    void HandleShowPassword();
    void HandleForgotPassword();
    Task<> HandleNorkaSigninClicked();
    Task<> SignInWithProvider(AuthType provider);
    void UpdateSigninButton();

    AUTHORED_REQUIRED(InputField, loginUsernameInput);
    AUTHORED_REQUIRED(InputField, loginPasswordInput);
    AUTHORED_REQUIRED(ButtonPresenter, norkaSigninButton);
    AUTHORED_REQUIRED(ButtonPresenter, facebookSigninButton);
    AUTHORED_REQUIRED(ButtonPresenter, googleSigninButton);
    AUTHORED_REQUIRED(ButtonPresenter, forgotPasswordButton);
    AUTHORED_REQUIRED(ButtonPresenter, showPasswordTextButton);
    AUTHORED_REQUIRED(SceneObject, showPasswordImage);
    AUTHORED_REQUIRED(SceneObject, hidePasswordImage);

    // Upper-cased and trimmed, so it can differ from the text in the field.
    QString username;
    QString password;
    // True while the password is readable; Reset puts it back to false.
    bool showPasswordText = false;
};

} // namespace Vexlin::Login
