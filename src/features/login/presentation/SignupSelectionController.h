#pragma once

#include "features/login/presentation/BaseSignController.h"

namespace Vexlin {
class ButtonPresenter;
} // namespace Vexlin

namespace Vexlin::Login {

/// Where a new user picks how to make an account. A provider's user who has one may sign in to it at once.
class SignupSelectionController : public BaseSignController {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseSignController::BaseSignController;

    /// The form is to open for this provider.
    Event<AuthType> OnSelect;

    void Activate(AuthType authType) override;

protected:
    void Awake() override;

private:
    Task<> SignUpWithProvider(AuthType provider);

    AUTHORED_REQUIRED(ButtonPresenter, norkaSignupButton);
    AUTHORED_REQUIRED(ButtonPresenter, facebookSignupButton);
    AUTHORED_REQUIRED(ButtonPresenter, googleSignupButton);
    AUTHORED_REQUIRED(SceneObject, orRoot);
};

} // namespace Vexlin::Login
