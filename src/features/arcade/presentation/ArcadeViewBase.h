/*
 * Declares the shared half of an arcade screen, between the view interface and a concrete face. It
 * answers only part of the interface, so a derived class supplies the rest, such as the cost, the
 * play action and the refresh animations. Input travels up through the inherited events, while the
 * controller's requests come down through the overrides.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/objects/Component.h"
#include "engine/typography/TextItem.h"
#include "features/arcade/presentation/ArcadeInputBlocker.h"
#include "features/arcade/presentation/AttachPointItem.h"
#include "features/arcade/presentation/IArcadeView.h"
#include "ui/widgets/meters/TimerView.h"

#include <QColor>

namespace Vexlin::Arcade {

/// What every face of the arcade shows alike: the prize slots, the tickets with the energy earned, the two
/// countdowns, the out-of-tickets shake, the earn-energy button and a blocker over it all.
class ArcadeViewBase : public Component, public IArcadeView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Must match the name of a trigger in the animator held by noTicketsAnimator.
    static constexpr auto AnimNoEnergyTrigger = "Empty";

    using Component::Component;

    QList<Ref<AttachPointItem>> GetAllAttachPoints() const override;
    Ref<AttachPointItem> GetAttachPoint(int index) const override;
    void ToggleInputBlocker(bool toggle) override;
    void SetTicketCount(int currentTickets, int maxTickets, int earnedTickets) override;
    void SetTicketTimer(TimeSpan time, OwnedCallback<> cb) override;
    void HideTicketTimer() override;
    void SetPrizeRefreshTimer(TimeSpan time, OwnedCallback<> cb) override;
    void TriggerNoEnergyAnimation() override;
    void ToggleEarnEnergyVisibility(bool visible) override;

    // Counts empty entries as well, so the number agrees with the index range GetAttachPoint
    // accepts.
    int GetNumberOfPrizes() const { return int(cardAttachPoints.Items().size()); }

protected:
    // An override has to call this one, or card taps and the earn-energy button stay unconnected.
    void Awake() override;
    void OnDestroy() override;

    // Protected, because the buttons that lead here and to RaiseOutOfEnergy belong to derived
    // views.
    void RaisePlay() { PlayArcadeEvent.Raise(); }
    void RaiseOutOfEnergy() { OutOfEnergyEvent.Raise(); }

    AUTHORED_REQUIRED(TimerView, refreshTimerView);
    AUTHORED_REQUIRED(TextItem, ticketCount);
    AUTHORED_REQUIRED(TimerView, ticketTimerView);
    AUTHORED_REF(SceneObject, ticketTimerRoot);
    AUTHORED(QColor, earnedEnergyColor, QColor(Qt::white));
    AUTHORED_REQUIRED(Animator, noTicketsAnimator);
    AUTHORED_REF(SceneObject, earnEnergyContainer);
    AUTHORED_REF(Button, earnEnergyButton);
    /// The slots in prize order.
    AUTHORED_LIST(AttachPointItem, cardAttachPoints);
    AUTHORED_REQUIRED(SceneObject, inputBlocker);

private:
    // Passes a slot's card tap on to the view's event of the same name, so listeners need not
    // subscribe to every slot.
    void OnCollectibleModelTap(const Collectibles::CollectibleModelPtr& model) {
        OnCollectibleTap.Raise(model);
    }
    void RaiseEarnEnergy() { EarnEnergyEvent.Raise(); }

    // Used for both toggling and the final release, each time with the inputBlocker object.
    ArcadeInputBlocker blocker;
};

} // namespace Vexlin::Arcade
