#pragma once

#include "engine/objects/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "features/timedclaimables/business/TimedClaimable.h"

namespace Vexlin {
class ButtonPresenter;
class TextItem;
class TimerView;
} // namespace Vexlin

namespace Vexlin::TimedClaimables {

/// The current free timed reward as a claim button, or as a countdown to the moment it can be claimed. It
/// looks again whenever the app comes back to the front, and after every claim.
class TimedClaimablePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Off = -1, Fetch = 0, Countdown = 1, Claimable = 2 };
    Q_ENUM(State)

    static constexpr auto FeatureKey = "Coins";

    using Component::Component;

    Ref<ButtonPresenter> ClaimButton() const;
    /// The single entry of every state change; with "Coins" off it is always Off.
    void SetState(State state);
    State CurrentState() const { return state; }
    const TimedClaimablePtr& Claimable() const { return claimable; }

    void Fetch();
    Task<> FetchAsync(CancellationToken token);
    void Countdown();
    Task<> OnClaim();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    AUTHORED_REF(SceneObject, claimRoot);
    AUTHORED_REF(SceneObject, countdownRoot);
    AUTHORED_REF(TimerView, countdownTimer);
    /// Laid out by the scene; the panel writes only the timer.
    AUTHORED_REF(TextItem, countdownText);
    AUTHORED_REQUIRED(ButtonPresenter, claimButton);

    std::optional<CancellationSource> cancellation;
    TimedClaimablePtr claimable;
    State state = State::Fetch;
};

} // namespace Vexlin::TimedClaimables
