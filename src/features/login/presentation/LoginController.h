#pragma once

#include "engine/tasks/Task.h"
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
    Task<> HandleExit(AuthType authType, LoginType loginType);
    void HandleCloseButton();
    void HandleNeedHelp();
    void TrackExistingUser(AuthType authType);

    AUTHORED_REQUIRED(SigninController, signinController);
    AUTHORED_REQUIRED(SignupSelectionController, signupSelectionController);
    AUTHORED_REQUIRED(SignupController, signupController);
    /// A frame may do without the logo, and without the close and back buttons.
    AUTHORED_REF(SceneObject, logo);
    AUTHORED_REF(ButtonPresenter, exitButton);
    AUTHORED_REF(ButtonPresenter, backButton);
    AUTHORED_REQUIRED(ButtonPresenter, alreadyHaveAccountButton);
    AUTHORED_REQUIRED(ButtonPresenter, dontHaveAccountButton);
    AUTHORED_REQUIRED(ButtonPresenter, needHelpButton);

    ViewState viewState = ViewState::Signin;
};

} // namespace Vexlin::Login
