#pragma once

#include "engine/animation/AnimationEventTrigger.h"
#include "engine/media/AudioSource.h"
#include "features/arcade/presentation/ArcadeViewBase.h"

namespace Vexlin::Arcade {

/// The prize wheel's face: the disc of prize slots, the price and the tickets, the two countdowns, the play
/// buttons and the earn-energy button, the celebration of earned energy, and a blocker over it all.
class PrizeWheelView : public ArcadeViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto AnimIntro = "Intro";
    static constexpr auto AnimBeginSpin = "BeginSpin";
    static constexpr auto AnimEndSpin = "EndSpin";
    static constexpr auto AnimBeginRefresh = "BeginRefresh";
    static constexpr auto AnimEndRefresh = "EndRefresh";
    static constexpr auto AnimSelectCard = "PrizeWheel_SelectCard";
    static constexpr int AnimLayer = 0;

    using ArcadeViewBase::ArcadeViewBase;

    Event<> ReadyToChangePrizesEvent;

    void BeginArcadeAction() override;
    void SetCost(int numTickets) override;
    void BeginPrizeRefreshAnimation() override;
    void EndPrizeRefreshAnimation() override;
    void ShowEarnedEnergyCelebration(OwnedCallback<> endCb) override;
    void HideEarnedEnergyCelebration() override;
    bool HasNoEnergySpinButton() const override { return bool(outOfEnergySpinButton); }
    void ToggleSelectCardAttachPoint(bool toggle) override;
    void ToggleSpinButtons(bool visible) override;

    void ResetScene();
    void EndSpin();
    void ClaimPrize();
    /// The end of the refresh's opening animation calls it.
    Q_INVOKABLE void BeginPrizeRefreshComplete() { ReadyToChangePrizesEvent.Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void CelebrationEnded();

    AUTHORED_REQUIRED(Animator, selectCardAnimController);
    AUTHORED_REQUIRED(SceneObject, selectCardAttachPoint);
    AUTHORED_REQUIRED(TextItem, spinCost);
    AUTHORED_REQUIRED(SceneObject, energyCelebrationObject);
    AUTHORED_REQUIRED(AnimationEventTrigger, celebrationCallbackTrigger);
    AUTHORED_REQUIRED(Button, spinWheelButton);
    AUTHORED_REF(Button, outOfEnergySpinButton);
    AUTHORED_REQUIRED(Animator, animController);
    AUTHORED_REF(AudioSource, spinAudioClip);

    OwnedCallback<> celebrationEnd;
};

} // namespace Vexlin::Arcade
