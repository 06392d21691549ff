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

    AUTHORED_REF(InputField, loginUsernameInput);
    AUTHORED_REF(InputField, loginPasswordInput);
    AUTHORED_REF(ButtonPresenter, norkaSigninButton);
    AUTHORED_REF(ButtonPresenter, facebookSigninButton);
    AUTHORED_REF(ButtonPresenter, googleSigninButton);
    AUTHORED_REF(ButtonPresenter, forgotPasswordButton);
    AUTHORED_REF(ButtonPresenter, showPasswordTextButton);
    AUTHORED_REF(SceneObject, showPasswordImage);
    AUTHORED_REF(SceneObject, hidePasswordImage);

    QString username;
    QString password;
    bool showPasswordText = false;
};

} // namespace Vexlin::Login
