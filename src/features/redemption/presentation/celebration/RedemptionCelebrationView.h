#pragma once

#include "engine/objects/Component.h"

namespace Vexlin {
class Animator;
class Button;
class LoadingScreenController;
} // namespace Vexlin

namespace Vexlin::Redemption {

/// The celebration's overlay: skip and exit buttons, a loading screen while a step gets ready, and the
/// animation that shows and hides it.
class RedemptionCelebrationView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetVisible(bool visible);
    void EnableSkip(bool enable);
    void ShowLoading(bool show);

    Event<> OnSkip;
    Event<> OnExit;

protected:
    void Awake() override;

private:
    AUTHORED_REQUIRED(Button, skipButton);
    /// The tap on the celebration itself, which moves it on as the skip button does.
    AUTHORED_REQUIRED(Button, continueButton);
    AUTHORED_REQUIRED(Button, exitButton);
    /// Both optional: without them, loading and the show and hide animation are left out.
    AUTHORED_REF(LoadingScreenController, loadingScreen);
    AUTHORED_REF(Animator, visibilityAnimator);
    AUTHORED(QString, isVisibleTrigger, "show");
    AUTHORED(QString, notVisibleTrigger, "hide");
};

} // namespace Vexlin::Redemption
