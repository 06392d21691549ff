#include "features/arcade/presentation/PrizeWheelView.h"

#include "core/feedback/SoundManager.h"
#include "core/logging/VELog.h"
#include "engine/animation/AnimationEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/text/Format.h"
#include "engine/typography/TextItem.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "ui/widgets/meters/TimerView.h"

namespace Vexlin::Arcade {

void PrizeWheelView::Awake() {
    for (const Ref<AttachPointItem>& slot : cardAttachPoints.Items()) {
        if (slot) {
            slot->OnCollectibleTap.Add(this, &PrizeWheelView::OnCollectibleModelTap);
        }
    }
    spinWheelButton->Clicked.Add(this, &PrizeWheelView::RaisePlay);
    if (earnEnergyButton) {
        earnEnergyButton->Clicked.Add(this, &PrizeWheelView::RaiseEarnEnergy);
    }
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

void PrizeWheelView::OnDestroy() {
    blocker.Release(inputBlocker.GetRef());
}

QList<Ref<AttachPointItem>> PrizeWheelView::GetAllAttachPoints() const {
    return cardAttachPoints.Items();
}

Ref<AttachPointItem> PrizeWheelView::GetAttachPoint(int index) const {
    const QList<Ref<AttachPointItem>> places = cardAttachPoints.Items();
    if (index < 0 || index >= places.size()) {
        VELog::LogWarning(Format("Invalid card attach index: {0}", index));
        return nullptr;
    }
    return places[index];
}

void PrizeWheelView::ToggleInputBlocker(bool toggle) {
    blocker.Toggle(inputBlocker.GetRef(), toggle);
}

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
    ToggleInputBlocker(true);
    selectCardAnimController->Play(AnimSelectCard, AnimLayer, 0);
}

void PrizeWheelView::SetCost(int numTickets) {
    spinCost->SetText(QString::number(numTickets));
}

void PrizeWheelView::SetTicketCount(int currentTickets, int maxTickets, int earnedTickets) {
    ticketCount->SetText(
        ArcadeInputBlocker::TicketCountText(currentTickets, maxTickets, earnedTickets, earnedEnergyColor));
}

void PrizeWheelView::SetTicketTimer(TimeSpan time, OwnedCallback<> cb) {
    ticketTimerView->StartTimer(time, {}, {}, {}, std::move(cb));
}

void PrizeWheelView::SetPrizeRefreshTimer(TimeSpan time, OwnedCallback<> cb) {
    refreshTimerView->StartTimer(time, {}, {}, {}, std::move(cb));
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

void PrizeWheelView::HideEarnedEnergyCelebration() {
    energyCelebrationObject->SetActive(false);
    celebrationCallbackTrigger->trigger.RemoveAll(this);
    ToggleInputBlocker(false);
}

void PrizeWheelView::TriggerNoEnergyAnimation() {
    noTicketsAnimator->SetTrigger(AnimNoEnergyTrigger);
}

void PrizeWheelView::ToggleSelectCardAttachPoint(bool toggle) {
    selectCardAttachPoint->SetActive(toggle);
}

void PrizeWheelView::ToggleEarnEnergyVisibility(bool visible) {
    earnEnergyContainer.SetActive(visible);
}

void PrizeWheelView::ToggleSpinButtons(bool visible) {
    if (!outOfEnergySpinButton) {
        return;
    }
    spinWheelButton->SetActive(visible);
    outOfEnergySpinButton->SetActive(!visible);
}

} // namespace Vexlin::Arcade
