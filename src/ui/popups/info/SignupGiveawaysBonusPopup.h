#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Vexlin {

class Button;

/// Announces the sign-up bonus and waits for the user to claim it.
class SignupGiveawaysBonusPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// True once the user claims, false when the popup goes first. The caller destroys the popup and then
    /// claims the bonus.
    Task<bool> WaitForClaim() const { return waitForClaimTask.GetTask(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClaim();

    AUTHORED_REQUIRED(Button, claimButton);
    TaskCompletionSource<bool> waitForClaimTask;
};

} // namespace Vexlin
