/*
 * Drives the wheel screen's animations, buttons and earned-energy celebration. Spin, claim,
 * refresh and celebration each raise the input blocker, and ending a spin, a refresh or a
 * celebration lowers it. The controller ends a spin before it claims the prize, and a celebration
 * finishes through an animation trigger that runs the stored callback.
 */
#include "features/arcade/presentation/PrizeWheelView.h"

#include "core/feedback/SoundManager.h"
#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/typography/TextItem.h"

namespace Vexlin::Arcade {

void PrizeWheelView::Awake() {
    // Connects the slots and the earn-energy button, which this class does not do itself.
    ArcadeViewBase::Awake();
    spinWheelButton->Clicked.Add(this, &PrizeWheelView::RaisePlay);
    if (outOfEnergySpinButton) {
        outOfEnergySpinButton->Clicked.Add(this, &PrizeWheelView::RaiseOutOfEnergy);
    }
}

void PrizeWheelView::Start() {
    ResetScene();
}

void PrizeWheelView::OnEnable() {
    ResetScene();
}

// Returns to the intro with input open and the selected card hidden, whatever was showing when the
// view was last disabled.
void PrizeWheelView::ResetScene() {
    ToggleInputBlocker(false);
    selectCardAttachPoint->SetActive(false);
    animController->Play(AnimIntro, AnimLayer, 0);
}

void PrizeWheelView::BeginArcadeAction() {
    ToggleInputBlocker(true);
    animController->Play(AnimBeginSpin, AnimLayer, 0);
    if (spinAudioClip) {
        SoundManager::Play(spinAudioClip.GetRef());
    }
}

void PrizeWheelView::EndSpin() {
    ToggleInputBlocker(false);
    animController->Play(AnimEndSpin, AnimLayer, 0);
}

void PrizeWheelView::ClaimPrize() {
    // Blocks input again, since EndSpin has just opened it when a spin completes.
    ToggleInputBlocker(true);
    selectCardAnimController->Play(AnimSelectCard, AnimLayer, 0);
}

void PrizeWheelView::SetCost(int numTickets) {
    spinCost->SetText(QString::number(numTickets));
}

void PrizeWheelView::BeginPrizeRefreshAnimation() {
    ToggleInputBlocker(true);
    animController->Play(AnimBeginRefresh, AnimLayer, 0);
}

void PrizeWheelView::EndPrizeRefreshAnimation() {
    ToggleInputBlocker(false);
    animController->Play(AnimEndRefresh, AnimLayer, 0);
}

void PrizeWheelView::ShowEarnedEnergyCelebration(OwnedCallback<> endCb) {
    ToggleInputBlocker(true);
    energyCelebrationObject->SetActive(true);
    celebrationEnd = std::move(endCb);
    // Subscribed only for the length of a celebration. HideEarnedEnergyCelebration removes it, so
    // later celebrations do not add up handlers.
    celebrationCallbackTrigger->trigger.Add(this, &PrizeWheelView::CelebrationEnded);
}

void PrizeWheelView::CelebrationEnded() {
    // Taken first: the callback may start a new celebration.
    const OwnedCallback<> ended = std::exchange(celebrationEnd, {});
    if (ended) {
        ended();
    }
    HideEarnedEnergyCelebration();
}

// Can also be called directly to cut a celebration short, in which case the end callback is not
// run.
void PrizeWheelView::HideEarnedEnergyCelebration() {
    energyCelebrationObject->SetActive(false);
    celebrationCallbackTrigger->trigger.RemoveAll(this);
    ToggleInputBlocker(false);
}

void PrizeWheelView::ToggleSelectCardAttachPoint(bool toggle) {
    selectCardAttachPoint->SetActive(toggle);
}

void PrizeWheelView::ToggleSpinButtons(bool visible) {
    // Without the second button the spin button is left as it is. With it, exactly one of the two
    // is active.
    if (!outOfEnergySpinButton) {
        return;
    }
    spinWheelButton->SetActive(visible);
    outOfEnergySpinButton->SetActive(!visible);
}

} // namespace Vexlin::Arcade
