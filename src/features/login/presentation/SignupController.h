#pragma once

#include "core/session/AuthorizationData.h"
#include "features/login/presentation/BaseSignController.h"

namespace Vexlin {
class ButtonPresenter;
class InputField;
class TextItem;
class Toggle;
} // namespace Vexlin

namespace Vexlin::Login {

/// Registers a new account for the provider that the selection picked, and turns a guest into it.
class SignupController : public BaseSignController {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseSignController::BaseSignController;

    void Activate(AuthType authType) override;
    void Deactivate() override;
    /// Also shows what is wrong.
    bool AreCredentialsValid();
    /// The registration event of a provider's new account.
    static QString CreatedEvent(AuthType provider);

protected:
    void Awake() override;

private:
    void Reset();
    Task<> HandleUsernameEditEnd(QString text);
    void HandleFieldEditEnd(QString& value, const QString& text);
    Task<> HandleSignupAsync();
    Task<bool> SignupAsync();
    AuthorizationData::DrovelRegisterUserRequest RegistrationOf(AuthType provider) const;
    void OpenLink(const char* key) const;
    void UpdateSignupButton();

    AUTHORED_REF(ButtonPresenter, signUpButton);
    AUTHORED_REF(SceneObject, createAccountTitle);
    AUTHORED_REF(SceneObject, usernameTitle);
    AUTHORED_REF(InputField, usernameInput);
    AUTHORED_REF(TextItem, usernameErrorText);
    AUTHORED_REF(SceneObject, emailRoot);
    AUTHORED_REF(InputField, emailInput);
    AUTHORED_REF(TextItem, emailErrorText);
    AUTHORED_REF(SceneObject, passwordRoot);
    AUTHORED_REF(InputField, passwordInput);
    AUTHORED_REF(TextItem, passwordErrorText);
    AUTHORED_REF(SceneObject, passwordConfirmRoot);
    AUTHORED_REF(InputField, passwordConfirmInput);
    AUTHORED_REF(TextItem, passwordConfirmErrorText);
    AUTHORED_REF(Toggle, tosToggle);
    AUTHORED_REF(Toggle, emailToggle);
    AUTHORED_REF(ButtonPresenter, tosButton);
    AUTHORED_REF(ButtonPresenter, privacyPolicyButton);

    AuthType authType = AuthType::None;
    QString username;
    /// True only while the server's last answer is for the name in the field.
    bool usernameValid = false;
    QString email;
    QString password;
    QString passwordConfirm;
    CancellationSource usernameCheck;
};

} // namespace Vexlin::Login
