/*
 * Holds the screen parts common to arcade views. Waking subscribes the view to its slots and the
 * optional earn-energy button, and their signals are raised again as the view's own events. Calls
 * in the other direction write tickets, timers, visibility and animation straight to the authored
 * widgets, and destruction releases the input blocker.
 */
#include "features/arcade/presentation/ArcadeViewBase.h"

#include "core/logging/VELog.h"
#include "engine/text/Format.h"

namespace Vexlin::Arcade {

void ArcadeViewBase::Awake() {
    for (const Ref<AttachPointItem>& slot : cardAttachPoints.Items()) {
        // An authored list entry may be empty, so it is skipped here.
        if (slot) {
            slot->OnCollectibleTap.Add(this, &ArcadeViewBase::OnCollectibleModelTap);
        }
    }
    if (earnEnergyButton) {
        earnEnergyButton->Clicked.Add(this, &ArcadeViewBase::RaiseEarnEnergy);
    }
}

void ArcadeViewBase::OnDestroy() {
    blocker.Release(inputBlocker.GetRef());
}

QList<Ref<AttachPointItem>> ArcadeViewBase::GetAllAttachPoints() const {
    return cardAttachPoints.Items();
}

Ref<AttachPointItem> ArcadeViewBase::GetAttachPoint(int index) const {
    const QList<Ref<AttachPointItem>> places = cardAttachPoints.Items();
    // An index outside the list is logged and gives null. An entry within it can be null too, so
    // callers test the result either way.
    if (index < 0 || index >= places.size()) {
        VELog::LogWarning(Format("Invalid card attach index: {0}", index));
        return nullptr;
    }
    return places[index];
}

void ArcadeViewBase::ToggleInputBlocker(bool toggle) {
    blocker.Toggle(inputBlocker.GetRef(), toggle);
}

void ArcadeViewBase::SetTicketCount(int currentTickets, int maxTickets, int earnedTickets) {
    ticketCount->SetText(
        ArcadeInputBlocker::TicketCountText(currentTickets, maxTickets, earnedTickets, earnedEnergyColor));
}

void ArcadeViewBase::SetTicketTimer(TimeSpan time, OwnedCallback<> cb) {
    ticketTimerRoot.SetActive(true);
    ticketTimerView->StartTimer(time, {}, {}, {}, std::move(cb));
}

void ArcadeViewBase::HideTicketTimer() {
    // Stops the countdown before its root goes dark, the reverse of the order in SetTicketTimer.
    ticketTimerView->StopCountdown();
    ticketTimerRoot.SetActive(false);
}

void ArcadeViewBase::SetPrizeRefreshTimer(TimeSpan time, OwnedCallback<> cb) {
    refreshTimerView->StartTimer(time, {}, {}, {}, std::move(cb));
}

void ArcadeViewBase::TriggerNoEnergyAnimation() {
    noTicketsAnimator->SetTrigger(AnimNoEnergyTrigger);
}

void ArcadeViewBase::ToggleEarnEnergyVisibility(bool visible) {
    earnEnergyContainer.SetActive(visible);
}

} // namespace Vexlin::Arcade
