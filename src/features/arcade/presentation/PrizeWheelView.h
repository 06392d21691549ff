#pragma once

#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/media/AudioSource.h"
#include "engine/objects/Component.h"
#include "engine/typography/TextItem.h"
#include "features/arcade/presentation/ArcadeInputBlocker.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "features/arcade/presentation/IArcadeView.h"
#include "ui/widgets/meters/TimerView.h"

#include <QColor>

namespace Vexlin::Arcade {

/// The prize wheel's face: the disc of prize slots, the price and the tickets, the two countdowns, the play
/// buttons and the earn-energy button, the celebration of earned energy, and a blocker over it all.
class PrizeWheelView : public Component, public IArcadeView {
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
    static constexpr auto AnimNoEnergyTrigger = "Empty";

    using Component::Component;

    Event<> ReadyToChangePrizesEvent;

    QList<Ref<AttachPointItem>> GetAllAttachPoints() const override;
    Ref<AttachPointItem> GetAttachPoint(int index) const override;
    void ToggleInputBlocker(bool toggle) override;
    void BeginArcadeAction() override;
    void SetCost(int numTickets) override;
    void SetTicketCount(int currentTickets, int maxTickets, int earnedTickets) override;
    void SetTicketTimer(TimeSpan time, OwnedCallback<> cb) override;
    void SetPrizeRefreshTimer(TimeSpan time, OwnedCallback<> cb) override;
    void BeginPrizeRefreshAnimation() override;
    void EndPrizeRefreshAnimation() override;
    void ShowEarnedEnergyCelebration(OwnedCallback<> endCb) override;
    void HideEarnedEnergyCelebration() override;
    void TriggerNoEnergyAnimation() override;
    bool HasNoEnergySpinButton() const override { return bool(outOfEnergySpinButton); }
    void ToggleSelectCardAttachPoint(bool toggle) override;
    void ToggleEarnEnergyVisibility(bool visible) override;
    void ToggleSpinButtons(bool visible) override;

    void ResetScene();
    void EndSpin();
    void ClaimPrize();
    int GetNumberOfPrizes() const { return int(cardAttachPoints.Items().size()); }
    /// The end of the refresh's opening animation calls it.
    Q_INVOKABLE void BeginPrizeRefreshComplete() { ReadyToChangePrizesEvent.Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCollectibleModelTap(const Collectibles::CollectibleModelPtr& model) {
        OnCollectibleTap.Raise(model);
    }
    void RaisePlay() { PlayArcadeEvent.Raise(); }
    void RaiseEarnEnergy() { EarnEnergyEvent.Raise(); }
    void RaiseOutOfEnergy() { OutOfEnergyEvent.Raise(); }
    void CelebrationEnded();

    AUTHORED_REQUIRED(TimerView, refreshTimerView);
    AUTHORED_REQUIRED(TimerView, ticketTimerView);
    AUTHORED_REQUIRED(Animator, selectCardAnimController);
    AUTHORED_REQUIRED(SceneObject, selectCardAttachPoint);
    AUTHORED_REQUIRED(TextItem, ticketCount);
    AUTHORED_REQUIRED(TextItem, spinCost);
    AUTHORED(QColor, earnedEnergyColor, QColor(Qt::white));
    AUTHORED_REQUIRED(Animator, noTicketsAnimator);
    AUTHORED_REQUIRED(SceneObject, energyCelebrationObject);
    AUTHORED_REQUIRED(AnimationEventTrigger, celebrationCallbackTrigger);
    AUTHORED_REF(SceneObject, earnEnergyContainer);
    AUTHORED_REF(Button, earnEnergyButton);
    AUTHORED_REQUIRED(Button, spinWheelButton);
    AUTHORED_REF(Button, outOfEnergySpinButton);
    AUTHORED_LIST(AttachPointItem, cardAttachPoints);
    AUTHORED_REQUIRED(SceneObject, inputBlocker);
    AUTHORED_REQUIRED(Animator, animController);
    AUTHORED_REF(AudioSource, spinAudioClip);

    ArcadeInputBlocker blocker;
    OwnedCallback<> celebrationEnd;
};

} // namespace Vexlin::Arcade
