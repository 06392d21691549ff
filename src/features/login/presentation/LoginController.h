#pragma once

#include "features/login/presentation/BaseSignController.h"
#include "ui/layout/data/IInitializer.h"

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Login {

class SigninController;
class SignupController;
class SignupSelectionController;

/// The login scene: shows one of its three sub-screens in a frame with a logo and the buttons between them,
/// and finishes every flow that a sub-screen ends.
class LoginController : public Component, public IInitializer {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Initialize(const Value& initializerData) override;
    void SetViewState(ViewState vs, AuthType authType);
    ViewState GetViewState() const { return viewState; }

protected:
    void Awake() override;

private:
    void HandleExit(AuthType authType, LoginType loginType);
    void HandleCloseButton();
    void HandleNeedHelp();
    void TrackExistingUser(AuthType authType);

    AUTHORED_REF(SigninController, signinController);
    AUTHORED_REF(SignupSelectionController, signupSelectionController);
    AUTHORED_REF(SignupController, signupController);
    AUTHORED_REQUIRED(SceneObject, logo);
    AUTHORED_REF(ButtonPresenter, exitButton);
    AUTHORED_REF(ButtonPresenter, backButton);
    AUTHORED_REF(ButtonPresenter, alreadyHaveAccountButton);
    AUTHORED_REF(ButtonPresenter, dontHaveAccountButton);
    AUTHORED_REF(ButtonPresenter, needHelpButton);

    ViewState viewState = ViewState::Signin;
};

} // namespace Vexlin::Login
